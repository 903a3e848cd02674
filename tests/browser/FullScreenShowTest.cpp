#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "browser/Unit1.h"
#include "browser/Unit10.h"
#include "browser/Unit9.h"
#include "platform/app/TTimer.h"
#include "platform/controls/TCheckBox.h"
#include "platform/controls/TImage.h"
#include "platform/controls/TMenuItem.h"
#include "platform/controls/TSpeedButton.h"
#include "platform/controls/TSpinEdit.h"
#include "platform/controls/TTrackBar.h"
#include "platform/graphics/TJPEGImage.h"
#include "tests/browser/MainWindowFixture.h"

namespace {

// The full-screen show over the main window's list, with the random numbers
// seeded by the test.
class FullScreenSlides : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        Application->CreateForm(Form9);
        Application->CreateForm(Form10);
        clockSeed_ = FullScreenShow::RandomSeed;
        FullScreenShow::RandomSeed = [] { return 20261229u; };
    }
    void TearDown() override {
        FullScreenShow::RandomSeed = clockSeed_;
        delete Form10;
        delete Form9;
        Form9 = nullptr;
        Form10 = nullptr;
        MainWindowFixture::TearDown();
    }

    // The command in the bottom panel's menu.
    void Start() { Form1->N30->Click(); }
    void Step() { Fire(Form9->Timer1->OnTimer, Form9->Timer1); }
    static TGraphic* Upper() { return Form9->Image1->Picture()->Graphic(); }
    static TGraphic* Lower() { return Form10->Image1->Picture()->Graphic(); }
    static int Opacity() { return Form9->AlphaBlendValue(); }
    bool Running() {
        return Form9->Visible() && Form10->Visible() && Form9->Timer1->Enabled() &&
               !Form1->Enabled();
    }
    void ExpectEnded() {
        EXPECT_FALSE(Form9->Visible());
        EXPECT_FALSE(Form10->Visible());
        EXPECT_FALSE(Form9->Timer1->Enabled());
        EXPECT_EQ(Upper(), nullptr);
        EXPECT_EQ(Lower(), nullptr);
        EXPECT_TRUE(Form1->Enabled());
    }
    // A press and release of the left button on the picture, as the user clicks it.
    static void Click(TImage* image) {
        QWidget* w = image->Widget();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const QPointF at(10, 10);
            QMouseEvent event(type, at, w->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            QApplication::sendEvent(w, &event);
        }
    }

    std::function<std::uint32_t()> clockSeed_;
};

TEST_F(FullScreenSlides, StartsBlackWithTheFirstPictureHiddenBelow) {
    ChooseFolder(MakeNumberedFolder("three", 3));
    Form1->SpinEdit1->SetValue(7);
    Start();
    ASSERT_TRUE(Running());
    EXPECT_EQ(Opacity(), 255);
    EXPECT_TRUE(Form9->AlphaBlend());
    EXPECT_EQ(Upper(), nullptr);  // the screen is black
    ASSERT_NE(Lower(), nullptr);
    EXPECT_FALSE(FadeInNext);
    EXPECT_EQ(SlideCount, 3);
    EXPECT_EQ(Form9->Timer1->Interval(), 7000);
    EXPECT_EQ(Form9->Caption(), "");
    EXPECT_EQ(Form10->Caption(), "");

    // Both windows are frameless and cover the whole screen.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    for (TForm* form : {static_cast<TForm*>(Form9), static_cast<TForm*>(Form10)}) {
        QWidget* w = form->Widget();
        EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_FALSE(w->windowFlags() & (Qt::WindowTitleHint | Qt::WindowCloseButtonHint));
        EXPECT_EQ(form->WindowState(), wsMaximized);
        for (int i = 0; i < 50 && w->geometry() != screen; ++i) RunUntilIdle();
        EXPECT_EQ(w->geometry(), screen);
    }
    // Seconds 0 gives a step every 100 ms; the value is read at the start only.
    Click(Form9->Image1);
    Form1->SpinEdit1->SetValue(0);
    Start();
    EXPECT_EQ(Form9->Timer1->Interval(), 100);
    Form1->SpinEdit1->SetValue(3);
    EXPECT_EQ(Form9->Timer1->Interval(), 100);
}

