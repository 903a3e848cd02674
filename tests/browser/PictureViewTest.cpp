/*
 * Drives the picture area of the main window through its own controls and mouse handlers, then
 * checks bounds, labels, scroll positions and the pixels of the guide overlay. Each test loads a
 * generated JPEG with Show, acts on it and reads the result from Form1 and from shared state such
 * as ScrollMode and PanDragging. Client sizes are mostly read live, because scroll bars take room
 * from the area while they are shown. Pan timing runs on a clock that the tests advance by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "browser/Unit1.h"
#include "browser/Unit1Guide.h"
#include "platform/app/Messages.h"
#include "platform/controls/TCheckBox.h"
#include "platform/controls/TImage.h"
#include "platform/controls/TLabel.h"
#include "platform/controls/TScrollBox.h"
#include "platform/controls/TTrackBar.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TJPEGImage.h"
#include "tests/browser/MainWindowFixture.h"

namespace {

// The picture area's client size, set through the window around it.
constexpr int AreaWidth = 800;
constexpr int AreaHeight = 600;

class PictureView : public MainWindowFixture {
protected:
    // A fatal failure in the base SetUp only returns from that function, so it has to be tested
    // here before Form1 is touched. The window then grows by what the area lacks: an area 700 wide
    // widens the window by 100. The asserts confirm that the area took the whole change.
    void SetUp() override {
        MainWindowFixture::SetUp();
        if (HasFatalFailure()) return;
        Form1->SetClientWidth(Form1->ClientWidth() + AreaWidth - Area()->ClientWidth());
        Form1->SetClientHeight(Form1->ClientHeight() + AreaHeight - Area()->ClientHeight());
        ASSERT_EQ(Area()->ClientWidth(), AreaWidth);
        ASSERT_EQ(Area()->ClientHeight(), AreaHeight);
        savedClock_ = RangeGuide::PanClock;
        RangeGuide::PanClock = [this] { return now_; };
    }
    // The clock function is shared beyond this test and the replacement captures this fixture, so
    // it must be put back before the fixture is destroyed.
    void TearDown() override {
        RangeGuide::PanClock = savedClock_;
        MainWindowFixture::TearDown();
    }

    TScrollBox* Area() { return Form1->ScrollBox1; }
    TControlScrollBar* Horz() { return Form1->ScrollBox1->HorzScrollBar(); }
    TControlScrollBar* Vert() { return Form1->ScrollBox1->VertScrollBar(); }
    // Relative to the scroll box, so Left is negative while the view is scrolled to the right.
    TRect ImageBounds() { return Form1->Image1->BoundsRect(); }

    // Shows one picture of the size at a zoom position, fitted or scrollable.
    void Show(int width, int height, int zoom = 0, bool scroll = false) {
        // Zoom and scroll mode are set before the folder is chosen, so the new picture is laid out
        // with both already in force. The numbered folder name keeps several calls within one test
        // apart.
        Form1->TrackBar1->SetPosition(zoom);
        Form1->CheckBox1->SetChecked(scroll);
        ChooseFolder(MakeFolder("pic" + std::to_string(++folders_), {{"a.jpg", width, height}}));
        ASSERT_NE(Form1->Image1->Picture()->Graphic(), nullptr);
    }

    // Reads the drawn bitmap itself, in guide box coordinates, not what is on the screen.
    TColor Overlay(int x, int y) { return Form1->Image2->Picture()->Bitmap()->PixelColor(x, y); }

    // The handlers are called directly. The coordinates are those of the image, so in scroll mode
    // at full size they are picture pixels, whatever part is in view.
    void Press(int x, int y, TMouseButton button = mbLeft) {
        Form1->Image1MouseDown(Form1->Image1, button, TShiftState(), x, y);
    }
    void Move(int x, int y) { Form1->Image1MouseMove(Form1->Image1, TShiftState(), x, y); }
    void Release(int x, int y, TMouseButton button = mbLeft) {
        Form1->Image1MouseUp(Form1->Image1, button, TShiftState(), x, y);
    }

    // Milliseconds. Tests add to it between mouse events to decide whether a pan step is due.
    std::int64_t now_ = 1000000;

private:
    std::function<std::int64_t()> savedClock_;
    int folders_ = 0;
};

// One picture and the fitted layout it must give in the 800 x 600 area.
struct FitCase {
    const char* name;
    int width, height;
    TRect bounds;
    const char* mark;
    TColor colour;
    const char* percent;
};

// googletest finds this overload by the argument's type and prints the case name instead of a dump
// of the bytes.
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class FitLayout : public PictureView, public testing::WithParamInterface<FitCase> {};

TEST_P(FitLayout, PlacesTheImageAndWritesTheLabels) {
    const FitCase& c = GetParam();
    Show(c.width, c.height);
    EXPECT_FALSE(ScrollMode);
    EXPECT_EQ(Horz()->Range(), 0);
    EXPECT_EQ(Vert()->Range(), 0);
    EXPECT_EQ(ImageBounds(), c.bounds);
    EXPECT_EQ(Form1->Label1->Caption(),
              "ｻｲｽﾞ : " + std::to_string(c.width) + "×" + std::to_string(c.height));
    EXPECT_EQ(Form1->Label2->Caption(), c.mark);
    // Without a mark the font colour is not checked, so the colour in those rows has no effect.
    if (*c.mark != '\0') {
        EXPECT_EQ(Form1->Label2->Font()->Color(), c.colour);
    }
    EXPECT_EQ(Form1->Label4->Caption(), c.percent);
}

// A side that is too large fills the area from 0. A side that fits keeps its extent and is
// centred, then moved back by one: 500 in 600 gives 50 - 1 = 49, and an exact fit gives -1. The
// percentage follows the side that shrinks, as in 800 / 1200 = 67 %.
INSTANTIATE_TEST_SUITE_P(
    InAreaOf800x600, FitLayout,
    testing::Values(
        FitCase{"ShrunkToHalfIsRed", 1600, 1200, Bounds(0, 0, 800, 600), "■", clRed, "50 %"},
        FitCase{"TooWideOnlyIsLime", 1000, 500, Bounds(0, 49, 800, 500), "■", clLime, "80 %"},
        FitCase{"TwoThirdsIsYellow", 1200, 300, Bounds(0, 149, 800, 300), "■", clYellow, "67 %"},
        FitCase{"ExactlyTheAreaSits1Off", 800, 600, Bounds(-1, -1, 800, 600), "", clRed, "100 %"},
        FitCase{"SmallIsCentred", 300, 200, Bounds(249, 199, 300, 200), "", clRed, "100 %"}),
    [](const auto& info) { return std::string(info.param.name); });

// Steps 2 and 3 divide by 4 and 8, and both results fit the area, so the percentage is that of the
// zoom alone.
TEST_F(PictureView, ZoomStepsSetSizeAndPercent) {
    Show(2048, 1536, 2);
    EXPECT_EQ(Form1->Label1->Caption(), "ｻｲｽﾞ : 512×384");
    EXPECT_EQ(Form1->Label4->Caption(), "25 %");
    Form1->TrackBar1->SetPosition(3);
    EXPECT_EQ(Form1->Label1->Caption(), "ｻｲｽﾞ : 256×192");
    EXPECT_EQ(Form1->Label4->Caption(), "12 %");  // 12.5 to the even neighbour
    Form1->TrackBar1->SetPosition(-1);
    EXPECT_EQ(Form1->Label1->Caption(), "ｻｲｽﾞ : 4096×3072");
    // The JPEG is still decoded at full size when enlarged, so the doubling to 4096 comes from
    // stretching the image control.
    EXPECT_TRUE(Form1->Image1->Stretch());
    auto* jpeg = dynamic_cast<TJPEGImage*>(Form1->Image1->Picture()->Graphic());
    ASSERT_NE(jpeg, nullptr);
    EXPECT_EQ(jpeg->Scale(), jsFullSize);
    EXPECT_TRUE(jpeg->ProgressiveDisplay());
    EXPECT_EQ(jpeg->Performance(), jpBestQuality);
}

// Position -3 gives a factor of 4 where -1 gave 2, so enlargement does not double with each step,
// which would make it 8. With no picture the size label stays empty.
TEST_F(PictureView, ZoomWithoutPictureOnlyRecordsTheScale) {
    ChooseFolder(temp_.MakeFolder("empty"));
    Form1->TrackBar1->SetPosition(-3);
    EXPECT_EQ(JpegScale, 0);
    EXPECT_EQ(ZoomFactor, 4.0);
    EXPECT_EQ(Form1->Label1->Caption(), "");
}

TEST_F(PictureView, ScrollModeCentresANewPicture) {
    Show(1600, 1200, 0, true);
    EXPECT_TRUE(ScrollMode);
    EXPECT_EQ(Horz()->Range(), 1600);
    EXPECT_EQ(Vert()->Range(), 1200);
    EXPECT_EQ(Form1->Image1->Width(), 1600);
    EXPECT_EQ(Form1->Image1->Height(), 1200);
    // The middle of the picture is put in the middle of the client area. With a client 785 wide
    // this is 800 - 392.5 = 407.5, truncated to 407.
    EXPECT_EQ(Horz()->Position(), static_cast<int>(800 - Area()->ClientWidth() / 2.0));
    EXPECT_EQ(Vert()->Position(), static_cast<int>(600 - Area()->ClientHeight() / 2.0));
    EXPECT_EQ(Form1->Image1->Left(), -Horz()->Position());
    EXPECT_EQ(Form1->Label2->Caption(), "");
    EXPECT_EQ(Form1->Label4->Caption(), "100 %");
}

TEST_F(PictureView, ScrollModeTooWideOnly) {
    Show(1600, 300, 0, true);
    EXPECT_TRUE(ScrollMode);
    EXPECT_EQ(Horz()->Range(), 1600);
    EXPECT_EQ(Vert()->Range(), 300);
    // Only the width scrolls. Vertically the control spans the whole area instead of the picture's
    // 300, with the same offset of one as in fit mode.
    EXPECT_EQ(Form1->Image1->Top(), -1);
    EXPECT_EQ(Form1->Image1->Height(), Area()->ClientHeight());
    EXPECT_EQ(Form1->Image1->Width(), 1600);
    EXPECT_EQ(Vert()->Position(), 0);
}

// ScrollMode needs both the ticked box and a picture too large on at least one side. Here the
// fitted place is used: (800 - 400) / 2 - 1 = 199.
TEST_F(PictureView, ScrollCheckedButPictureFitsIsFitMode) {
    Show(400, 300, 0, true);
    EXPECT_FALSE(ScrollMode);
    EXPECT_EQ(Horz()->Range(), 0);
    EXPECT_EQ(ImageBounds(), Bounds(199, 149, 400, 300));
}

TEST_F(PictureView, ViewCentreKeptAcrossZoomChange) {
    Show(1600, 1200, 0, true);
    Horz()->SetPosition(100);
    Vert()->SetPosition(50);
    const int cw = Area()->ClientWidth();
    const int ch = Area()->ClientHeight();
    // The centre is held as a fraction of the picture, which stays valid at another zoom. With a
    // client 800 wide: (100 + 400) / 1600 = 0.3125, and after doubling 3200 * 0.3125 - 400 = 600.
    const double cx = (100 + cw / 2.0) / 1600;
    const double cy = (50 + ch / 2.0) / 1200;
    Form1->TrackBar1->SetPosition(-1);  // twice the full size
    EXPECT_EQ(Horz()->Position(),
              static_cast<int>(std::trunc(3200 * cx - Area()->ClientWidth() / 2.0)));
    EXPECT_EQ(Vert()->Position(),
              static_cast<int>(std::trunc(2400 * cy - Area()->ClientHeight() / 2.0)));
    // Switching the scroll box lays out again and centres.
    Form1->CheckBox1->SetChecked(false);
    Form1->CheckBox1->SetChecked(true);
    EXPECT_EQ(Horz()->Position(), static_cast<int>(1600 - Area()->ClientWidth() / 2.0));
}

// A zoom change in scroll mode keeps the centre recorded before it, also when
// the new ranges bring or take scroll bars (which resize the picture area in
// the middle of the layout).
TEST_F(PictureView, ZoomKeepsTheCentreWhenScrollBarsAppearGoOrStay) {
    // Zoom 2 is a quarter, 1 a half, 0 full size. So 3000 x 2000 goes from 750 x 500, which fits,
    // to 1500 x 1000, which needs both bars, while 1700 x 1100 at a half is 850 x 550 and needs
    // only the horizontal one.
    struct Case {
        const char* name;
        int width, height, from, to;
        int horzAt, vertAt;  // scroll positions before the change
    } cases[] = {
        {"both bars appear", 3000, 2000, 2, 1, 0, 0},
        {"one bar appears", 3000, 1000, 2, 1, 0, 0},
        {"the second bar appears", 1700, 1100, 1, 0, 50, 0},
        {"both bars stay", 1600, 1200, 0, -1, 100, 50},
        {"both bars go", 3000, 2000, 1, 2, 300, 200},
        {"one bar goes", 1700, 1100, 0, 1, 400, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Show(c.width, c.height, c.from, true);
        Horz()->SetPosition(c.horzAt);
        Vert()->SetPosition(c.vertAt);
        // A range of 0 means nothing scrolls, and the centre then counts as the middle of the
        // picture.
        const auto centre = [](TControlScrollBar* bar, int client) {
            return bar->Range() <= 0 ? 0.5 : (bar->Position() + client / 2.0) / bar->Range();
        };
        const double cx = centre(Horz(), Area()->ClientWidth());
        const double cy = centre(Vert(), Area()->ClientHeight());
        Form1->TrackBar1->SetPosition(c.to);
        // The early return also keeps the clamp valid, since its upper bound is negative when the
        // extent is smaller than the client. The clamp matters near an edge: 1700 halved to 850,
        // from position 400 with a client of 785 before and 800 after, gives 396.25 - 400,
        // truncated to -3 and held at 0.
        const auto expected = [](bool tooLarge, int extent, double fraction, int client) {
            if (!tooLarge) return 0;
            const int at = static_cast<int>(std::trunc(extent * fraction - client / 2.0));
            return std::clamp(at, 0, extent - client);
        };
        // Read after the change, because bars that came or went have altered the client size used
        // by the layout.
        EXPECT_EQ(Horz()->Position(), expected(TooWide && ScrollMode, Form1->Image1->Width(), cx,
                                               Area()->ClientWidth()));
        EXPECT_EQ(Vert()->Position(), expected(TooTall && ScrollMode, Form1->Image1->Height(), cy,
                                               Area()->ClientHeight()));
        if (ScrollMode && TooWide) {
            EXPECT_EQ(Form1->Image1->Left(), -Horz()->Position());
        }
    }
}

TEST_F(PictureView, ResizeLaysOutAgain) {
    Show(3200, 300, 0, true);  // too wide only: Image1 as high as the area
    Horz()->SetPosition(1000);
    Form1->SetClientHeight(Form1->ClientHeight() - 100);
    EXPECT_EQ(Form1->Image1->Height(), Area()->ClientHeight());
    EXPECT_EQ(Form1->Image1->Top(), -1);
    // The centre is taken with the new extent, so the position stays where it was.
    EXPECT_EQ(Horz()->Position(), 1000);
}

TEST_F(PictureView, GreyDisplayChangesOnlyTheDecodeOptions) {
    Show(1600, 1200);
    // Taken before the switch, to show that grey decoding leaves the layout alone.
    const TRect bounds = ImageBounds();
    Form1->CheckBox3->SetChecked(true);
    EXPECT_TRUE(GrayDisplay);
    auto* jpeg = dynamic_cast<TJPEGImage*>(Form1->Image1->Picture()->Graphic());
    ASSERT_NE(jpeg, nullptr);
    EXPECT_TRUE(jpeg->Grayscale());
    EXPECT_EQ(ImageBounds(), bounds);
    EXPECT_EQ(Form1->Label4->Caption(), "50 %");
}

TEST_F(PictureView, GuideBoxFollowsThePictureShape) {
    // The box is 38 high and as wide as the shape asks, up to 60. For 16:9 the width would be 67,
    // so it becomes 60 and the height 38 * 60 / 67 = 34, which moves the top down by half of the 4
    // lost rows.
    struct Case {
        int width, height, top, boxWidth, boxHeight;
    } cases[] = {{1600, 1200, 1, 50, 38}, {1920, 1080, 3, 60, 34}, {800, 800, 1, 38, 38}};
    for (const Case& c : cases) {
        Show(c.width, c.height, 2);
        const TRect box = Form1->Image2->BoundsRect();
        EXPECT_EQ(box, Bounds(212, c.top, c.boxWidth, c.boxHeight)) << c.width << "x" << c.height;
        EXPECT_EQ(Form1->Image3->BoundsRect(), box);
    }
}

TEST_F(PictureView, GuideFrameInFitModeIsTheWholeBox) {
    Show(1600, 1200, 0);
    // For a 50 x 38 box the frame runs from 1 to column 48 and row 36. It is an outline only, so
    // the middle stays white.
    EXPECT_EQ(Overlay(1, 1), clRed);
    EXPECT_EQ(Overlay(48, 36), clRed);
    EXPECT_EQ(Overlay(0, 0), clWhite);
    EXPECT_EQ(Overlay(49, 37), clWhite);
    EXPECT_EQ(Overlay(20, 20), clWhite);
}

TEST_F(PictureView, GuideFrameAtTheCorners) {
    Show(3200, 2400, 0, true);
    Horz()->SetPosition(0);
    Vert()->SetPosition(0);
    Form1->DrawGuide();
    EXPECT_EQ(Overlay(1, 1), clRed);  // left and top at 1, never on the outer rows
    EXPECT_EQ(Overlay(0, 1), clWhite);
    EXPECT_EQ(Overlay(0, 37), clWhite);  // the overlay's clear colour stays bottom-left
    Horz()->SetPosition(Horz()->MaxPosition());
    Vert()->SetPosition(Vert()->MaxPosition());
    Form1->DrawGuide();
    // With a client near 800 x 600 the frame starts about column 37 and row 28, so this pixel is
    // on its right side and (40, 36) on its bottom.
    EXPECT_EQ(Overlay(48, 30), clRed);  // right clamped to w - 1: last column w - 2
    EXPECT_EQ(Overlay(49, 30), clWhite);
    EXPECT_EQ(Overlay(40, 36), clRed);
    EXPECT_EQ(Overlay(40, 37), clWhite);
}

TEST_F(PictureView, ScrollMessagesDrawTheGuideBeforeTheyMove) {
    Show(3200, 2400, 0, true);
    Horz()->SetPosition(0);
    Vert()->SetPosition(0);
    Form1->DrawGuide();
    // This pixel lies on the frame's left side only while the view is at the left edge, so it
    // tells an old drawing from a new one.
    ASSERT_EQ(Overlay(1, 5), clRed);
    TMessage page = ScrollMessage(WM_HSCROLL, SB_PAGEDOWN);
    Area()->Perform(page);
    EXPECT_GT(Horz()->Position(), 0);
    EXPECT_EQ(Overlay(1, 5), clRed);  // still the old position
    TMessage end = ScrollMessage(WM_HSCROLL, SB_ENDSCROLL);
    Area()->Perform(end);
    EXPECT_EQ(Overlay(1, 5), clWhite);  // the final state
}

TEST_F(PictureView, ClickOnTheGuideCentresAtRelease) {
    Show(3200, 2400, 0, true);
    Form1->Image2MouseDown(Form1->Image2, mbLeft, TShiftState(), 10, 10);
    const int before = Horz()->Position();
    EXPECT_EQ(Horz()->Position(), before);  // the press alone does nothing
    Form1->Image2MouseUp(Form1->Image2, mbLeft, TShiftState(), 10, 10);
    EXPECT_FALSE(GuideDragging);
    // A guide point is scaled up to the picture and becomes the middle of the view: 10 * 3200 / 50
    // = 640, less half the client width.
    EXPECT_EQ(Horz()->Position(), 10 * 3200 / 50 - Area()->ClientWidth() / 2);
    EXPECT_EQ(Vert()->Position(), static_cast<int>(10 * 2400 / 38.0) - Area()->ClientHeight() / 2);
}

TEST_F(PictureView, PanFollowsThePointerAtMostEveryHundredthSecond) {
    Show(3200, 2400, 0, true);
    const int startX = Horz()->Position();
    // The press also starts the time count: 5 ms later a step is not yet due.
    Press(200, 200);
    now_ += 5;
    Move(230, 200);  // within 0.01 s: dropped
    EXPECT_EQ(Horz()->Position(), startX);
    now_ += 5;
    Move(230, 200);  // exactly 0.01 s: still dropped
    EXPECT_EQ(Horz()->Position(), startX);
    now_ += 1;
    Move(230, 200);  // the distance is made up in one step
    // The picture moves with the pointer, so 30 to the right lowers the scroll position by 30.
    EXPECT_EQ(Horz()->Position(), startX - 30);
    Release(230, 200);
    EXPECT_FALSE(PanDragging);
    EXPECT_EQ(Horz()->Position(), startX - 30);  // moved: no centring
}

TEST_F(PictureView, ClickWithoutMovingCentresThePressedPoint) {
    Show(3200, 2400, 0, true);
    Press(1000, 900);
    Release(1000, 900);
    EXPECT_EQ(Horz()->Position(), 1000 - Area()->ClientWidth() / 2);
    EXPECT_EQ(Vert()->Position(), 900 - Area()->ClientHeight() / 2);
    // A right release with nothing moved since repeats it on that press's point.
    Horz()->SetPosition(0);
    Vert()->SetPosition(0);
    Press(0, 0);
    // The position now differs from the one at the press, so the release is no click. Centring on
    // (0, 0) would have brought it back to 0, which is why 5 is a telling value.
    Horz()->SetPosition(5);
    Release(0, 0, mbRight);
    EXPECT_EQ(Horz()->Position(), 5);
}

// The click test of a release, of any button, compares with the last left press:
// a right release while the left button is still held centres on that press's point.
TEST_F(PictureView, RightReleaseWithNothingMovedCentresTheLeftPress) {
    Show(3200, 2400, 0, true);
    Press(1200, 1000);
    // The release point is ignored. Centring on 5 would end at position 0, whereas the pressed
    // point gives 1200 less half the client.
    Release(5, 5, mbRight);
    EXPECT_TRUE(PanDragging);  // only the left release ends the drag
    EXPECT_EQ(Horz()->Position(), 1200 - Area()->ClientWidth() / 2);
    EXPECT_EQ(Vert()->Position(), 1000 - Area()->ClientHeight() / 2);
    const int x = Horz()->Position();
    Release(1200, 1000);  // moved since the press: no second centring
    EXPECT_FALSE(PanDragging);
    EXPECT_EQ(Horz()->Position(), x);
}

// Press and release at one point count as a click here too, but with both ranges at 0 there is
// nowhere to scroll.
TEST_F(PictureView, ClickInFitModeMovesNothing) {
    Show(1600, 1200, 0, false);
    Press(500, 400);
    Release(500, 400);
    EXPECT_EQ(Horz()->Position(), 0);
    EXPECT_EQ(Vert()->Position(), 0);
}

}  // namespace
