/*
 * Checks three number formatters against fixed tables. A result compares directly with a text or
 * an integer, and an empty result stands for a number that cannot be shown, so callers have to
 * test it before use.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "exif/ExifNumbers.h"

using namespace ExifNumbers;

TEST(ExifNumbers, OneDecimalRoundsHalfAwayFromZeroInFourCharacters) {
    const struct {
        double x;
        const char* text;
    } cases[] = {
        {2.8, " 2.8"},
        {0.25, " 0.3"},
        {11.31, "11.3"},
        {30, "30.0"},
        {-0.667, "-0.7"},
        {-0.25, "-0.3"},
        {0.05, " 0.1"},
        {0, " 0.0"},
        {-0.5, "-0.5"},
        {123.45, "123.5"},
        {5.656854, " 5.7"},
        {-0.04, "-0.0"},
        {4294967295.0, "4294967295.0"},
    };
    for (const auto& c : cases) EXPECT_EQ(OneDecimal(c.x), c.text) << c.x;
}

TEST(ExifNumbers, RoundToEvenTiesGoToTheEvenNeighbour) {
    const struct {
        double x;
        std::int64_t n;
    } cases[] = {{17.5, 18},  {22.5, 22},      {0.5, 0},  {1.5, 2},
                 {2.4999, 2}, {119.9999, 120}, {-2.5, -2}};
    for (const auto& c : cases) EXPECT_EQ(RoundToEven(c.x), c.n) << c.x;
    EXPECT_EQ(WholeNumber(120.00001), "120");
}

TEST(ExifNumbers, NumbersThatCannotBeShownGiveNoText) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (double x : {inf, -inf, nan, 1e300, 0x1p63, -0x1p64}) {
        EXPECT_FALSE(OneDecimal(x)) << x;
        EXPECT_FALSE(RoundToEven(x)) << x;
        EXPECT_FALSE(WholeNumber(x)) << x;
    }
    // The edges of the 64-bit range.
    EXPECT_EQ(RoundToEven(-0x1p63), std::numeric_limits<std::int64_t>::min());
    // With one decimal the limit lies lower: ten times 2^60 is about 1.15e19, above the signed
    // 64-bit limit of about 9.22e18, while ten times 2^59 is about 5.76e18 and still fits.
    EXPECT_FALSE(OneDecimal(0x1p60));
    EXPECT_EQ(OneDecimal(-0x1p59), "-576460752303423488.0");
}
