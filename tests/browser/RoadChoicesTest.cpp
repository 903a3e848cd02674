/*
 * Checks the small decision functions behind stepping through pictures, which take plain values
 * and return the choice without touching a window. Indexes are zero-based, with -1 shown as
 * position 0. An empty optional means that no step is taken.
 */
#include <gtest/gtest.h>

#include "browser/Unit1Road.h"

namespace {

using namespace PictureRoad;

TEST(RoadChoices, PositionText) {
    EXPECT_EQ(PositionText(2, 120), "3 / 120");
    EXPECT_EQ(PositionText(-1, 120), "0 / 120");
    EXPECT_EQ(PositionText(0, 1), "1 / 1");
}

TEST(RoadChoices, FileNamePart) {
    EXPECT_EQ(FileNamePart("/home/u/Pictures/a.jpg"), "a.jpg");
    EXPECT_EQ(FileNamePart("/home/u/a:b.jpg"), "a:b.jpg");  // a colon is part of a name here
    EXPECT_EQ(FileNamePart(""), "");
}

// The first flag shifts what the other two select: the second gives the zoom slider, or a file
// step once the first is set; the third gives a file step, or thumbnail scrolling.
TEST(RoadChoices, WheelTargets) {
    EXPECT_EQ(WheelTargetFor(false, true, false), WheelTarget::ZoomSlider);
    EXPECT_EQ(WheelTargetFor(false, false, true), WheelTarget::FileStep);
    EXPECT_EQ(WheelTargetFor(true, true, false), WheelTarget::FileStep);
    EXPECT_EQ(WheelTargetFor(true, false, true), WheelTarget::ThumbnailScroll);
    EXPECT_EQ(SliderStep(-120), 1);
    EXPECT_EQ(SliderStep(120), -1);
}

TEST(RoadChoices, RectangleIncludesBothLimits) {
    const ScreenRect r{10, 20, 110, 50};
    EXPECT_TRUE(r.Contains({10, 20}));
    EXPECT_TRUE(r.Contains({110, 50}));
    EXPECT_FALSE(r.Contains({111, 50}));
    EXPECT_FALSE(r.Contains({10, 19}));
}

// A negative delta goes forward, a positive one back. Repeat wraps at the ends, so 2 of 3 goes to
// 0; with a single file it lands on 0 again. No files or a zero delta give no target.
TEST(RoadChoices, WheelFileSteps) {
    struct Case {
        int index, count, delta;
        bool repeat;
        std::optional<int> target;
    } cases[] = {
        {0, 3, -120, false, 1},  {2, 3, -120, false, {}}, {2, 3, -120, true, 0},
        {1, 3, 120, false, 0},   {0, 3, 120, false, {}},  {0, 3, 120, true, 2},
        {-1, 3, -120, false, 0}, {-1, 3, 120, false, {}}, {-1, 3, 120, true, 2},
        {0, 1, -120, true, 0},   {0, 1, -120, false, {}}, {-1, 0, -120, true, {}},
        {1, 3, 0, true, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WheelFileStep(c.index, c.count, c.delta, c.repeat), c.target)
            << c.index << " of " << c.count << " delta " << c.delta << " repeat " << c.repeat;
    }
}

}  // namespace
