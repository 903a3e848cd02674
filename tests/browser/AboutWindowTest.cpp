// The About window: its opening from the main window, the walking figure's
// timer rules, the day and night frames, and the windows it disables.

#include <QRegion>
#include <QWidget>
#include <cstdint>

#include "browser/Unit8.h"
#include "browser/forms/Form8.h"
#include "platform/app/TTimer.h"
#include "platform/controls/TButton.h"
#include "platform/controls/TImage.h"
#include "platform/controls/TLabel.h"
#include "platform/graphics/TBitmap.h"
#include "tests/browser/MainWindowFixture.h"

namespace {

// Each test gets its own Form8 beside the main window, and the timer's clock reads now_, which
// moves only when a test assigns it. Open, Tick and Click call the event handlers directly, so a
// tick needs no real waiting and can be given even while the timer is stopped.
class AboutWindow : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        Application->CreateForm(Form8);
        ASSERT_NE(Form8, nullptr);
        // The lambda holds this fixture's address, so TearDown has to take the clock away before
        // the fixture is gone.
        TTimer::SetClock([this] { return now_; });
    }

    void TearDown() override {
        TTimer::SetClock(nullptr);
        delete Form8;
        MainWindowFixture::TearDown();
    }

    void Open() { Form1->About1Click(Form1->About1); }
    void Tick() { Form8->Timer1Timer(Form8->Timer1); }
    void Click() { Form8->Image1Click(Form8->Image1); }
    int SpriteLeft() const { return Form8->Image1->Left(); }
    // The figure shows the picture of the given hidden frame image.
    static bool Shows(TImage* frame) {
        // dynamic_cast gives null for an empty picture as well as for a graphic of another type,
        // so a figure without a picture counts as not showing the frame.
        auto* shown = dynamic_cast<TBitmap*>(Form8->Image1->Picture()->Graphic());
        auto* wanted = dynamic_cast<TBitmap*>(frame->Picture()->Graphic());
        if (shown == nullptr || wanted == nullptr || shown->Width() != wanted->Width())
            return false;
        for (int y = 0; y < wanted->Height(); ++y)
            for (int x = 0; x < wanted->Width(); ++x)
                if (shown->PixelColor(x, y) != wanted->PixelColor(x, y)) return false;
        return true;
    }

    std::int64_t now_ = 0;
};

TEST_F(AboutWindow, FramesAndLogoAreBuiltInPicturesOnBlack) {
    struct Frame {
        TImage* image;
        int width, height;
    };
    for (const Frame& f : {Frame{Form8->Image2, 305, 80}, Frame{Form8->Image3, 100, 60},
                           Frame{Form8->Image4, 100, 60}, Frame{Form8->Image5, 100, 60},
                           Frame{Form8->Image6, 100, 60}}) {
        auto* bitmap = dynamic_cast<TBitmap*>(f.image->Picture()->Graphic());
        ASSERT_NE(bitmap, nullptr) << f.image->Name();
        EXPECT_EQ(bitmap->PixelFormat(), pf24bit);
        EXPECT_EQ(bitmap->Width(), f.width);
        EXPECT_EQ(bitmap->Height(), f.height);
        EXPECT_EQ(bitmap->PixelColor(0, f.height - 1), clBlack) << f.image->Name();
        int drawn = 0;
        for (int y = 0; y < f.height; ++y)
            for (int x = 0; x < f.width; ++x) drawn += bitmap->PixelColor(x, y) != clBlack;
        // More than a tenth of the area must be drawn, which a blank picture fails: over 2440
        // pixels at 305 by 80, over 600 at 100 by 60.
        EXPECT_GT(drawn, f.width * f.height / 10) << f.image->Name();
    }
    for (TImage* hidden : {Form8->Image3, Form8->Image4, Form8->Image5, Form8->Image6})
        EXPECT_FALSE(hidden->Visible());
    EXPECT_TRUE(Form8->TransparentColor());
    EXPECT_EQ(Form8->TransparentColorValue(), clBlack);
    EXPECT_EQ(Form8->Color(), clBlack);
}

TEST_F(AboutWindow, BeforeTheFirstShowingTheHiddenFigureCreepsOnePixelASecond) {
    EXPECT_TRUE(Form8->Timer1->Enabled());
    EXPECT_EQ(Form8->Timer1->Interval(), 1000);
    EXPECT_EQ(SpriteLeft(), Form8Design::SpriteStartLeft);
    EXPECT_EQ(Form8->Image1->Picture()->Graphic(), nullptr);
    Tick();
    EXPECT_EQ(SpriteLeft(), Form8Design::SpriteStartLeft + 1);
}

TEST_F(AboutWindow, OpeningDisablesBothWindowsUntilTheWindowCloses) {
    Open();
    EXPECT_TRUE(Form8->Visible());
    EXPECT_EQ(Form8->Caption(), "");
    EXPECT_EQ(Form8->Label1->Caption(), "  Lumirel  Version 1.9.6");
    EXPECT_FALSE(Form8->Label2->Caption().empty());
    EXPECT_FALSE(Form1->Enabled());
    EXPECT_FALSE(Form7->Enabled());  // also while the histogram window is closed
    EXPECT_EQ(Form8->ClientWidth(), Form8Design::ClientWidth);
    EXPECT_EQ(Form8->ClientHeight(), Form8Design::ClientHeight);
    // Walking, from one pixel further on, with the day frame and no edition label.
    EXPECT_EQ(SpriteLeft(), Form8Design::SpriteStartLeft + 1);
    EXPECT_EQ(Form8->Timer1->Interval(), 10);
    EXPECT_TRUE(Form8->Timer1->Enabled());
    EXPECT_TRUE(Shows(Form8->Image3));
    EXPECT_FALSE(Form8->Label4->Visible());

    Form8->Button1Click(Form8->Button1);
    EXPECT_FALSE(Form8->Visible());
    EXPECT_FALSE(Form8->Timer1->Enabled());
    EXPECT_TRUE(Form1->Enabled());
    EXPECT_TRUE(Form7->Enabled());
}