// No index twice in a row with two or more files, every index drawn; always
// 0 with one. The steps draw them, each after its fade and load.
TEST_F(FullScreenSlides, TheNextPickNeverRepeatsAndReachesEveryFile) {
    for (int files : {1, 2, 3, 5}) {
        SCOPED_TRACE(std::to_string(files) + " files");
        ChooseFolder(MakeNumberedFolder("n" + std::to_string(files), files));
        Start();
        std::vector<int> picks{LastSlideIndex};
        for (int i = 0; i < 200; ++i) {
            Step();
            picks.push_back(SlideIndex);
        }
        std::set<int> drawn(picks.begin(), picks.end());
        EXPECT_EQ(drawn.size(), static_cast<std::size_t>(files));
        for (std::size_t i = 1; i < picks.size(); ++i) {
            if (files > 1) {
                ASSERT_NE(picks[i], picks[i - 1]) << "pick " << i;
            } else {
                ASSERT_EQ(picks[i], 0);
            }
        }
        // Two files alternate strictly.
        if (files == 2) {
            EXPECT_EQ(picks[0] + picks[1], 1);
        }
        Click(Form9->Image1);
    }
}

// The 17 values of a fade follow each other in one run: nothing that was
// waiting (a queued call, a repaint, a timer) runs in between.
TEST_F(FullScreenSlides, AFadeAppliesItsSeventeenValuesOneDirectlyAfterTheOther) {
    ChooseFolder(MakeNumberedFolder("three", 3));
    Start();
    QWindow* window = Form9->Widget()->windowHandle();
    ASSERT_NE(window, nullptr);
    bool queuedRan = false;
    std::vector<int> seen;
    std::vector<bool> queuedRanAt;
    QObject::connect(window, &QWindow::opacityChanged, [&](qreal level) {
        seen.push_back(qRound(level * 255));
        queuedRanAt.push_back(queuedRan);
    });
    constexpr auto up = FullScreenShow::FadeOpacities();
    const std::vector<int> fadeIn(up.begin(), up.end());
    const std::vector<int> fadeOut(up.rbegin(), up.rend());
    EXPECT_EQ(fadeIn, (std::vector<int>{0, 15, 31, 47, 63, 79, 95, 111, 127, 143, 159, 175, 191,
                                        207, 223, 239, 255}));
    for (const auto& expected : {fadeOut, fadeIn, fadeOut}) {
        seen.clear();
        queuedRanAt.clear();
        queuedRan = false;
        Queue([&] { queuedRan = true; });
        Step();
        // The window holds the first value already; each other one reaches it.
        EXPECT_EQ(seen, std::vector<int>(expected.begin() + 1, expected.end()));
        EXPECT_EQ(Opacity(), expected.back());
        EXPECT_EQ(queuedRanAt, std::vector<bool>(seen.size(), false));
        RunUntilIdle();
        EXPECT_TRUE(queuedRan);
    }
}

// What each step leaves where: fade out reveals the lower picture and loads
// the next into the upper window; fade in covers it and loads the next below.
TEST_F(FullScreenSlides, StepsAlternateBetweenTheTwoWindows) {
    ChooseFolder(MakeNumberedFolder("three", 3));
    Start();
    const TGraphic* first = Lower();
    Step();
    EXPECT_EQ(Opacity(), 0);
    EXPECT_TRUE(FadeInNext);
    EXPECT_EQ(Lower(), first);  // now seen
    ASSERT_NE(Upper(), nullptr);
    const TGraphic* second = Upper();
    Step();
    EXPECT_EQ(Opacity(), 255);
    EXPECT_FALSE(FadeInNext);
    EXPECT_EQ(Upper(), second);  // now seen, covering the next one below
    EXPECT_NE(Lower(), first);
    EXPECT_TRUE(Form9->Timer1->Enabled());
}

