#include <gtest/gtest.h>

#include "platform/controls/ScrollArithmetic.h"

namespace {

using namespace ScrollArithmetic;

TEST(ScrollArithmetic, PositionIsClampedToRangeLessExtent) {
    struct Case {
        int position, range, extent, expected;
    };
    const Case cases[] = {
        {0, 1000, 400, 0},  {600, 1000, 400, 600}, {601, 1000, 400, 600}, {-5, 1000, 400, 0},
        {300, 400, 400, 0}, {300, 399, 400, 0},  // range within the extent
        {300, 0, 400, 0},   {50, 401, 400, 1},     {7, 1000, 0, 7},       {2000, 1000, 0, 1000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClampPosition(c.position, c.range, c.extent), c.expected)
            << c.position << " in range " << c.range << " over " << c.extent;
}

TEST(ScrollArithmetic, BarsTakeRoomFromEachOther) {
    constexpr int bar = 16;
    struct Case {
        int horizontalRange, verticalRange;
        bool horizontalAllowed, verticalAllowed;
        bool horizontalBar, verticalBar;
        int clientWidth, clientHeight;
    };
    // Inner area 500 x 300.
    const Case cases[] = {
        {0, 0, true, true, false, false, 500, 300},      // nothing to scroll
        {500, 300, true, true, false, false, 500, 300},  // exactly fits
        {501, 0, true, true, true, false, 500, 284},     // too wide only
        {0, 301, true, true, false, true, 484, 300},     // too tall only
        {501, 290, true, true, true, true, 484, 284},  // the horizontal bar makes the height short
        {490, 301, true, true, true, true, 484, 284},  // the vertical bar makes the width short
        {490, 290, true, true, false, false, 500, 300},  // both fit: no bar takes room
        {501, 290, true, false, true, false, 500, 284},  // vertical bar not allowed
        {1000, 1000, false, false, false, false, 500, 300},
    };
    for (const Case& c : cases) {
        const Layout layout = LayOut(500, 300, c.horizontalRange, c.verticalRange,
                                     c.horizontalAllowed, c.verticalAllowed, bar);
        EXPECT_EQ(layout.horizontalBar, c.horizontalBar)
            << c.horizontalRange << "x" << c.verticalRange;
        EXPECT_EQ(layout.verticalBar, c.verticalBar) << c.horizontalRange << "x" << c.verticalRange;
        EXPECT_EQ(layout.clientWidth, c.clientWidth) << c.horizontalRange << "x" << c.verticalRange;
        EXPECT_EQ(layout.clientHeight, c.clientHeight)
            << c.horizontalRange << "x" << c.verticalRange;
    }
}

}  // namespace
