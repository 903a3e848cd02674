#include <gtest/gtest.h>

#include "platform/controls/ImageDrawRect.h"

namespace {

struct DrawCase {
    const char* Name;
    int ControlWidth, ControlHeight, PictureWidth, PictureHeight;
    bool Stretch, Proportional, Center;
    TRect Want;
};

class ImageDrawRectTest : public testing::TestWithParam<DrawCase> {};

TEST_P(ImageDrawRectTest, FollowsTheDrawingRule) {
    const DrawCase& c = GetParam();
    EXPECT_EQ(ImageDrawRect(c.ControlWidth, c.ControlHeight, c.PictureWidth, c.PictureHeight,
                            c.Stretch, c.Proportional, c.Center),
              c.Want)
        << c.Name;
}

// Rows: control size, picture size, stretch / proportional / centre, drawn rectangle.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImageDrawRectTest,
    testing::Values(
        // The single view: proportional and centred, stretch only when zoomed in.
        DrawCase{"fit shrinks to the control", 800, 600, 1600, 1200, false, true, true,
                 Rect(0, 0, 800, 600)},
        DrawCase{"too wide only", 600, 500, 1000, 500, false, true, true, Rect(0, 100, 600, 400)},
        DrawCase{"smaller keeps its size, centred", 300, 200, 100, 50, false, true, true,
                 Rect(100, 75, 200, 125)},
        DrawCase{"exactly the control", 300, 200, 300, 200, false, true, true,
                 Rect(0, 0, 300, 200)},
        DrawCase{"zoomed in: stretched to the control", 800, 600, 200, 150, true, true, true,
                 Rect(0, 0, 800, 600)},
        DrawCase{"wide, then too high", 100, 50, 400, 300, false, true, true, Rect(17, 0, 83, 50)},
        DrawCase{"high, then too wide", 50, 100, 300, 400, false, true, true, Rect(0, 17, 50, 83)},
        DrawCase{"square takes the height", 200, 100, 300, 300, false, true, true,
                 Rect(50, 0, 150, 100)},
        DrawCase{"truncated height", 100, 100, 3, 1, true, true, true, Rect(0, 33, 100, 66)},
        // Thumbnail tiles: stretched, proportional and centred in their cell.
        DrawCase{"tile 256 x 192 in a 160 cell", 160, 160, 256, 192, true, true, true,
                 Rect(0, 20, 160, 140)},
        DrawCase{"tile 8 x 256 in a 100 cell", 100, 100, 8, 256, true, true, true,
                 Rect(48, 0, 51, 100)},
        DrawCase{"tile enlarged into a 256 cell", 256, 256, 200, 150, true, true, true,
                 Rect(0, 32, 256, 224)},
        // Stretch without proportional fills the control (the histogram pictures).
        DrawCase{"stretch fills", 516, 404, 258, 202, true, false, false, Rect(0, 0, 516, 404)},
        // Neither: own size, from the top-left, or centred with negative offsets.
        DrawCase{"own size at the corner", 200, 100, 400, 300, false, false, false,
                 Rect(0, 0, 400, 300)},
        DrawCase{"own size centred", 200, 100, 400, 300, false, false, true,
                 Rect(-100, -100, 300, 200)},
        DrawCase{"proportional without centre", 100, 100, 400, 200, false, true, false,
                 Rect(0, 0, 100, 50)},
        DrawCase{"empty picture", 100, 100, 0, 0, false, true, true, Rect(50, 50, 50, 50)}));

}  // namespace
