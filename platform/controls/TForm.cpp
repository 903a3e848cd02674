/*
 * Runs a top-level Qt widget as a form, with its own rules for style, placement, closing, opacity
 * and shape. Style changes pass through ApplyWindowFlags, which asks CreateParams for a style and
 * turns it into Qt flags. SetBounds remembers the bounds asked for, and HandleEvent calls
 * CheckFrame on moves, resizes and shows, so that bounds and limits are applied again when the
 * frame's size changes. ApplyOpacity and UpdateShape share the widget's mask, and clearShaped_
 * tells which of them rules it. Close and the frame's close button both end in CloseRequested.
 */
#include "platform/controls/TForm.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <QBitmap>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <algorithm>
#include <cstdlib>

#include "platform/app/QtConvert.h"
#include "platform/app/TApplication.h"
#include "platform/controls/TButton.h"

TForm::TForm(TComponent* owner) : TWinControl(owner, new QWidget(nullptr, Qt::Window)) {
    StoreVisible(false);
    SetColor(clBtnFace);
    SetFillsBackground(true);
    // A virtual call made in a constructor reaches TForm::CreateParams, not a derived form's
    // override. The override takes effect at the later calls, in AfterConstruction and at the
    // first showing.
    ApplyWindowFlags();
}

TForm::~TForm() { Application->FormDestroyed(this); }

void TForm::AfterConstruction() {
    if (created_) return;
    // Set before OnCreate runs, so a handler that calls AfterConstruction again does not fire the
    // event twice.
    created_ = true;
    ApplyWindowFlags();
    Fire(OnCreate, this);
}

void TForm::TextChanged() { Widget()->setWindowTitle(ToQString(Text())); }

void TForm::SetVisible(bool visible) {
    if (visible == Visible()) return;
    // Stored before the events fire, so a repeated SetVisible(true) from an OnShow handler ends at
    // the check above instead of recursing.
    StoreVisible(visible);
    if (visible) {
        if (!shownOnce_) {
            ApplyWindowFlags();
            FirstLayout(this);
        }
        // Read before PlaceAtFirstShow, which sets shownOnce_; afterwards the first showing could
        // not be told from later ones.
        const bool first = !shownOnce_;
        PlaceAtFirstShow();
        // OnShow runs before the widget is shown, so what the handler changes is in place when the
        // window appears.
        Fire(OnShow, this);
        Widget()->show();
        if (first) SelectFirst();
    } else {
        Widget()->hide();
        // A window hidden before its frame became known is not centred again at a later showing.
        centrePending_ = false;
        Fire(OnHide, this);
    }
}

// The first showing is the first layout: every control hears its size once,
// outer ones first, as when the window is made on the screen.
void TForm::FirstLayout(TControl* control) {
    control->LayOut();
    if (auto* container = dynamic_cast<TWinControl*>(control))
        for (int i = 0; i < container->ControlCount(); ++i) FirstLayout(container->Controls(i));
}

void TForm::Close() { CloseRequested(); }

void TForm::CloseRequested() {
    TCloseAction action = caHide;
    // A handler that fails leaves the window as it is.
    if (!Fire(OnClose, this, action) || action == caNone) return;
    // Checked after caNone, so OnClose can keep the program running. Any other action on the main
    // form ends it, caMinimize included.
    if (Application->MainForm() == this) {
        Application->Terminate();
        return;
    }
    switch (action) {
        case caMinimize:
            SetWindowState(wsMinimized);
            break;
        case caFree:
            Hide();
            // The form is handed over rather than deleted on the spot: HandleEvent may still be
            // running on this object further up the call stack.
            Application->Release(this);
            break;
        default:
            Hide();
            break;
    }
}

void TForm::BringToFront() {
    Widget()->raise();
    Widget()->activateWindow();
}

void TForm::SetFocus() {
    Widget()->activateWindow();
    Widget()->setFocus(Qt::OtherFocusReason);
}

