/*
 * Checks the application object: how it reports errors from handlers, what its message boxes show,
 * when it raises idle, activation and minimise events, and how it creates forms. The tests share
 * the one global Application, so a fixture initialises it before each test and unbinds its events
 * afterwards. In most tests that show boxes a ScriptedModal takes the place of the screen,
 * recording each box and giving the answer; one test drives the real Qt box through a timer. Idle
 * tests run a short event loop and count calls, exactly on the offscreen platform and with looser
 * limits on a real display.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTimer>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/app/MessageBoxes.h"
#include "platform/app/TApplication.h"
#include "platform/controls/TForm.h"
#include "platform/core/Errors.h"
#include "tests/support/ScriptedModal.h"

namespace {

// The offscreen platform sends no events of its own, so idle counts are exact.
bool Headless() { return QGuiApplication::platformName() == "offscreen"; }

// Runs the event loop until quit or `ms` pass.
void RunLoopFor(int ms, QEventLoop& loop) {
    // The loop is the timer's receiver, so a timer still pending when a test quits the loop early
    // is dropped together with the loop.
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

class ApplicationTest : public testing::Test {
protected:
    // Initialize runs before each test on the same object, so it has to bear being called again.
    // The title set here is the caption that the box tests expect.
    void SetUp() override {
        Application->Initialize();
        Application->SetTitle("Lumirel");
    }
    // The handlers capture local variables of the tests by reference. Left bound, they would be
    // called in a later test with those variables gone.
    void TearDown() override {
        Application->OnIdle = nullptr;
        Application->OnActivate = nullptr;
        Application->OnDeactivate = nullptr;
        Application->OnMinimize = nullptr;
    }
};

// The rule compares character codes and does not ask for punctuation: '!' is 0x21 and stays, '?'
// is 0x3F and gets a full stop. The function is static, so a plain TEST without the fixture will
// do.
TEST(ErrorBoxText, AppendsAFullStopUnlessTheLastCharacterIsAsciiUpToFullStop) {
    struct Case {
        const char* message;
        const char* shown;
    };
    const Case cases[] = {
        {"File not found", "File not found."},
        {"Done.", "Done."},            // '.' itself
        {"Really?", "Really?."},       // '?' is above '.'
        {"Disk full!", "Disk full!"},  // '!' is below '.'
        {"a-", "a-"},                  // '-' 0x2D
        {"a,", "a,"},                  // ',' 0x2C
        {"a/", "a/."},                 // '/' 0x2F, just above
        {"name ", "name "},            // space
        {"C:\\dir\\", "C:\\dir\\."},   // backslash is above '.'
        {"9", "9."},
        {"保存できません", "保存できません."},  // not ASCII
        {"保存できません。", "保存できません。."},
        {"", "."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TApplication::ErrorBoxText(c.message), c.shown) << c.message;
}

// Dispatch returns false after an exception and does not let it through. Messages of
// std::exception types go through the full-stop rule, so "broken!" stays as it is. bad_alloc and
// values that are no exception class, such as 42, get fixed texts instead.
TEST_F(ApplicationTest, DispatchShowsWhatAHandlerRaisesInTheStandardErrorBox) {
    struct Case {
        std::function<void()> raise;
        const char* text;
    };
    const Case cases[] = {
        {[] { throw EInOutError("File not found"); }, "File not found."},
        {[] { throw EInvalidGraphic("JPEG error #53"); }, "JPEG error #53."},
        {[] { throw std::runtime_error("broken!"); }, "broken!"},
        {[] { throw std::bad_alloc(); }, "メモリが不足しています."},
        {[] { throw 42; }, "不明なエラーです."},
    };
    for (const Case& c : cases) {
        // New for each case, so that Boxes holds the box of this case alone.
        ScriptedModal modal;
        EXPECT_FALSE(Application->Dispatch(c.raise));
        ASSERT_EQ(modal.Boxes.size(), 1u) << c.text;
        EXPECT_EQ(modal.Boxes[0].Caption, "Lumirel");
        EXPECT_EQ(modal.Boxes[0].Text, c.text);
        EXPECT_EQ(modal.Boxes[0].Icon, biError);
        EXPECT_EQ(modal.Boxes[0].Buttons, std::vector<std::string>{"OK"});
    }
}

// Qt's own dialogs speak Japanese: the colour dialog's labels and the
// standard buttons of the print and page-setup dialogs.
TEST_F(ApplicationTest, QtsOwnTextsAreJapanese) {
    const struct {
        const char* context;
        const char* source;
        const char* japanese;
    } cases[] = {
        {"QColorDialog", "&Basic colors", "基本カラー"},
        {"QPlatformTheme", "Cancel", "キャンセル"},
    };
    for (const auto& c : cases) {
        const QString text = QCoreApplication::translate(c.context, c.source);
        // Looks for the words inside the translation, because it may carry a mnemonic mark as the
        // source "&Basic colors" does.
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.japanese))) << text.toStdString();
    }
}

TEST_F(ApplicationTest, DispatchOfAHandlerThatRaisesNothingShowsNothing) {
    ScriptedModal modal;
    bool ran = false;
    EXPECT_TRUE(Application->Dispatch([&] { ran = true; }));
    EXPECT_TRUE(ran);
    EXPECT_TRUE(modal.Boxes.empty());
}

TEST_F(ApplicationTest, FireSkipsAnUnboundEventAndLetsAHandlerRebindItself) {
    ScriptedModal modal;
    // An unbound event counts as success. The single box found at the end also shows that the
    // first Fire opened none.
    TNotifyEvent event;
    EXPECT_TRUE(Fire(event, nullptr));
    int calls = 0;
    // Clearing event from inside would destroy the closure if Fire ran it in place, and calls is
    // reached through that closure.
    event = [&](TObject*) {
        ++calls;
        event = nullptr;  // the running handler stays alive
        throw Exception("once");
    };
    EXPECT_FALSE(Fire(event, nullptr));
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(modal.Boxes.size(), 1u);
    EXPECT_EQ(modal.Boxes[0].Text, "once.");
}

TEST_F(ApplicationTest, BoxesHaveTheirCaptionIconAndExactButtons) {
    ScriptedModal modal;
    ShowMessage("拡張子は必要ありません");
    EXPECT_EQ(MessageDlg("同名のファイルが既にあります。", mtWarning, mbOK), mrOk);
    // Holds for the next box alone: the MessageDlg after it is answered with mrOk again, as is a
    // box without a scripted answer.
    modal.Answer(mrCancel);
    EXPECT_EQ(MessageDlg("削除しますか？", mtWarning, mbOK | mbCancel), mrCancel);
    EXPECT_EQ(MessageDlg("削除しますか？", mtWarning, mbOK | mbCancel), mrOk);

    ASSERT_EQ(modal.Boxes.size(), 4u);
    EXPECT_EQ(modal.Boxes[0].Caption, "Lumirel");
    EXPECT_EQ(modal.Boxes[0].Icon, biNone);
    EXPECT_EQ(modal.Boxes[0].Buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(modal.Boxes[1].Caption, "警告");
    EXPECT_EQ(modal.Boxes[1].Icon, biWarning);
    EXPECT_EQ(modal.Boxes[1].Buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(modal.Boxes[2].Caption, "警告");
    EXPECT_EQ(modal.Boxes[2].Buttons, (std::vector<std::string>{"OK", "キャンセル"}));
}

// The real box on the (offscreen) screen: our texts, not Qt's, and the
// button pressed decides.
TEST_F(ApplicationTest, TheScreenBoxShowsOurButtonTextsAndReturnsThePressedOne) {
    struct Seen {
        QString title;
        QStringList buttons;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
    } seen;
    // Must be called before MessageDlg, which blocks until the box is closed. The timer of 0 ms
    // then fires inside the box's own event loop, when the box is the active modal widget. text is
    // captured by value because the parameter is gone by then.
    auto press = [&seen](const QString& text) {
        QTimer::singleShot(0, [&seen, text] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen.title = box->windowTitle();
            seen.icon = box->icon();
            // seen is shared by both presses, so the buttons of the first box are dropped.
            seen.buttons.clear();
            for (QAbstractButton* b : box->buttons()) seen.buttons << b->text();
            for (QAbstractButton* b : box->buttons())
                if (b->text() == text) b->click();
        });
    };
    press("キャンセル");
    EXPECT_EQ(MessageDlg("確認", mtWarning, mbOK | mbCancel), mrCancel);
    EXPECT_EQ(seen.title, "警告");
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    EXPECT_TRUE(seen.buttons.contains("OK"));
    EXPECT_TRUE(seen.buttons.contains("キャンセル"));
    EXPECT_EQ(seen.buttons.size(), 2);

    press("OK");
    EXPECT_EQ(MessageDlg("確認", mtWarning, mbOK | mbCancel), mrOk);
}

// Idle: once each time the queue has run empty, not while events wait.
TEST_F(ApplicationTest, IdleIsRaisedOnceEachTimeTheQueueHasBecomeEmpty) {
    int delivered = 0;
    struct Counter : QObject {
        int* count;
        explicit Counter(int* c) : count(c) {}
        bool event(QEvent* e) override {
            if (e->type() != QEvent::User) return QObject::event(e);
            ++*count;
            return true;
        }
    } counter(&delivered);

    QEventLoop loop;
    std::vector<int> seenAtIdle;
    // Traced: five events wait at the start, so the first idle sees 5. It posts three more, and
    // the second idle sees 8 and starts the timer that ends the loop. Those 30 ms give an idle
    // call too many the time to show up as a third entry. The 2000 ms below are just a limit.
    Application->OnIdle = [&](TObject* sender, bool& done) {
        EXPECT_EQ(sender, Application);
        EXPECT_TRUE(done);
        seenAtIdle.push_back(delivered);
        if (seenAtIdle.size() == 1)
            for (int i = 0; i < 3; ++i)
                QCoreApplication::postEvent(&counter, new QEvent(QEvent::User));
        else if (seenAtIdle.size() == 2)
            QTimer::singleShot(30, &loop, &QEventLoop::quit);
    };
    for (int i = 0; i < 5; ++i) QCoreApplication::postEvent(&counter, new QEvent(QEvent::User));
    RunLoopFor(2000, loop);
    if (Headless()) {
        EXPECT_EQ(seenAtIdle, (std::vector<int>{5, 8}));
    } else {
        // A display sends events of its own; each batch ends in one idle call,
        // but never one while posted events still wait.
        ASSERT_GE(seenAtIdle.size(), 2u);
        EXPECT_EQ(seenAtIdle[0], 5);
        for (std::size_t i = 1; i < seenAtIdle.size(); ++i) EXPECT_EQ(seenAtIdle[i], 8);
    }
}

TEST_F(ApplicationTest, IdleThatClearsDoneIsCalledAgainAtOnce) {
    int calls = 0;
    // done becomes false in calls 1 to 3 and true in call 4. No events are posted in between, so
    // the repeats come from done alone.
    Application->OnIdle = [&](TObject*, bool& done) { done = ++calls >= 4; };
    QEventLoop loop;
    RunLoopFor(50, loop);
    if (Headless())
        EXPECT_EQ(calls, 4);
    else
        EXPECT_GE(calls, 4);
}

TEST_F(ApplicationTest, IdleIsNeverReenteredNorRaisedInsideAModalBox) {
    int depth = 0;
    int deepest = 0;
    int calls = 0;
    // The first half runs an event loop inside the handler, where the queue runs empty again. If
    // idle were raised there, depth would reach 2.
    Application->OnIdle = [&](TObject*, bool&) {
        ++calls;
        deepest = std::max(deepest, ++depth);
        QEventLoop inner;  // as a box shown by the handler would
        RunLoopFor(20, inner);
        --depth;
    };
    QEventLoop loop;
    RunLoopFor(60, loop);
    EXPECT_GE(calls, 1);
    EXPECT_EQ(deepest, 1);

    calls = 0;
    struct SpinningSeam : TModalSeam {
        TModalResult Run(TModalRequest&) override {
            QEventLoop modalLoop;
            RunLoopFor(40, modalLoop);
            return mrOk;
        }
    } seam;
    // The seam is a local object, so the previous one is put back before the test ends. Its Run
    // spins a loop for 40 ms in place of a box, and idle must stay silent for that time.
    TModalSeam* previous = SetModalSeam(&seam);
    Application->OnIdle = [&](TObject*, bool&) { ++calls; };
    ShowMessage("busy");
    SetModalSeam(previous);
    EXPECT_EQ(calls, 0);
}

TEST_F(ApplicationTest, AnErrorInTheIdleHandlerIsShownAndIdleGoesOn) {
    ScriptedModal modal;
    int calls = 0;
    // Just the first call raises, so one box is expected however often idle runs afterwards.
    Application->OnIdle = [&](TObject*, bool&) {
        if (++calls == 1) throw EInOutError("guide");
    };
    QEventLoop loop;
    QTimer::singleShot(10, [] {});  // one more wake-up after the first idle
    RunLoopFor(40, loop);
    ASSERT_GE(calls, 2);
    ASSERT_EQ(modal.Boxes.size(), 1u);
    EXPECT_EQ(modal.Boxes[0].Text, "guide.");
}

TEST_F(ApplicationTest, ActivationEventsFollowRealChangesOnly) {
    // Brings the application into a known active state before the handlers are bound, so this
    // signal is not counted. The signals are emitted by hand, which needs no window or focus; the
    // second Inactive below changes nothing and must raise nothing.
    emit qApp->applicationStateChanged(Qt::ApplicationActive);
    int activated = 0;
    int deactivated = 0;
    Application->OnActivate = [&](TObject* sender) {
        EXPECT_EQ(sender, Application);
        ++activated;
    };
    Application->OnDeactivate = [&](TObject*) { ++deactivated; };
    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_EQ(deactivated, 1);
    EXPECT_EQ(activated, 0);
    emit qApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_EQ(activated, 1);
}

TEST_F(ApplicationTest, MinimizingTheMainFormRaisesOnMinimize) {
    auto form = std::make_unique<TForm>(nullptr);
    // The form is destroyed at the end of the test, so the former main form is remembered here and
    // set again before that.
    TForm* previousMain = Application->MainForm();
    Application->SetMainForm(form.get());
    int minimized = 0;
    Application->OnMinimize = [&](TObject*) { ++minimized; };
    form->Show();
    form->SetWindowState(wsMinimized);
    EXPECT_EQ(minimized, 1);
    // Leaving the minimised state raises nothing; the count stays at 1.
    form->SetWindowState(wsNormal);
    EXPECT_EQ(minimized, 1);
    Application->SetMainForm(previousMain);
}

// Forms made through CreateForm, as at start-up.
std::vector<std::string> creationLog;

// Records whether its variable already points to it while its constructor runs. That holds if
// CreateForm stores the address before it builds the form, so code run during construction can use
// the variable. Its OnCreate raises, to show that start-up goes on.
class TFirstForm : public TForm {
public:
    static TFirstForm* instance;
    explicit TFirstForm(TComponent* owner) : TForm(owner) {
        creationLog.push_back(instance == this ? "first: named before built" : "first: unnamed");
        OnCreate = [](TObject*) {
            creationLog.push_back("first: OnCreate");
            throw EInOutError("settings unreadable");
        };
    }
};
TFirstForm* TFirstForm::instance = nullptr;

class TSecondForm : public TForm {
public:
    explicit TSecondForm(TComponent* owner) : TForm(owner) {
        creationLog.push_back("second: built");
        OnCreate = [](TObject*) { creationLog.push_back("second: OnCreate"); };
    }
};

TEST_F(ApplicationTest, CreateFormRunsOnCreateBeforeTheNextFormExistsAndGoesOnAfterAnError) {
    ScriptedModal modal;
    // With no main form set, the first form created becomes the main form, even though its
    // OnCreate raises.
    Application->SetMainForm(nullptr);
    creationLog.clear();
    TSecondForm* second = nullptr;
    // OnCreate is bound in the constructor and must run within this call: the log has "first:
    // OnCreate" before "second: built".
    Application->CreateForm(TFirstForm::instance);
    Application->CreateForm(second);
    EXPECT_EQ(creationLog, (std::vector<std::string>{"first: named before built", "first: OnCreate",
                                                     "second: built", "second: OnCreate"}));
    ASSERT_EQ(modal.Boxes.size(), 1u);
    EXPECT_EQ(modal.Boxes[0].Text, "settings unreadable.");
    EXPECT_EQ(Application->MainForm(), TFirstForm::instance);
    EXPECT_EQ(TFirstForm::instance->Owner(), Application);
    EXPECT_FALSE(TFirstForm::instance->Visible());
    EXPECT_FALSE(second->Visible());
    // Deleted here although Application is the owner, so they do not live on into other tests.
    // Deleting the main form must also clear MainForm, or it would point to a dead object.
    delete second;
    delete TFirstForm::instance;
    EXPECT_EQ(Application->MainForm(), nullptr);
}

}  // namespace
