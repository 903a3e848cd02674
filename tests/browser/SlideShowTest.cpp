/*
 * Checks the slide show of the main window as a machine with three states: off, running and
 * paused. State() derives the state from the button, its caption colour and Timer1, and the tests
 * compare it after presses, ticks, folder changes, activation and minimizing. Most tests fire
 * ticks by hand and move now_ themselves, so interval counts can be compared exactly and no test
 * has to wait. Only the last one gives the timer its real clock back and lets it run to the end of
 * the list.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGuiApplication>
#include <cstdint>
#include <string>

#include "browser/Unit1.h"
#include "platform/app/TTimer.h"
#include "platform/controls/TCheckBox.h"
#include "platform/controls/TImage.h"
#include "platform/controls/TLabel.h"
#include "platform/controls/TMenuItem.h"
#include "platform/controls/TSpeedButton.h"
#include "platform/controls/TSpinEdit.h"
#include "platform/controls/TTrackBar.h"
#include "platform/controls/TUpDown.h"
#include "tests/browser/MainWindowFixture.h"

namespace {

// Paused means that the button is still down but the timer stands still, which is how a show waits
// for the program to become active again.
enum class Show { Off, Running, Paused };

const char* Name(Show s) {
    switch (s) {
        case Show::Off:
            return "off";
        case Show::Running:
            return "running";
        // Paused shares the default branch, so the function returns a text on every path.
        default:
            return "paused";
    }
}

// The main window's slide show, driven as the user drives it: the button, the
// seconds field, the repeat box, the timer's ticks and the application's
// activation, with the timers' clock in the test's hand.
class SlideShow : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        // The clock reads now_ through this fixture, so time stands still until a test moves it,
        // and TearDown has to take the clock away before the fixture is destroyed.
        TTimer::SetClock([this] { return now_; });
        // Puts the program in the active state first, so that a later deactivation is a real
        // change.
        emit qApp->applicationStateChanged(Qt::ApplicationActive);
    }
    void TearDown() override {
        TTimer::SetClock(nullptr);
        MainWindowFixture::TearDown();
    }

    // The three states as the button, its caption and the timer show them; any
    // other combination fails the test.
    Show State() {
        const bool down = Form1->SpeedButton1->Down();
        const TColor colour = Form1->SpeedButton1->Font()->Color();
        const bool timer = Form1->Timer1->Enabled();
        if (!down && colour == clBlack && !timer) return Show::Off;
        if (down && colour == clRed && timer) return Show::Running;
        if (down && colour == clRed && !timer) return Show::Paused;
        // ADD_FAILURE marks the test as failed without ending it; the Off returned below only
        // gives the caller something to go on with.
        ADD_FAILURE() << "no state: button " << (down ? "down" : "up") << ", caption " << std::hex
                      << colour << ", timer " << (timer ? "on" : "off");
        return Show::Off;
    }

    // The one button both starts and ends the show, so the effect depends on the current state.
    // Qt's click() does nothing on a disabled button, hence the check before it. A failed ASSERT
    // leaves only this helper, and the calling test goes on.
    void PressButton() {
        auto* button = qobject_cast<QAbstractButton*>(Form1->SpeedButton1->Widget());
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isEnabled());
        button->click();
    }
    // Fires the timer's handler at once, without waiting for the interval. The tests also use it
    // when the show is off, where a tick must change nothing.
    void Tick() { Fire(Form1->Timer1->OnTimer, Form1->Timer1); }
    // Moving the selection and loading the file are two calls. The state table moves the selection
    // alone, to place a row without the effects of a load.
    void Select(int index) {
        Form1->FileListBox1->SetItemIndex(index);
        Form1->ReadJPEGFile(Form1);
    }
    int Selected() { return Form1->FileListBox1->ItemIndex(); }
    void SetRepeat(bool on) { Form1->CheckBox2->SetChecked(on); }
    void SetRunInBackground(bool on) {
        // A click flips the mark, so it is made only when the mark differs from the wanted one.
        if (Form1->menuActInBack->Checked() != on) Form1->menuActInBack->Click();
    }
    static void Deactivate() { emit qApp->applicationStateChanged(Qt::ApplicationInactive); }
    static void Activate() { emit qApp->applicationStateChanged(Qt::ApplicationActive); }
    void Minimize() {
        Form1->Show();
        Form1->SetWindowState(wsMinimized);
    }

    // In milliseconds. It does not start at 0, so a count start still at 0 could not pass for the
    // current time.
    std::int64_t now_ = 1000;
};

// The state table, row by row: each row reaches its first state, then one event.
TEST_F(SlideShow, EveryTransitionOfTheStateTable) {
    // Press and Release do the same thing, a click on the button; the two names tell whether the
    // row expects the show to start or to end.
    enum class Event { Press, Release, Tick, FolderChosen, Deactivate, Activate, Minimize };
    struct Row {
        const char* what;
        Show from;
        int selected;  // of three files, when the event comes
        bool repeat;
        bool background;
        Event event;
        Show to;
    };
    // The last file decides most of the tick and press rows. Without repeat, a tick that moves
    // from index 1 to 2 of three files ends the show at once, but a tick that finds index 2
    // already selected leaves it running. A press there without repeat does not start it at all.
    const Row rows[] = {
        {"press, not on the last file", Show::Off, 1, false, false, Event::Press, Show::Running},
        {"press, nothing selected", Show::Off, -1, false, false, Event::Press, Show::Running},
        {"press on the last file with repeat", Show::Off, 2, true, false, Event::Press,
         Show::Running},
        {"press on the last file without repeat", Show::Off, 2, false, false, Event::Press,
         Show::Off},
        {"release", Show::Running, 0, false, false, Event::Release, Show::Off},
        {"tick shows the last file, no repeat", Show::Running, 1, false, false, Event::Tick,
         Show::Off},
        {"tick shows the last file, repeat", Show::Running, 1, true, false, Event::Tick,
         Show::Running},
        {"tick on the last file, no repeat: waits", Show::Running, 2, false, false, Event::Tick,
         Show::Running},
        {"folder chosen", Show::Running, 0, false, false, Event::FolderChosen, Show::Off},
        {"folder chosen while paused", Show::Paused, 0, false, false, Event::FolderChosen,
         Show::Off},
        {"deactivated", Show::Running, 0, false, false, Event::Deactivate, Show::Paused},
        {"deactivated, run in background", Show::Running, 0, false, true, Event::Deactivate,
         Show::Running},
        {"activated", Show::Paused, 0, false, false, Event::Activate, Show::Running},
        {"activated while off", Show::Off, 0, false, false, Event::Activate, Show::Off},
        {"minimized", Show::Running, 0, false, false, Event::Minimize, Show::Off},
        {"minimized, run in background", Show::Running, 0, false, true, Event::Minimize, Show::Off},
        {"minimized while paused", Show::Paused, 0, false, false, Event::Minimize, Show::Off},
    };
    const std::string folder = MakeNumberedFolder("three", 3);
    const std::string other = MakeNumberedFolder("other", 3);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Form1->SetWindowState(wsNormal);
        Activate();
        // Going to the other folder first makes the second choice a real change of folder, even
        // when the row before ended in the same one.
        ChooseFolder(other);
        ChooseFolder(folder);  // the show is off after every folder change
        ASSERT_EQ(State(), Show::Off);
        if (row.from != Show::Off) {
            // With repeat on, the show starts whichever file is selected; the row's own setting
            // follows once the first state is reached.
            SetRepeat(true);
            PressButton();
            if (row.from == Show::Paused) {
                // The show only pauses on deactivation while run-in-background is off, so a mark
                // left by an earlier row has to go first.
                SetRunInBackground(false);
                Deactivate();
            }
        }
        ASSERT_EQ(State(), row.from);
        // The row's conditions are set after the start and directly before the event, so they
        // shape the event and not the way to the first state.
        SetRepeat(row.repeat);
        SetRunInBackground(row.background);
        Form1->FileListBox1->SetItemIndex(row.selected);
        switch (row.event) {
            case Event::Press:
            case Event::Release:
                PressButton();
                break;
            case Event::Tick:
                Tick();
                break;
            case Event::FolderChosen:
                ChooseFolder(other);
                break;
            case Event::Deactivate:
                Deactivate();
                break;
            case Event::Activate:
                Activate();
                break;
            case Event::Minimize:
                Minimize();
                break;
        }
        EXPECT_EQ(State(), row.to) << "came out " << Name(State());
        // A paused or minimized show is restored by nothing but the button.
        if (row.event == Event::Minimize) {
            Form1->SetWindowState(wsNormal);
            Activate();
            EXPECT_EQ(State(), Show::Off);
        }
    }
    // Leaves the global RunInBackground off, whichever row comes last.
    SetRunInBackground(false);
}

// Under a window manager a minimize also deactivates the program, before or
// after the minimize itself: the show ends either way, never only pauses.
TEST_F(SlideShow, MinimizingEndsTheShowWhateverTheOrderOfDeactivation) {
    ChooseFolder(MakeNumberedFolder("three", 3));
    for (bool deactivateFirst : {true, false}) {
        SCOPED_TRACE(deactivateFirst ? "deactivated, then minimized"
                                     : "minimized, then deactivated");
        Form1->SetWindowState(wsNormal);
        Activate();
        // From the first of three files the press starts the show without any need for repeat.
        Select(0);
        PressButton();
        ASSERT_EQ(State(), Show::Running);
        // In this order the show is already paused when the minimize comes, so the minimize has to
        // end a paused show; in the other order the deactivation must not turn an ended show into
        // a paused one.
        if (deactivateFirst) Deactivate();
        Minimize();
        if (!deactivateFirst) Deactivate();
        EXPECT_EQ(State(), Show::Off);
        Form1->SetWindowState(wsNormal);
        Activate();
        EXPECT_EQ(State(), Show::Off);
    }
}

// The edge cases of the list's end: which file each tick shows and where the show stops.
TEST_F(SlideShow, TicksStepThroughTheListAndStopAfterTheLastFileWithoutRepeat) {
    // The vectors shown and states run side by side and must be equally long, since one index
    // reads both. In the first case, tick 1 moves from index 0 to 1, the last of two files, and
    // the show goes off; tick 2 then finds the timer off and the selection stays at 1.
    struct Case {
        const char* what;
        int files;
        int selected;
        bool repeat;
        std::vector<int> shown;  // the selection after each tick
        std::vector<Show> states;
    };
    const Case cases[] = {
        {"two files, repeat off: ends right after the second",
         2,
         0,
         false,
         {1, 1},
         {Show::Off, Show::Off}},
        {"last file with repeat: the first comes next",
         3,
         2,
         true,
         {0, 1, 2, 0},
         {Show::Running, Show::Running, Show::Running, Show::Running}},
        {"one file with repeat: shown again at every tick",
         1,
         0,
         true,
         {0, 0},
         {Show::Running, Show::Running}},
        {"nothing selected: the first file first",
         3,
         -1,
         false,
         {0, 1, 2},
         {Show::Running, Show::Running, Show::Off}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The distance from the start of the array is the row number, so the folders are named f0
        // to f3 and each row gets its own.
        ChooseFolder(MakeNumberedFolder(std::string("f") + std::to_string(&c - cases), c.files));
        SetRepeat(c.repeat);
        Form1->FileListBox1->SetItemIndex(c.selected);
        PressButton();
        ASSERT_EQ(State(), Show::Running);
        for (std::size_t i = 0; i < c.shown.size(); ++i) {
            // With the picture emptied before each tick, a picture found afterwards proves that
            // this tick loaded it, even where the selection stays on the same file.
            Form1->Image1->Picture()->SetGraphic(nullptr);
            // Has to be read before the tick, because the tick that reaches the last file turns
            // the timer off and yet must load that file.
            const bool wasOn = Form1->Timer1->Enabled();
            Tick();
            EXPECT_EQ(Selected(), c.shown[i]) << "tick " << i + 1;
            EXPECT_EQ(State(), c.states[i]) << "tick " << i + 1;
            // Each tick of a running show loads its file; the file stays on screen at the end.
            if (wasOn) {
                EXPECT_NE(Form1->Image1->Picture()->Graphic(), nullptr) << "tick " << i + 1;
            }
            EXPECT_EQ(Form1->Label3->Caption(),
                      std::to_string(c.shown[i] + 1) + " / " + std::to_string(c.files));
        }
    }
}

// Reaching the last file is what ends a show, not standing on it. The first tick goes to index 2
// with repeat on, so the show runs on. With repeat off, three more ticks change nothing. After a
// step back to index 0, the ticks go to 1 and 2, and this second arrival ends it.
TEST_F(SlideShow, UncheckingRepeatOnTheLastFileMakesTheShowWaitForAnEarlierFile) {
    ChooseFolder(MakeNumberedFolder("three", 3));
    SetRepeat(true);
    Select(1);
    PressButton();
    Tick();
    ASSERT_EQ(Selected(), 2);
    SetRepeat(false);
    for (int i = 0; i < 3; ++i) Tick();
    EXPECT_EQ(Selected(), 2);
    EXPECT_EQ(State(), Show::Running);
    Select(0);  // the user picks an earlier file
    Tick();
    EXPECT_EQ(Selected(), 1);
    EXPECT_EQ(State(), Show::Running);
    Tick();
    EXPECT_EQ(Selected(), 2);
    EXPECT_EQ(State(), Show::Off);
}

TEST_F(SlideShow, TheIntervalComesFromTheSecondsField) {
    ChooseFolder(MakeNumberedFolder("three", 3));
    // The interval is the seconds times 1000, except that 0 gives 100 ms instead of a timer
    // without any pause.
    const struct {
        int seconds;
        int interval;
    } rules[] = {{0, 100}, {1, 1000}, {5, 5000}, {60, 60000}};
    for (const auto& r : rules) {
        Form1->SpinEdit1->SetValue(r.seconds);
        Select(0);
        PressButton();
        EXPECT_EQ(Form1->Timer1->Interval(), r.interval) << r.seconds << " s";
        // The second press ends the show, so the next row starts from the off state again.
        PressButton();
    }
}

// The next step comes one full interval after the change of the field.
TEST_F(SlideShow, ANewSecondsValueCountsFromTheChange) {
    ChooseFolder(MakeNumberedFolder("three", 3));
    // The later numbers rest on this start value: 5 + 5 steps give 10000 ms, and 10 - 7 give 3000
    // ms.
    ASSERT_EQ(Form1->SpinEdit1->Value(), 5);
    PressButton();
    EXPECT_EQ(Form1->Timer1->CountStart(), now_);
    now_ += 2000;
    for (int i = 0; i < 5; ++i) Form1->SpinEdit1->Step(1);  // five clicks on the up arrow
    EXPECT_EQ(Form1->Timer1->Interval(), 10000);
    EXPECT_EQ(Form1->Timer1->CountStart(), now_);

    // Paused, the new value waits for the next start.
    Deactivate();
    Form1->SpinEdit1->Step(-7);
    // The interval follows the field even while the show is paused, but the timer must stay off.
    EXPECT_EQ(Form1->Timer1->Interval(), 3000);
    EXPECT_EQ(State(), Show::Paused);
    now_ += 500;
    Activate();
    EXPECT_EQ(State(), Show::Running);
    EXPECT_EQ(Form1->Timer1->CountStart(), now_);  // one full interval after the activation
}

// Every picture shown and every change of the view counts the interval anew;
// a paused show stays paused.
TEST_F(SlideShow, ArrowStepsAndViewChangesRestartTheInterval) {
    ChooseFolder(MakeNumberedFolder("three", 3));
    struct Action {
        const char* what;
        std::function<void()> run;
    };
    // Each action has to make a real change whenever it runs: the zoom switches between positions
    // 1 and 2, and the boxes flip their marks.
    const Action actions[] = {
        {"arrow", [] { Form1->UpDown1->ArrowClicked(btNext); }},
        {"zoom", [] { Form1->TrackBar1->SetPosition(Form1->TrackBar1->Position() == 1 ? 2 : 1); }},
        {"scroll box", [] { Form1->CheckBox1->SetChecked(!Form1->CheckBox1->Checked()); }},
        {"grey box", [] { Form1->CheckBox3->SetChecked(!Form1->CheckBox3->Checked()); }},
        {"file chosen in the list", [this] { Select(0); }},
    };
    // Keeps the show from ending should a step arrive at the last file.
    SetRepeat(true);
    PressButton();
    for (const Action& a : actions) {
        SCOPED_TRACE(a.what);
        // Time moves before each action; otherwise the count start left by the previous action
        // would equal now_ and the check would prove nothing.
        now_ += 700;
        a.run();
        EXPECT_EQ(Form1->Timer1->CountStart(), now_);
        EXPECT_EQ(State(), Show::Running);
    }
    // The second round runs the same actions on a paused show, where loading a file or changing
    // the view must not start the timer again.
    Deactivate();
    for (const Action& a : actions) {
        SCOPED_TRACE(a.what);
        a.run();
        EXPECT_EQ(State(), Show::Paused);
    }
}

// With run-in-background the count goes on undisturbed through deactivation and activation.
TEST_F(SlideShow, RunningInTheBackgroundKeepsTheCountGoing) {
    ChooseFolder(MakeNumberedFolder("three", 3));
    Form1->menuActInBack->Click();
    EXPECT_TRUE(Form1->menuActInBack->Checked());
    EXPECT_TRUE(RunInBackground);
    PressButton();
    // The count starts at 1000 and the clock reads 4000 at the end; a count start still equal to
    // this value shows that neither event began it anew.
    const std::int64_t started = now_;
    now_ += 1500;
    Deactivate();
    now_ += 1500;
    Activate();
    EXPECT_EQ(State(), Show::Running);
    EXPECT_EQ(Form1->Timer1->CountStart(), started);
    // Clicks the item off again, so the global RunInBackground does not stay on after this test.
    Form1->menuActInBack->Click();
    EXPECT_FALSE(RunInBackground);
}

// The real timer drives the show: at 0 seconds a step every 100 ms until the end.
TEST_F(SlideShow, TheTimerShowsTheFilesOneAfterTheOtherUntilTheLast) {
    // Undoes the clock from SetUp; with now_ standing still, the timer's intervals would not pass
    // by themselves.
    TTimer::SetClock(nullptr);
    ChooseFolder(MakeNumberedFolder("three", 3));
    Form1->SpinEdit1->SetValue(0);
    PressButton();
    // The limit of 300 rounds lets a show that never ends fail the check below instead of hanging
    // the test. Each round calls State(), so a mismatch of button, colour and timer on the way is
    // caught as well.
    for (int i = 0; i < 300 && State() != Show::Off; ++i) RunUntilIdle();
    EXPECT_EQ(State(), Show::Off);
    EXPECT_EQ(Selected(), 2);
    EXPECT_EQ(Form1->Label3->Caption(), "3 / 3");
}

}  // namespace