// Both borders together, as frameGeometry includes the frame and width does not. The result is 0
// as long as no frame is known.
int TForm::FrameWidth() const { return Widget()->frameGeometry().width() - Widget()->width(); }
int TForm::FrameHeight() const { return Widget()->frameGeometry().height() - Widget()->height(); }

TRect TForm::BoundsRect() const {
    const QRect g = Widget()->frameGeometry();
    return Bounds(g.x(), g.y(), g.width(), g.height());
}

bool TForm::SystemPlaces() const {
    return (position_ == poDefault || position_ == poDefaultPosOnly) && !placed_;
}

void TForm::SetBounds(int left, int top, int width, int height) {
    QWidget* widget = Widget();
    // Only a change of place counts as placing the window; a call that changes just the size
    // leaves SystemPlaces as it was. A new place also cancels the second centring.
    if (left != Left() || top != Top()) {
        placed_ = true;
        centrePending_ = false;
    }
    hasWantedBounds_ = true;
    wantedBounds_ = Bounds(left, top, width, height);
    // An outer size replaces any client size asked for earlier. SetClientWidth, SetClientHeight
    // and CheckFrame put their client sizes back after calling through here.
    wantedClientWidth_ = -1;
    wantedClientHeight_ = -1;
    // Qt sizes a window without its frame, so the frame comes off first: an outer width of 400
    // with a 10 pixel frame gives a widget 390 wide.
    widget->resize(std::max(0, width - FrameWidth()), std::max(0, height - FrameHeight()));
    // A window moved by the program is placed there; one never moved is
    // placed by the window manager when it is first shown.
    if (!SystemPlaces()) widget->move(left, top);
    BoundsPlaced();
    CheckResized();
}

void TForm::SetLeft(int left) {
    // Setting the coordinate the window already has counts as placing it too, which SetBounds
    // would not notice because it looks for a difference.
    placed_ = true;
    TWinControl::SetLeft(left);
}

void TForm::SetTop(int top) {
    placed_ = true;
    TWinControl::SetTop(top);
}

void TForm::SetClientWidth(int width) {
    // SetBounds resets the client wishes of both axes, so the height wish is kept aside in case
    // the base setter goes through it. The width wish is recorded last for the same reason.
    const int clientHeight = wantedClientHeight_;
    TWinControl::SetClientWidth(width);
    wantedClientWidth_ = width;
    wantedClientHeight_ = clientHeight;
}

void TForm::SetClientHeight(int height) {
    const int clientWidth = wantedClientWidth_;
    TWinControl::SetClientHeight(height);
    wantedClientWidth_ = clientWidth;
    wantedClientHeight_ = height;
}

TWindowState TForm::WindowState() const {
    const Qt::WindowStates state = Widget()->windowState();
    // Qt's state flags combine, and a window can be minimized and maximized at once. Minimized is
    // tested first and wins; full screen counts as maximized because SetWindowState uses it for
    // windows without a caption.
    if (state & Qt::WindowMinimized) return wsMinimized;
    if (state & (Qt::WindowMaximized | Qt::WindowFullScreen)) return wsMaximized;
    return wsNormal;
}

void TForm::SetWindowState(TWindowState state) {
    QWidget* widget = Widget();
    // Qt's show functions also make a hidden widget visible, which would bypass SetVisible and
    // OnShow. For a hidden form only the state is set, and it takes effect when the window is
    // shown.
    const bool shown = widget->isVisible();
    switch (state) {
        case wsMinimized:
            if (shown)
                widget->showMinimized();
            else
                widget->setWindowState(Qt::WindowMinimized);
            break;
        case wsMaximized:
            // Without a caption there is no frame either: such a window
            // covers the whole screen, panels included.
            if (captionless_) {
                if (shown)
                    widget->showFullScreen();
                else
                    widget->setWindowState(Qt::WindowFullScreen);
            } else if (shown) {
                widget->showMaximized();
            } else {
                widget->setWindowState(Qt::WindowMaximized);
            }
            break;
        default:
            if (shown)
                widget->showNormal();
            else
                widget->setWindowState(Qt::WindowNoState);
            break;
    }
    CheckResized();
}