TEST_F(AboutWindow, TheFigureLeavesAtTheRightEdgeAndComesInFromTheLeft) {
    Open();
    // From 339 the steps are 340, -100, -99. The wrap happens on the tick that finds the figure at
    // 340, not on the one that brings it there. At -100, one frame width left of the window, the
    // figure is still wholly out of sight.
    Form8->Image1->SetLeft(339);
    Tick();
    EXPECT_EQ(SpriteLeft(), 340);
    Tick();
    EXPECT_EQ(SpriteLeft(), -100);
    Tick();
    EXPECT_EQ(SpriteLeft(), -99);
}

TEST_F(AboutWindow, AClickDuringAPoseRestartsItsSevenHundredMilliseconds) {
    Open();
    const int left = SpriteLeft();
    now_ = 1000;
    Click();
    EXPECT_TRUE(ClickPause);
    EXPECT_EQ(Form8->Timer1->Interval(), 700);
    EXPECT_EQ(Form8->Timer1->CountStart(), 1000);
    EXPECT_TRUE(Shows(Form8->Image4));
    // The second click comes 500 ms into the pose. Counting starts again at 1500, so the pose is
    // due to end at 2200 and not at 1700.
    now_ = 1500;
    Click();
    EXPECT_EQ(Form8->Timer1->CountStart(), 1500);
    EXPECT_EQ(Form8->Timer1->Interval(), 700);

    // The end of the pose only changes the picture back; the next tick moves.
    Tick();
    EXPECT_FALSE(ClickPause);
    EXPECT_EQ(Form8->Timer1->Interval(), 10);
    EXPECT_TRUE(Shows(Form8->Image3));
    EXPECT_EQ(SpriteLeft(), left);
    Tick();
    EXPECT_EQ(SpriteLeft(), left + 1);
}

TEST_F(AboutWindow, ClosingDuringAPoseAndShowingAgainWalksOnFromWhereItStopped) {
    Open();
    Form8->Image1->SetLeft(200);
    // The click starts a pose without moving the figure, and the button then stops the timer with
    // ClickPause still set. Timer off and ClickPause true is the state in which the next click is
    // ignored.
    Click();
    Form8->Button1Click(Form8->Button1);
    EXPECT_FALSE(Form8->Timer1->Enabled());
    EXPECT_TRUE(ClickPause);
    // Stopped during a pose: a click does nothing.
    Click();
    EXPECT_FALSE(Form8->Timer1->Enabled());

    Open();
    // Opening has to clear the leftover ClickPause itself, as no tick came to end the pose. It
    // also takes one step at once, from 200 to 201.
    EXPECT_FALSE(ClickPause);
    EXPECT_TRUE(Shows(Form8->Image3));
    EXPECT_EQ(SpriteLeft(), 201);
    EXPECT_EQ(Form8->Timer1->Interval(), 10);
    EXPECT_TRUE(Form8->Timer1->Enabled());
}

TEST_F(AboutWindow, AClickWhileStoppedAfterAWalkStartsTheWalk) {
    Open();
    Form8->Button1Click(Form8->Button1);
    const int left = SpriteLeft();
    // ClickPause is false this time, so the click is not ignored. It starts no pose either: it
    // sets the walking interval of 10 and moves the figure one pixel at once.
    Click();
    EXPECT_TRUE(Form8->Timer1->Enabled());
    EXPECT_EQ(Form8->Timer1->Interval(), 10);
    EXPECT_EQ(SpriteLeft(), left + 1);
}

TEST_F(AboutWindow, ANightStartShowsTheNightFramesAndTheEditionLabel) {
    // The flag takes effect at opening, not when Form8 is created: the second Open below brings
    // the day frame and hides the label on the same window.
    StartedAtNight = true;
    Open();
    EXPECT_TRUE(Form8->Label4->Visible());
    EXPECT_EQ(Form8->Label4->Caption(), "Emberline Version");
    EXPECT_TRUE(Shows(Form8->Image5));
    Click();
    EXPECT_TRUE(Shows(Form8->Image6));
    Tick();
    EXPECT_TRUE(Shows(Form8->Image5));
    Form8->Close();  // any closing enables the windows again
    EXPECT_TRUE(Form1->Enabled());
    EXPECT_TRUE(Form7->Enabled());
    EXPECT_TRUE(Form8->Timer1->Enabled());  // only the button stops the timer

    StartedAtNight = false;
    Open();
    EXPECT_FALSE(Form8->Label4->Visible());
    EXPECT_TRUE(Shows(Form8->Image3));
}

TEST_F(AboutWindow, BlackPartsOfTheWindowAreSeeThrough) {
    Open();
    RunUntilIdle();
    const QRegion shape = Form8->Widget()->mask();
    // The close button and the logo's letters are kept; the black around them goes.
    EXPECT_TRUE(shape.contains(QPoint(296, 200)));
    // In Qt an empty region means that the widget has no mask, and it contains no point. These two
    // checks alone would therefore also pass on a window without a shape; the kept point above and
    // the isEmpty check below rule that out.
    EXPECT_FALSE(shape.contains(QPoint(2, 2)));
    EXPECT_FALSE(shape.contains(QPoint(330, 150)));
    EXPECT_FALSE(shape.isEmpty());
}

}  // namespace
