/*
 * Checks how a file path is cut to its folder, slash kept, and which clock times count as night.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "browser/Unit1Startup.h"

namespace fs = std::filesystem;
using namespace Startup;

namespace {

TEST(ProgramFolderRule, FolderWithItsTrailingSlash) {
    EXPECT_EQ(FolderOfFile("/opt/lumirel/Lumirel"), "/opt/lumirel/");
    EXPECT_EQ(FolderOfFile("/Lumirel"), "/");
    const std::string running = RunningProgramFolder();
    // Stops the test here on an empty string, since back() on one is undefined.
    ASSERT_FALSE(running.empty());
    EXPECT_EQ(running.back(), '/');
    // Plain concatenation works because the folder ends in a slash; the test binary must be named
    // StartupTest.
    EXPECT_TRUE(fs::exists(running + "StartupTest"));
}

TEST(NightRule, HoursZeroToThree) {
    auto at = [](int h, int m, int s) {
        std::tm t{};
        t.tm_hour = h;
        t.tm_min = m;
        t.tm_sec = s;
        return IsNightHour(t);
    };
    // The last second of hour 3 is still night; 4:00:00 is not.
    EXPECT_TRUE(at(3, 59, 59));
    EXPECT_FALSE(at(4, 0, 0));
    EXPECT_TRUE(at(0, 0, 0));
    EXPECT_FALSE(at(12, 30, 0));
    EXPECT_FALSE(at(15, 0, 0));
    EXPECT_FALSE(at(23, 59, 59));
}

}  // namespace
