#include "platform/app/TApplication.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>
#include <QWheelEvent>
#include <QWidget>
#include <cstdlib>

#include "platform/app/MessageBoxes.h"
#include "platform/app/ModalSeam.h"
#include "platform/app/QtConvert.h"
#include "platform/app/QtStart.h"
#include "platform/controls/TForm.h"
#include "platform/controls/TPopupMenu.h"
#include "platform/controls/TShortCut.h"
#include "platform/core/Errors.h"

namespace {

// Set before any QApplication exists. Qt's glib event loop announces "about
// to block" on every pass, also with events still waiting; its own loop does
// so only once the queue is empty, which is what the idle event means (an
// explicit choice of the user stands). The windows are laid out in pixels,
// never scaled to the screen's resolution.
int PrepareQtEnvironment() {
    setenv("QT_NO_GLIB", "1", 0);
    setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
    return 0;
}

const int kQtEnvironment = PrepareQtEnvironment();

// Qt's own dialogs and texts (colour, print and page setup, the editing menus)
// speak Japanese like every window of the program; Debian's
// qt6-translations-l10n holds the catalogue.
void InstallJapaneseTranslation() {
    auto* translator = new QTranslator(qApp);
    if (translator->load(QStringLiteral("qtbase_ja"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

TApplication theApplication;

}  // namespace

TApplication* Application = &theApplication;

// The application's ties to Qt: idle, activation, and the events that concern
// a whole window (wheel) or the focus chain (shortcut keys).
class TApplication::Hooks : public QObject {
public:
    Hooks() = default;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType() || TComponent::Destroying()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        switch (event->type()) {
            case QEvent::Wheel:
                return Wheel(widget, static_cast<QWheelEvent*>(event));
            case QEvent::KeyPress:
                return Key(widget, static_cast<QKeyEvent*>(event));
            default:
                return false;
        }
    }

private:
    // Every wheel event over a form or its controls goes to the form first.
    bool Wheel(QWidget* widget, QWheelEvent* event) {
        // Qt hands an unused wheel event on to the receiver's ancestors as a
        // copy; the form has seen it already.
        const bool propagated = lastWheelTarget_ != nullptr && widget != lastWheelTarget_ &&
                                widget->isAncestorOf(lastWheelTarget_) &&
                                event->timestamp() == lastWheelTimestamp_ &&
                                event->globalPosition() == lastWheelPosition_;
        if (propagated) return false;
        lastWheelTarget_ = widget;
        lastWheelTimestamp_ = event->timestamp();
        lastWheelPosition_ = event->globalPosition();

        const int delta = event->angleDelta().y();
        if (delta == 0 || !widget->isEnabled()) return false;
        auto* form = dynamic_cast<TForm*>(TControl::ControlOf(widget->window()));
        if (form == nullptr) return false;
        const TShiftState shift = ShiftFromQt(event->modifiers(), event->buttons());
        if (!form->MouseWheel(shift, delta, ToTPoint(event->globalPosition().toPoint())))
            return false;
        event->accept();
        return true;
    }

    // A popup menu's shortcut acts while the focus is inside a control whose
    // popup menu it is, searched from the focused control outwards.
    bool Key(QWidget* widget, QKeyEvent* event) {
        const TShortCut shortCut = ShortCutFromQt(event->key(), event->modifiers());
        if (shortCut == 0) return false;
        for (TControl* c = TControl::ControlOf(widget); c != nullptr; c = c->Parent()) {
            if (c->PopupMenu() != nullptr && c->PopupMenu()->IsShortCut(shortCut)) {
                event->accept();
                return true;
            }
        }
        return false;
    }

    QPointer<QWidget> lastWheelTarget_;
    quint64 lastWheelTimestamp_ = 0;
    QPointF lastWheelPosition_;
};

TApplication::TApplication() : TComponent(nullptr) { (void)kQtEnvironment; }

TApplication::~TApplication() = default;

bool TApplication::Initialize() {
    if (QCoreApplication::instance() == nullptr) {
        qt_ = StartQt();
        if (qt_ == nullptr) return false;
    }
    Attach();
    return true;
}

void TApplication::Attach() {
    if (hooks_ != nullptr || QCoreApplication::instance() == nullptr) return;
    hooks_ = std::make_unique<Hooks>();
    InstallJapaneseTranslation();
    qApp->installEventFilter(hooks_.get());
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     hooks_.get(), [this] { RunIdle(); });
    QObject::connect(
        qApp, &QGuiApplication::applicationStateChanged, hooks_.get(),
        [this](Qt::ApplicationState state) { ActiveChanged(state == Qt::ApplicationActive); });
    active_ = QGuiApplication::applicationState() == Qt::ApplicationActive;
    // The windows go while Qt still stands: the QApplication's destructor
    // calls this before it takes down the widgets.
    qAddPostRoutine([] {
        Application->DestroyComponents();
        Application->hooks_.reset();
    });
}

void TApplication::SetTitle(const std::string& title) { title_ = title; }

std::string TApplication::ExeName() const {
    return ToStdString(QCoreApplication::applicationFilePath());
}

int TApplication::Run() {
    Attach();
    int code = 0;
    if (!terminated_) {
        if (mainForm_ != nullptr) mainForm_->Show();
        running_ = true;
        if (!terminated_) code = QApplication::exec();
        running_ = false;
    }
    DestroyComponents();
    qt_.reset();
    return code;
}

void TApplication::Terminate() {
    terminated_ = true;
    if (running_) QCoreApplication::exit(0);
}

void TApplication::ProcessMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void TApplication::RunIdle() {
    // Not inside a modal box, and never inside itself (a box it shows runs a loop).
    if (inIdle_ || !OnIdle || ModalDepth() > 0 || TComponent::Destroying()) return;
    inIdle_ = true;
    bool done = true;
    Fire(OnIdle, this, done);
    inIdle_ = false;
    if (!done) QAbstractEventDispatcher::instance()->wakeUp();
}

void TApplication::ActiveChanged(bool active) {
    if (active == active_) return;
    active_ = active;
    Fire(active ? OnActivate : OnDeactivate, this);
}

void TApplication::Minimized() { Fire(OnMinimize, this); }

void TApplication::FormDestroyed(TForm* form) {
    if (mainForm_ == form) mainForm_ = nullptr;
}

void TApplication::Release(TForm* form) {
    QPointer<QWidget> alive = form->Widget();
    QMetaObject::invokeMethod(
        qApp,
        [alive, form] {
            if (alive) delete form;
        },
        Qt::QueuedConnection);
}

std::string TApplication::ErrorBoxText(const std::string& message) {
    const bool endsInPunctuation = !message.empty() && static_cast<unsigned char>(message.back()) <=
                                                           static_cast<unsigned char>('.');
    return endsInPunctuation ? message : message + ".";
}

void TApplication::ShowException(const std::string& message) {
    try {
        ShowErrorBox(ErrorBoxText(message));
    } catch (...) {
        // A box that cannot be shown must not take the program down.
    }
}

void TApplication::HandleCurrentException() noexcept {
    try {
        throw;
    } catch (const Exception& e) {
        ShowException(e.Message());
    } catch (const std::bad_alloc&) {
        ShowException(OutOfMemoryText);
    } catch (const std::exception& e) {
        ShowException(e.what());
    } catch (...) {
        ShowException("不明なエラーです");
    }
}