// The picture that the next fade reveals is decoded while it is out of sight,
// also in the see-through upper window, which the screen may not paint: the
// reveal is then only the change of opacity.
TEST_F(FullScreenSlides, TheNextPictureIsDecodedBeforeItsReveal) {
    ChooseFolder(MakeFolder("big", {{"a.jpg", 320, 240}, {"b.jpg", 320, 240}}));
    Start();
    RunUntilIdle();
    ASSERT_NE(Lower(), nullptr);
    EXPECT_FALSE(Lower()->NeedsPreparing());
    Step();  // fade out: the upper window is see-through and takes the next picture
    ASSERT_EQ(Opacity(), 0);
    ASSERT_NE(Upper(), nullptr);
    RunUntilIdle();
    EXPECT_FALSE(Upper()->NeedsPreparing());
    Step();  // fade in: the lower window, now covered, takes the next one
    RunUntilIdle();
    EXPECT_FALSE(Lower()->NeedsPreparing());
    EXPECT_TRUE(modal_.Boxes.empty());
}

// Each load takes the full-size, accurate decode, whatever the main window's zoom and grey.
TEST_F(FullScreenSlides, PicturesAreDecodedAtFullSizeInColour) {
    ChooseFolder(MakeFolder("big", {{"a.jpg", 320, 240}, {"b.jpg", 320, 240}}));
    Form1->TrackBar1->SetPosition(3);
    Form1->CheckBox3->SetChecked(true);
    Start();
    Step();
    for (TGraphic* graphic : {Upper(), Lower()}) {
        auto* jpeg = dynamic_cast<TJPEGImage*>(graphic);
        ASSERT_NE(jpeg, nullptr);
        EXPECT_EQ(jpeg->Scale(), jsFullSize);
        EXPECT_EQ(jpeg->PixelFormat(), jf24Bit);
        EXPECT_FALSE(jpeg->Grayscale());
        EXPECT_EQ(jpeg->Performance(), jpBestQuality);
        EXPECT_FALSE(jpeg->ProgressiveDisplay());
        EXPECT_TRUE(jpeg->Smoothing());
        EXPECT_EQ(jpeg->Width(), 320);
    }
    EXPECT_TRUE(Form9->Image1->Stretch());
    EXPECT_TRUE(Form9->Image1->Proportional());
    EXPECT_TRUE(Form9->Image1->Center());
}

// An invalid picture empties its window and the fades still alternate; a
// file gone since the start changes nothing but the pick.
TEST_F(FullScreenSlides, InvalidAndVanishedFilesKeepTheShowGoing) {
    const std::string folder = MakeNumberedFolder("odd", 3);
    MakeRawFile("odd/p002.jpg", "no JPEG at all");
    ChooseFolder(folder);
    Start();
    ASSERT_EQ(Form1->FileListBox1->Items()->Strings(1), "p002.jpg");

    SlideIndex = 1;  // the invalid file, into the upper window
    Step();
    EXPECT_EQ(Opacity(), 0);
    EXPECT_EQ(Upper(), nullptr);
    EXPECT_TRUE(FadeInNext);

    SlideIndex = 1;  // and into the lower one
    Step();
    EXPECT_EQ(Opacity(), 255);
    EXPECT_EQ(Lower(), nullptr);
    EXPECT_FALSE(FadeInNext);
    EXPECT_TRUE(modal_.Boxes.empty());

    Form10->LoadSlide(0);
    const TGraphic* kept = Lower();
    ASSERT_NE(kept, nullptr);
    std::remove((folder + "/p003.jpg").c_str());
    SlideIndex = 2;
    Step();
    EXPECT_EQ(Opacity(), 255);  // no fade
    EXPECT_FALSE(FadeInNext);
    Form10->LoadSlide(2);
    EXPECT_EQ(Lower(), kept);
    EXPECT_TRUE(Form9->Timer1->Enabled());
    EXPECT_TRUE(modal_.Boxes.empty());
}