TWindowState TForm::RestoredState() const {
    const Qt::WindowStates state = Widget()->windowState();
    if (!(state & Qt::WindowMinimized)) return WindowState();
    // The maximized flag may still be set beside the minimized one; where it is gone, the state
    // noted by HandleEvent on minimizing answers instead.
    if (state & (Qt::WindowMaximized | Qt::WindowFullScreen)) return wsMaximized;
    return stateBeforeMinimized_;
}

TWinControl* TForm::ActiveControl() const {
    QWidget* focus = Widget()->focusWidget();
    // Focus on the form's own widget counts as no active control, so SelectFirst still looks for
    // one.
    if (focus == nullptr || focus == Widget()) return nullptr;
    return dynamic_cast<TWinControl*>(ControlOf(focus));
}

// As the window is first shown, unless a handler has placed the focus already.
void TForm::SelectFirst() {
    ApplyTabChain();
    if (ActiveControl() != nullptr) return;
    for (TWinControl* control : TabOrderList()) {
        if (control == this || !control->TabStop() || !control->CanFocus()) continue;
        control->Widget()->setFocus(Qt::ActiveWindowFocusReason);
        return;
    }
}

void TForm::SetFormStyle(TFormStyle style) {
    formStyle_ = style;
    ApplyWindowFlags();
}

void TForm::SetBorderStyle(TBorderStyle style) {
    borderStyle_ = style;
    ApplyWindowFlags();
}

void TForm::SetBorderIcons(TBorderIcons icons) {
    borderIcons_ = icons;
    ApplyWindowFlags();
}

void TForm::CreateParams(TCreateParams& Params) {
    // Without a border the icons are not looked at. Of the other styles, bsSingle and bsDialog
    // give the same result here: a caption without a sizing frame.
    if (borderStyle_ == bsNone) {
        Params.Style = TCreateParams::Popup;
        return;
    }
    Params.Style = TCreateParams::Caption;
    if (borderStyle_ == bsSizeable) Params.Style |= TCreateParams::SizingFrame;
    // The minimize and maximize boxes depend on the system menu: icons of biMinimize | biMaximize
    // alone give neither box.
    if (borderIcons_ & biSystemMenu) {
        Params.Style |= TCreateParams::SystemMenu;
        if (borderIcons_ & biMinimize) Params.Style |= TCreateParams::MinimizeBox;
        if (borderIcons_ & biMaximize) Params.Style |= TCreateParams::MaximizeBox;
    }
}

void TForm::ApplyWindowFlags() {
    TCreateParams params;
    CreateParams(params);
    const unsigned style = params.Style;
    // Taken from the finished style and not from borderStyle_, so an override of CreateParams
    // counts. SetWindowState reads it to choose between maximized and full screen.
    captionless_ = (style & TCreateParams::Caption) == 0;
    Qt::WindowFlags flags = Qt::Window;
    if (captionless_) {
        flags |= Qt::FramelessWindowHint;
    } else {
        // CustomizeWindowHint switches off Qt's default title bar hints, so just the buttons added
        // below are asked for.
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (style & TCreateParams::SystemMenu) {
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            if (style & TCreateParams::MinimizeBox) flags |= Qt::WindowMinimizeButtonHint;
            if (style & TCreateParams::MaximizeBox) flags |= Qt::WindowMaximizeButtonHint;
        }
    }
    if (formStyle_ == fsStayOnTop) flags |= Qt::WindowStaysOnTopHint;
    QWidget* widget = Widget();
    if (QWindow* window = widget->windowHandle()) {
        // A shown window takes the new flags without being hidden and shown again.
        widget->overrideWindowFlags(flags);
        // overrideWindowFlags changes only the widget's record of its flags; this call passes them
        // to the window itself.
        window->setFlags(flags);
    } else {
        widget->setWindowFlags(flags);
    }
}

void TForm::SetConstraints(const TSizeConstraints& constraints) {
    constraints_ = constraints;
    clientConstraints_ = false;
    ApplyConstraints();
}

