#include <gtest/gtest.h>

#include "browser/Unit1Guide.h"

namespace {

using namespace RangeGuide;

TEST(RangeGuide, BoxForPictureShapes) {
    struct Case {
        int w, h, top, width, height;
    } cases[] = {
        {1600 / 8, 1200 / 8, 1, 50, 38},  // 4:3
        {1920 / 8, 1080 / 8, 3, 60, 34},  // 16:9: 67 first, then scaled to 60
        {500, 500, 1, 38, 38},            // square
        {60, 38, 1, 60, 38},              // exactly 60
        {2281, 1, 20, 60, 0},             // far wider than high: no height left
        {1, 39, 1, 0, 38},                // far higher than wide: no width left
        {0, 0, 1, 0, 38},                 // a picture without size
    };
    for (const auto& c : cases) {
        const Box box = GuideBox(c.w, c.h);
        EXPECT_EQ(box.Top, c.top) << c.w << "x" << c.h;
        EXPECT_EQ(box.Width, c.width) << c.w << "x" << c.h;
        EXPECT_EQ(box.Height, c.height) << c.w << "x" << c.h;
    }
}

TEST(RangeGuide, FrameInFitModeIsWholeBoxLessMargin) {
    ViewState view{false, 300, 200, 800, 600, 1600, 1200};
    EXPECT_EQ(GuideFrame(view, 50, 38), (Rect{1, 1, 49, 37}));
}

TEST(RangeGuide, FrameAtCorners) {
    // 1600 x 1200 zoomed picture, 800 x 600 client, 50 x 38 guide.
    ViewState topLeft{true, 0, 0, 800, 600, 1600, 1200};
    EXPECT_EQ(GuideFrame(topLeft, 50, 38), (Rect{1, 1, 25, 19}));
    ViewState farRight{true, 800, 0, 800, 600, 1600, 1200};
    const Rect right = GuideFrame(farRight, 50, 38);
    EXPECT_EQ(right.Left, 25);
    EXPECT_EQ(right.Right, 49);  // clamped to w - 1: last frame column 48
    ViewState bottomRight{true, 800, 600, 800, 600, 1600, 1200};
    EXPECT_EQ(GuideFrame(bottomRight, 50, 38), (Rect{25, 19, 49, 37}));
}

TEST(RangeGuide, FrameOfPictureTooWideOnlySpansBoxHeight) {
    ViewState view{true, 100, 0, 600, 600, 1000, 500};
    const Rect frame = GuideFrame(view, 60, 30);
    EXPECT_EQ(frame.Top, 1);
    EXPECT_EQ(frame.Bottom, 29);
    EXPECT_EQ(frame.Left, 6);
    EXPECT_EQ(frame.Right, 6 + 36);
}

TEST(RangeGuide, PointOnGuideBecomesMiddleOfView) {
    ViewState view{true, 0, 0, 800, 600, 1600, 1200};
    const ScrollTarget t = PositionFromGuide(25, 19, 50, 38, view);
    EXPECT_TRUE(t.MoveX && t.MoveY);
    EXPECT_EQ(t.X, 800 - 400);
    EXPECT_EQ(t.Y, 600 - 300);
    // Outside the box (mouse captured): unclamped here, the scroll box clamps.
    EXPECT_EQ(PositionFromGuide(-10, 0, 50, 38, view).X, -320 - 400);
}

TEST(RangeGuide, BoxWithoutExtentMovesNothing) {
    ViewState view{true, 0, 0, 800, 600, 1600, 1200};
    const ScrollTarget t = PositionFromGuide(10, 10, 0, 38, view);
    EXPECT_FALSE(t.MoveX);
    EXPECT_TRUE(t.MoveY);
}

TEST(RangeGuide, PanThrottleIsHundredthOfSecond) {
    EXPECT_FALSE(PanStepDue(1000, 1000));
    EXPECT_FALSE(PanStepDue(1000, 1010));
    EXPECT_TRUE(PanStepDue(1000, 1011));
    EXPECT_FALSE(PanStepDue(1010, 1000));  // a clock set back counts by its distance
    EXPECT_TRUE(PanStepDue(5000, 1000));
}

}  // namespace
