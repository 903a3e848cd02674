#include <gtest/gtest.h>

#include <filesystem>

#include "platform/shell/Trash.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// The trash is a folder of the test's own, in a home of its own.
class TrashTest : public testing::Test {
protected:
    TempFolder temp_;
    ScopedEnv home_{"HOME", temp_.MakeFolder("home")};
    ScopedEnv data_{"XDG_DATA_HOME", temp_.PathOf("data")};
    ScopedCurrentDir cwd_;
};

TEST_F(TrashTest, FileGoesIntoTheHomeTrashWithItsInformation) {
    // The data folder does not exist yet: the trash is made on first use.
    const std::string file = temp_.MakeFile("pictures/a b.jpg", "picture");
    ASSERT_TRUE(Trash::MoveToTrash(file));
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(fs::is_regular_file(temp_.PathOf("data/Trash/files/a b.jpg")));
    EXPECT_TRUE(fs::is_regular_file(temp_.PathOf("data/Trash/info/a b.jpg.trashinfo")));
    EXPECT_EQ(fs::status(temp_.PathOf("data/Trash")).permissions() & fs::perms::all,
              fs::perms::owner_all);

    // The same name again keeps the first one.
    const std::string again = temp_.MakeFile("pictures/a b.jpg", "second");
    ASSERT_TRUE(Trash::MoveToTrash(again));
    EXPECT_TRUE(fs::is_regular_file(temp_.PathOf("data/Trash/files/a b.jpg")));
    EXPECT_EQ(std::distance(fs::directory_iterator(temp_.PathOf("data/Trash/files")),
                            fs::directory_iterator()),
              2);
}

TEST_F(TrashTest, WithoutATrashTheFileStaysWhereItWas) {
    temp_.MakeFile("data/Trash", "not a folder");
    const std::string folder = temp_.MakeFolder("pictures");
    const std::string file = temp_.MakeFile("pictures/a.jpg", "picture");
    // Not the current folder either, where Qt would otherwise put it.
    fs::current_path(folder);
    EXPECT_FALSE(Trash::MoveToTrash(file));
    EXPECT_TRUE(fs::is_regular_file(file));
    EXPECT_FALSE(fs::exists(folder + "/files"));
    EXPECT_FALSE(fs::exists(folder + "/info"));
}

TEST_F(TrashTest, MissingFileIsNotMoved) {
    EXPECT_FALSE(Trash::MoveToTrash(temp_.PathOf("nothing.jpg")));
}

}  // namespace