void TForm::SetClientConstraints(const TSizeConstraints& constraints) {
    constraints_ = constraints;
    clientConstraints_ = true;
    ApplyConstraints();
}

void TForm::ApplyConstraints() {
    QWidget* widget = Widget();
    // Qt's limits apply to the widget without its frame, so outer limits lose the frame first: a
    // MinWidth of 300 with an 8 pixel frame becomes 292. Client limits pass unchanged.
    const int fw = clientConstraints_ ? 0 : FrameWidth();
    const int fh = clientConstraints_ ? 0 : FrameHeight();
    widget->setMinimumSize(std::max(0, constraints_.MinWidth - fw),
                           std::max(0, constraints_.MinHeight - fh));
    // A maximum of 0 or less means no limit on that axis.
    widget->setMaximumSize(
        constraints_.MaxWidth > 0 ? std::max(0, constraints_.MaxWidth - fw) : QWIDGETSIZE_MAX,
        constraints_.MaxHeight > 0 ? std::max(0, constraints_.MaxHeight - fh) : QWIDGETSIZE_MAX);
    CheckResized();
}

void TForm::SetAlphaBlend(bool on) {
    alphaBlend_ = on;
    ApplyOpacity();
}

void TForm::SetAlphaBlendValue(int value) {
    alphaBlendValue_ = std::clamp(value, 0, 255);
    // With blending off the value is only stored, and SetAlphaBlend(true) applies it later.
    if (alphaBlend_) ApplyOpacity();
}

namespace {

// Whether the screen shows window opacity: on X, while a compositing manager
// owns its selection. Elsewhere Qt shows no opacity at all.
bool OpacityShows() {
    // The interface is null when Qt does not run on X11, which ends the query here.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) return false;
    xcb_connection_t* connection = x11->connection();
    static constexpr char name[] = "_NET_WM_CM_S0";
    // The atom is looked up without being created, so XCB_NONE comes back if no client has ever
    // registered the name. The length leaves out the terminating zero.
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, sizeof name - 1, name), nullptr);
    if (atom == nullptr) return false;
    const xcb_atom_t selection = atom->atom;
    std::free(atom);
    if (selection == XCB_NONE) return false;
    xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, selection), nullptr);
    const bool composited = owner != nullptr && owner->owner != XCB_NONE;
    // XCB replies belong to the caller and are released with free, which accepts null when the
    // query failed.
    std::free(owner);
    return composited;
}

}  // namespace

// A window made fully see-through can be neither seen nor clicked. Where the
// screen does not show opacity it would still show the window, so its shape
// is then emptied as well (a region wholly outside the window, since an empty
// one means no shape at all), until it is to be seen again. A composing screen
// keeps the shape, so the window goes on painting while it is see-through.
void TForm::ApplyOpacity() {
    const int value = alphaBlend_ ? alphaBlendValue_ : 255;
    QWidget* widget = Widget();
    widget->setWindowOpacity(value / 255.0);
    // The X server is asked last, and only when the value is 0 and the shape is not emptied yet,
    // since each query waits for replies.
    if (value == 0 && !clearShaped_ && !OpacityShows()) {
        clearShaped_ = true;
        widget->setMask(QRegion(-1, -1, 1, 1));
    } else if (value > 0 && clearShaped_) {
        // Must be cleared before UpdateShape, which returns at once while it is set and would
        // leave the window without a visible shape.
        clearShaped_ = false;
        UpdateShape();
    }
}

void TForm::SetActivateOnShow(bool on) {
    activateOnShow_ = on;
    Widget()->setAttribute(Qt::WA_ShowWithoutActivating, !on);
}

void TForm::SetTransparentColor(bool on) {
    transparentColor_ = on;
    UpdateShapeLater();
}

void TForm::SetTransparentColorValue(TColor color) {
    transparentColorValue_ = color;
    UpdateShapeLater();
}