// A regular file that refuses to be read by anyone, root included.
constexpr const char* WriteOnlyFile = "/proc/sys/vm/drop_caches";

// A file there that cannot be opened reaches the error box; the show then
// stands, on screen, until a click.
TEST_F(FullScreenSlides, AFileThatCannotBeOpenedStopsTheStepWithTheErrorBox) {
    if (access(WriteOnlyFile, F_OK) != 0) GTEST_SKIP() << WriteOnlyFile << " is not there";
    const std::string folder = MakeNumberedFolder("odd", 2);
    ChooseFolder(folder);
    Start();
    const std::string linkPath = folder + "/p002.jpg";
    std::remove(linkPath.c_str());
    ASSERT_EQ(symlink(WriteOnlyFile, linkPath.c_str()), 0);
    SlideIndex = 1;
    Step();
    EXPECT_EQ(modal_.Boxes.size(), 1u);
    EXPECT_FALSE(Form9->Timer1->Enabled());
    EXPECT_TRUE(Form9->Visible());
    Click(Form10->Image1);
    ExpectEnded();
}

// A click ends the show on either window: the upper one while it is seen, the
// lower one while the upper is see-through. Nothing of the main window changed.
TEST_F(FullScreenSlides, AClickOnEitherWindowEndsTheShow) {
    ChooseFolder(MakeNumberedFolder("three", 3));
    Form1->FileListBox1->SetItemIndex(1);
    Form1->CheckBox2->SetChecked(true);

    Start();
    Click(Form9->Image1);  // before any picture was seen
    ExpectEnded();

    Start();
    Step();
    ASSERT_EQ(Opacity(), 0);
    Click(Form10->Image1);
    ExpectEnded();
    EXPECT_EQ(Form1->FileListBox1->ItemIndex(), 1);

    // A second show starts opaque and black, whatever the first ended in.
    Start();
    EXPECT_EQ(Opacity(), 255);
    EXPECT_EQ(Upper(), nullptr);
    EXPECT_FALSE(FadeInNext);
    // The window manager's close key ends it as a click does.
    Form10->Close();
    ExpectEnded();
}

// The main window's own show and the application's activation leave this show alone.
TEST_F(FullScreenSlides, TheInWindowShowAndActivationLeaveItAlone) {
    ChooseFolder(MakeNumberedFolder("three", 3));
    Form1->SpeedButton1->SetDown(true);
    Form1->SpeedButton1Click(Form1->SpeedButton1);
    ASSERT_TRUE(Form1->Timer1->Enabled());
    emit qApp->applicationStateChanged(Qt::ApplicationActive);
    Start();
    EXPECT_TRUE(Form1->Timer1->Enabled());  // the main window's show goes on behind
    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_FALSE(Form1->Timer1->Enabled());
    EXPECT_TRUE(Form9->Timer1->Enabled());
    Form1->ApplicationOnMinimize(Application);
    EXPECT_TRUE(Form9->Timer1->Enabled());
    emit qApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_TRUE(Running());
    Click(Form9->Image1);
    ExpectEnded();
}

// The timer itself drives the steps, one interval after the end of the last.
TEST_F(FullScreenSlides, TheTimerRunsStepAfterStep) {
    ChooseFolder(MakeNumberedFolder("three", 3));
    Form1->SpinEdit1->SetValue(0);
    Start();
    int fadeIns = 0;
    for (int i = 0; i < 200 && fadeIns < 2; ++i) {
        const bool before = FadeInNext;
        RunUntilIdle();
        if (before && !FadeInNext) ++fadeIns;
    }
    EXPECT_EQ(fadeIns, 2);
    EXPECT_TRUE(Running());
    Click(Form9->Image1);
    ExpectEnded();
}

}  // namespace
