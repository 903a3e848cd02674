/*
 * Checks the arithmetic that sizes and places a picture: choosing a zoom step, scaling, laying out
 * in the client area, labelling the result and keeping the centre when the zoom changes.
 * LayoutPicture reports each axis separately in Horz and Vert, so a picture can overflow on one
 * and fit on the other. The functions take plain numbers, so no window is needed.
 */
#include <gtest/gtest.h>

#include "browser/Unit1View.h"

namespace {

using namespace PictureView;

// Positions run from -3 to 3 and a value beyond is clamped to the nearer end, so 9 gives step 3.
// Positive steps shrink the picture and negative ones enlarge it.
TEST(ViewLayout, ZoomStepsGiveScaleFactorAndStretch) {
    EXPECT_EQ(ZoomStepAt(2).JpegScale, ScaleQuarter);
    EXPECT_DOUBLE_EQ(ZoomStepAt(2).ZoomFactor, 0.25);
    EXPECT_TRUE(ZoomStepAt(-1).Stretch);
    EXPECT_FALSE(ZoomStepAt(0).Stretch);
    EXPECT_EQ(ZoomStepAt(9).Position, 3);
    EXPECT_EQ(ZoomStepAt(-9).Position, -3);
}

// The two calls share the work: at position 2 ScaledExtent already turns 2048 into 512, and
// ZoomedExtent must not apply the factor 0.25 a second time. At -1 the result is doubled to 4096.
TEST(ViewLayout, ZoomedSizeOf2048x1536) {
    struct Case {
        int position, width, height;
    } cases[] = {{2, 512, 384}, {-1, 4096, 3072}, {3, 256, 192}, {0, 2048, 1536}, {-3, 8192, 6144}};
    for (const auto& c : cases) {
        const ZoomStep& step = ZoomStepAt(c.position);
        EXPECT_EQ(ZoomedExtent(ScaledExtent(2048, step.JpegScale), step), c.width) << c.position;
        EXPECT_EQ(ZoomedExtent(ScaledExtent(1536, step.JpegScale), step), c.height) << c.position;
    }
    // 1001 / 8 = 125.125, and a started pixel counts as a whole one.
    EXPECT_EQ(ScaledExtent(1001, ScaleEighth), 126);  // rounded up
}

struct LayoutCase {
    const char* name;
    int clientW, clientH, pictureW, pictureH;
    bool scrollChecked;
    bool tooWide, tooTall, scrollMode;
    int left, top, width, height, rangeH, rangeV;
};

// googletest finds this by argument-dependent lookup and prints the row's name instead of its raw
// bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class LayoutTable : public testing::TestWithParam<LayoutCase> {};

// A fitting picture is centred by halving the spare space, dropping the fraction and stepping back
// one pixel: (801 - 400) / 2 - 1 = 199. Equal sizes therefore give -1. In scroll mode a fitting
// axis takes the client extent but keeps the picture size as its range, 600 against 500.
TEST_P(LayoutTable, PlacesImage1) {
    const LayoutCase& c = GetParam();
    const Layout l = LayoutPicture(c.clientW, c.clientH, c.pictureW, c.pictureH, c.scrollChecked);
    EXPECT_EQ(l.TooWide, c.tooWide);
    EXPECT_EQ(l.TooTall, c.tooTall);
    EXPECT_EQ(l.ScrollMode, c.scrollMode);
    EXPECT_EQ(l.Horz.ImagePos, c.left);
    EXPECT_EQ(l.Vert.ImagePos, c.top);
    EXPECT_EQ(l.Horz.ImageExtent, c.width);
    EXPECT_EQ(l.Vert.ImageExtent, c.height);
    EXPECT_EQ(l.Horz.Range, c.rangeH);
    EXPECT_EQ(l.Vert.Range, c.rangeV);
}

INSTANTIATE_TEST_SUITE_P(
    ScrollAndFit, LayoutTable,
    testing::Values(
        // name, client, picture, scroll box; too wide, too tall, scroll; left, top, w, h, ranges
        LayoutCase{"FitShrunkBoth", 800, 600, 1600, 1200, false, true, true, false, 0, 0, 800, 600,
                   0, 0},
        LayoutCase{"FitTooWideOnly", 600, 600, 1000, 500, false, true, false, false, 0, 49, 600,
                   500, 0, 0},
        LayoutCase{"FitSmall", 800, 600, 400, 300, false, false, false, false, 199, 149, 400, 300,
                   0, 0},
        LayoutCase{"ExactlyClientSize", 800, 600, 800, 600, true, false, false, false, -1, -1, 800,
                   600, 0, 0},
        LayoutCase{"ScrollFitsStaysFit", 800, 600, 400, 300, true, false, false, false, 199, 149,
                   400, 300, 0, 0},
        LayoutCase{"ScrollTooWideOnly", 600, 600, 1000, 500, true, true, false, true, 0, -1, 1000,
                   600, 1000, 500},
        LayoutCase{"ScrollBoth", 800, 600, 1600, 1200, true, true, true, true, 0, 0, 1600, 1200,
                   1600, 1200},
        LayoutCase{"OddRemainderDropped", 801, 601, 400, 300, false, false, false, false, 199, 149,
                   400, 300, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ViewLayout, FitModeResetsCentreScrollModeOnlyOnFittingAxis) {
    const Layout fit = LayoutPicture(800, 600, 1600, 1200, false);
    EXPECT_TRUE(fit.Horz.CentreReset && fit.Vert.CentreReset);
    const Layout wide = LayoutPicture(600, 600, 1000, 500, true);
    // The flags differ by axis within one layout: the 1000 wide side overflows 600 and gets
    // ResetPosition, while the 500 high side fits and gets CentreReset.
    EXPECT_FALSE(wide.Horz.CentreReset);
    EXPECT_TRUE(wide.Horz.ResetPosition);
    EXPECT_TRUE(wide.Vert.CentreReset);
    EXPECT_FALSE(wide.Vert.ResetPosition);
}

struct LabelCase {
    const char* name;
    int pictureW, pictureH, imageW, imageH;
    double zoom;
    const char* mark;
    TColor colour;
    const char* percent;
};

void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.name; }

class SizeAndZoomTable : public testing::TestWithParam<LabelCase> {};

// The axis shrunk the most decides: 1000 x 500 shown at 600 x 500 gives 60 % although the height
// is full. An image larger than its picture on one axis, or a picture of size 0, gets no mark and
// shows the zoom factor alone.
TEST_P(SizeAndZoomTable, MarkColourAndPercent) {
    const LabelCase& c = GetParam();
    const SizeAndZoom s = DescribeSizeAndZoom(c.pictureW, c.pictureH, c.imageW, c.imageH, c.zoom);
    EXPECT_EQ(s.Mark, c.mark);
    // Rows without a mark hold 0 only as a filler colour, so it is not compared.
    if (*c.mark != '\0') {
        EXPECT_EQ(s.MarkColour, c.colour);
    }
    EXPECT_EQ(s.MarkColourSet, *c.mark != '\0');
    EXPECT_EQ(s.Percent, c.percent);
}

INSTANTIATE_TEST_SUITE_P(
    Labels, SizeAndZoomTable,
    testing::Values(
        LabelCase{"HalfIsRed", 1600, 1200, 800, 600, 1.0, "■", MarkRed, "50 %"},
        LabelCase{"SixTenthsIsYellow", 1000, 500, 600, 500, 1.0, "■", MarkYellow, "60 %"},
        LabelCase{"TwoThirdsIsYellow", 600, 600, 400, 600, 1.0, "■", MarkYellow, "67 %"},
        LabelCase{"EightTenthsIsLime", 1000, 500, 800, 500, 1.0, "■", MarkLime, "80 %"},
        LabelCase{"EighthTiesToEven", 256, 192, 256, 192, 0.125, "", 0, "12 %"},
        LabelCase{"Quarter", 512, 384, 512, 384, 0.25, "", 0, "25 %"},
        LabelCase{"Fourfold", 8192, 6144, 8192, 6144, 4.0, "", 0, "400 %"},
        LabelCase{"ScrollAxisWiderThanPicture", 1000, 500, 1000, 600, 0.5, "", 0, "50 %"},
        LabelCase{"NoSizeReported", 0, 0, 0, 0, 0.25, "", 0, "25 %"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ViewLayout, SizeLabelText) {
    EXPECT_EQ(DescribeSizeAndZoom(512, 384, 512, 384, 0.25).Size, "ｻｲｽﾞ : 512×384");
}

// A tie goes to the even neighbour, which is why zoom 0.125 is labelled 12 % and not 13 %.
TEST(ViewLayout, RoundingTiesToEven) {
    EXPECT_EQ(RoundHalfEven(12.5), 12);
    EXPECT_EQ(RoundHalfEven(13.5), 14);
    EXPECT_EQ(RoundHalfEven(37.5), 38);
    EXPECT_EQ(RoundHalfEven(62.4999), 62);
}

// The centre is the middle of the visible part as a fraction of the range: (400 + 800 / 2) / 1600
// = 0.5. A range of 0 has no such quotient and yields 0.5. In the last call 300 / 500 = 0.6.
TEST(ViewLayout, SavedCentreOfAxis) {
    EXPECT_DOUBLE_EQ(SavedCentre(0, 800, 0), 0.5);
    EXPECT_DOUBLE_EQ(SavedCentre(400, 800, 1600), 0.5);
    EXPECT_DOUBLE_EQ(SavedCentre(0, 801, 1602), 0.25);  // the half is not truncated
    // Scroll mode on an axis where the picture fits: the range is smaller than the client.
    EXPECT_GT(SavedCentre(0, 600, 500), 0.5);
}

TEST(ViewLayout, CentreKeptAcrossZoomChange) {
    // 1600 wide picture in an 800 client, scrolled to 200: centre at 600 of 1600.
    const double centre = SavedCentre(200, 800, 1600);
    // CentredPosition reverses the fraction at the new size: 3200 * 0.375 - 800 / 2 = 800.
    EXPECT_DOUBLE_EQ(centre, 0.375);
    // Zoomed to 3200: the same point, 1200, comes to the middle.
    EXPECT_EQ(CentredPosition(3200, centre, 800), 800);
    // Truncation toward zero, also for negative results (the scroll box clamps them).
    EXPECT_EQ(CentredPosition(100, 0.5, 301), -100);
}

}  // namespace