// Once the pending paints are done, so that the shape is made from what the
// window now shows.
void TForm::UpdateShapeLater() {
    // Several requests before the timer fires share one update.
    if (shapePending_) return;
    shapePending_ = true;
    // The widget is the timer's context object, so Qt drops the call if the widget is destroyed
    // first.
    QTimer::singleShot(0, Widget(), [this] { UpdateShape(); });
}

void TForm::UpdateShape() {
    // Cleared ahead of the early returns below; left set, it would block every later
    // UpdateShapeLater.
    shapePending_ = false;
    if (clearShaped_) return;
    QWidget* widget = Widget();
    if (!transparentColor_) {
        widget->clearMask();
        return;
    }
    // A hidden window has nothing to take a shape from. HandleEvent asks again on Show and Resize.
    if (!widget->isVisible() || widget->size().isEmpty()) return;
    QImage image(widget->size(), QImage::Format_RGB32);
    // Starting from the transparent colour makes pixels that nothing paints see-through.
    image.fill(ToQColor(transparentColorValue_));
    // The parts outside the present shape are drawn too, or they could never come back.
    widget->render(&image, QPoint(), QRegion(),
                   QWidget::DrawWindowBackground | QWidget::DrawChildren | QWidget::IgnoreMask);
    // The bitmap's region is its pixels of any other colour.
    const QRegion shape(QBitmap::fromImage(
        image.createMaskFromColor(ToQColor(transparentColorValue_).rgb(), Qt::MaskInColor)));
    // Setting an equal mask again could cause another repaint, whose UpdateRequest would ask for
    // the shape anew without end.
    if (shape != widget->mask()) widget->setMask(shape);
}

namespace {

// The start of a length centred on another, truncating toward zero.
int CentredOn(int start, int around, int length) { return start + (around - length) / 2; }

}  // namespace

void TForm::PlaceAtFirstShow() {
    if (shownOnce_) return;
    shownOnce_ = true;
    TRect around;
    // Centring on the main form falls back to the screen when there is no main form or when this
    // form is the main form itself.
    if (position_ == poMainFormCenter && Application->MainForm() != nullptr &&
        Application->MainForm() != this) {
        around = Application->MainForm()->BoundsRect();
    } else if (position_ == poScreenCenter || position_ == poMainFormCenter) {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        around = Bounds(screen.x(), screen.y(), screen.width(), screen.height());
    } else {
        return;
    }
    // On a screen 1920 wide starting at 0, a form 800 wide gets left (1920 - 800) / 2 = 560. One
    // larger than its surroundings gets a start before theirs.
    SetBounds(CentredOn(around.Left, around.Width(), Width()),
              CentredOn(around.Top, around.Height(), Height()), Width(), Height());
    centredOver_ = around;
    // Set after SetBounds, which clears it whenever the position changes. CheckFrame uses it to
    // centre once more.
    centrePending_ = true;
}

bool TForm::MouseWheel(TShiftState shift, int delta, TPoint screenPos) {
    bool handled = false;
    Fire(OnMouseWheel, this, shift, delta, screenPos, handled);
    return handled;
}

void TForm::CheckFrame() {
    if (!Widget()->isVisible() || (FrameWidth() == frameWidth_ && FrameHeight() == frameHeight_))
        return;
    // Stored before anything is resized: the calls below can bring further move and resize events
    // back into this method, and these must find the frame unchanged and return.
    frameWidth_ = FrameWidth();
    frameHeight_ = FrameHeight();
    ApplyConstraints();
    // A minimized or maximized window keeps its present size; only the limits have been renewed.
    if (!hasWantedBounds_ || WindowState() != wsNormal) return;
    const int clientWidth = wantedClientWidth_;
    const int clientHeight = wantedClientHeight_;
    // A client width of 800 with a 10 pixel frame asks for an outer 810, while an outer wish of
    // 800 stays 800 and the client area shrinks to 790.
    const int width = clientWidth >= 0 ? clientWidth + frameWidth_ : wantedBounds_.Width();
    const int height = clientHeight >= 0 ? clientHeight + frameHeight_ : wantedBounds_.Height();
    const bool centre = centrePending_;
    // Taken down first, so that events raised by the calls below do not centre a second time.
    centrePending_ = false;
    // While the system places the window, its present position is passed back, so SetBounds sees
    // no move and placed_ stays false.
    if (SystemPlaces())
        SetBounds(Left(), Top(), width, height);
    else
        SetBounds(wantedBounds_.Left, wantedBounds_.Top, width, height);
    // Now with the frame and within the limits.
    if (centre)
        SetBounds(CentredOn(centredOver_.Left, centredOver_.Width(), Width()),
                  CentredOn(centredOver_.Top, centredOver_.Height(), Height()), Width(), Height());
    // Put back after the SetBounds calls reset them, so the next change of frame still starts from
    // the client size.
    wantedClientWidth_ = clientWidth;
    wantedClientHeight_ = clientHeight;
}

bool TForm::HandleEvent(QWidget* watched, QEvent* event) {
    if (watched == Widget() && !TComponent::Destroying()) {
        const QEvent::Type type = event->type();
        if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show) CheckFrame();
        if (transparentColor_ &&
            (type == QEvent::UpdateRequest || type == QEvent::Show || type == QEvent::Resize))
            UpdateShapeLater();
        if (event->type() == QEvent::Close) {
            // Qt would hide the widget for an accepted close event. Ignoring it leaves the outcome
            // to CloseRequested and OnClose.
            event->ignore();
            // A disabled window takes no input, its frame's close button included.
            if (!event->spontaneous() || Widget()->isEnabled()) CloseRequested();
            return true;
        }
        if (type == QEvent::KeyPress && DialogKey(static_cast<QKeyEvent*>(event))) return true;
        if (event->type() == QEvent::WindowStateChange) {
            const auto* change = static_cast<QWindowStateChangeEvent*>(event);
            const bool nowMinimized = (Widget()->windowState() & Qt::WindowMinimized) != 0;
            const Qt::WindowStates old = change->oldState();
            // Noted only on the change into minimized; a later state change while still minimized
            // must not overwrite the remembered state.
            if (nowMinimized && !(old & Qt::WindowMinimized)) {
                // Some window managers drop the maximized state while the window is iconified.
                stateBeforeMinimized_ =
                    (old & (Qt::WindowMaximized | Qt::WindowFullScreen)) ? wsMaximized : wsNormal;
                if (Application->MainForm() == this) Application->Minimized();
            }
        }
    }
    return TWinControl::HandleEvent(watched, event);
}

namespace {

// Searches depth first in control order and returns the first button whose flag is set. Whether it
// shows or is enabled is left to DialogKey.
TButton* FindButton(TWinControl* container, bool (TButton::*flag)() const) {
    for (int i = 0; i < container->ControlCount(); ++i) {
        TControl* control = container->Controls(i);
        if (auto* button = dynamic_cast<TButton*>(control); button != nullptr && (button->*flag)())
            return button;
        if (auto* inner = dynamic_cast<TWinControl*>(control))
            if (TButton* found = FindButton(inner, flag)) return found;
    }
    return nullptr;
}

}  // namespace

// Enter and Escape that no control of the window took.
bool TForm::DialogKey(QKeyEvent* event) {
    // The Enter key of the number pad carries the keypad modifier, which must not count as a held
    // key. Shift, Ctrl or Alt leaves the key to the normal handling.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier) return false;
    TButton* button = nullptr;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A focused button takes Enter ahead of the default button.
        button = dynamic_cast<TButton*>(TControl::ControlOf(Widget()->focusWidget()));
        if (button == nullptr) button = FindButton(this, &TButton::Default);
    } else if (event->key() == Qt::Key_Escape) {
        button = FindButton(this, &TButton::Cancel);
    }
    // False lets HandleEvent pass the key on to the base class, so a hidden or disabled button
    // does not swallow it.
    if (button == nullptr || !button->Showing() || !button->Widget()->isEnabled()) return false;
    event->accept();
    button->Click();
    return true;
}
