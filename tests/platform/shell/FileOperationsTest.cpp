#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "platform/shell/FileOperations.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using namespace FileOperations;

namespace {

bool Exists(const std::string& path) { return fs::exists(fs::symlink_status(path)); }

std::string Bytes(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 + 3);
    return bytes;
}

// Writes beyond a size fail as on a full disk, for the life of the object.
class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~ScopedFileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST(CopyFileExclusiveTest, CopiesBytesModeAndTime) {
    TempFolder temp;
    const std::string source = temp.MakeFile("a/IMG_0001.JPG", Bytes(3 * 1024 * 1024 + 17));
    ::chmod(source.c_str(), 0640);
    const mode_t savedMask = ::umask(022);
    const auto when = fs::last_write_time(source) - std::chrono::hours(24);
    fs::last_write_time(source, when);
    const std::string copy = temp.MakeFolder("b") + "/IMG_0001.JPG";

    const bool copied = CopyFileExclusive(source, copy);
    ::umask(savedMask);
    ASSERT_TRUE(copied);
    EXPECT_EQ(FileBytes(copy), FileBytes(source));
    EXPECT_EQ(fs::status(copy).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(fs::last_write_time(copy), when);
}

// Whatever stands under the destination's name, also an entry made after the
// caller's own test for it, stays as it was.
TEST(CopyFileExclusiveTest, NeverWritesOverOrThroughAnExistingEntry) {
    TempFolder temp;
    const std::string source = temp.MakeFile("a.jpg", "new bytes");
    const std::string file = temp.MakeFile("b/a.jpg", "the user's file");
    EXPECT_FALSE(CopyFileExclusive(source, file));
    EXPECT_EQ(FileBytes(file), "the user's file");

    // A link to nothing: a plain create would make its target.
    const std::string dangling = temp.PathOf("c.jpg");
    fs::create_symlink(temp.PathOf("target.jpg"), dangling);
    EXPECT_FALSE(CopyFileExclusive(source, dangling));
    EXPECT_FALSE(Exists(temp.PathOf("target.jpg")));
    EXPECT_TRUE(fs::is_symlink(dangling));

    const std::string folder = temp.MakeFolder("d.jpg");
    EXPECT_FALSE(CopyFileExclusive(source, folder));
    EXPECT_TRUE(fs::is_empty(folder));

    EXPECT_FALSE(CopyFileExclusive(source, source));
    EXPECT_EQ(FileBytes(source), "new bytes");
}

TEST(CopyFileExclusiveTest, AFailureHalfwayRemovesThePartialCopy) {
    TempFolder temp;
    const std::string source = temp.MakeFile("big.jpg", Bytes(256 * 1024));
    const std::string copy = temp.PathOf("copy.jpg");
    {
        ScopedFileSizeLimit full(64 * 1024);
        EXPECT_FALSE(CopyFileExclusive(source, copy));
    }
    EXPECT_FALSE(Exists(copy));

    // A source that is no file (a read error on a folder) leaves nothing behind either.
    EXPECT_FALSE(CopyFileExclusive(temp.MakeFolder("folder"), temp.PathOf("x.jpg")));
    EXPECT_FALSE(Exists(temp.PathOf("x.jpg")));
    EXPECT_FALSE(CopyFileExclusive(temp.PathOf("missing.jpg"), copy));
    EXPECT_FALSE(Exists(copy));
    EXPECT_FALSE(CopyFileExclusive(source, temp.PathOf("no-such-folder/copy.jpg")));
}

TEST(MoveFileNoReplaceTest, RenamesButNeverReplaces) {
    TempFolder temp;
    const std::string a = temp.MakeFile("a.jpg", "a");
    const std::string b = temp.MakeFile("b.JPG", "b");

    EXPECT_FALSE(MoveFileNoReplace(a, b));
    EXPECT_EQ(FileBytes(a), "a");
    EXPECT_EQ(FileBytes(b), "b");

    const std::string dangling = temp.PathOf("link.JPG");
    fs::create_symlink(temp.PathOf("nowhere"), dangling);
    EXPECT_FALSE(MoveFileNoReplace(a, dangling));
    EXPECT_EQ(FileBytes(a), "a");

    const std::string c = temp.PathOf("c.JPG");
    ASSERT_TRUE(MoveFileNoReplace(a, c));
    EXPECT_FALSE(Exists(a));
    EXPECT_EQ(FileBytes(c), "a");

    // Case alone makes another name here.
    const std::string upper = temp.PathOf("C.JPG");
    ASSERT_TRUE(MoveFileNoReplace(c, upper));
    EXPECT_FALSE(Exists(c));
    EXPECT_EQ(FileBytes(upper), "a");

    EXPECT_FALSE(MoveFileNoReplace(temp.PathOf("missing.jpg"), temp.PathOf("d.JPG")));
    EXPECT_FALSE(Exists(temp.PathOf("d.JPG")));
}

// Two names of one file, as a case-blind file system (a camera's card) sees a
// name and its case variant: a rename between them does nothing and still
// succeeds, so true is said only when the old name is really gone.
TEST(MoveFileNoReplaceTest, NamesOfOneFileDifferingInCase) {
    TempFolder temp;
    const std::string lower = temp.MakeFile("img_0001.jpg", "picture");
    const std::string upper = temp.PathOf("IMG_0001.JPG");
    fs::create_hard_link(lower, upper);

    EXPECT_FALSE(MoveFileNoReplace(lower, upper));
    EXPECT_EQ(FileBytes(lower), "picture");
    EXPECT_EQ(FileBytes(upper), "picture");
    // Nothing is left under another name on the way.
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.PathOf("")), {}), 2);
}

TEST(MakeSymbolicLinkTest, MakesAndReplacesOnlyLinks) {
    TempFolder temp;
    const std::string first = temp.MakeFile("pictures/IMG_0001.JPG");
    const std::string second = temp.MakeFile("pictures/IMG_0002.JPG");
    const std::string link = temp.MakeFolder("copies") + "/IMG_0001.lnk";

    ASSERT_TRUE(MakeSymbolicLink(first, link));
    EXPECT_EQ(fs::read_symlink(link), first);
    ASSERT_TRUE(MakeSymbolicLink(second, link));
    EXPECT_EQ(fs::read_symlink(link), second);
    // No temporary name is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.PathOf("copies")), {}), 1);

    const std::string file = temp.MakeFile("copies/IMG_0003.lnk", "a file of the user's");
    EXPECT_FALSE(MakeSymbolicLink(first, file));
    EXPECT_FALSE(fs::is_symlink(file));
    EXPECT_EQ(FileBytes(file), "a file of the user's");

    EXPECT_FALSE(MakeSymbolicLink(first, temp.MakeFolder("copies/IMG_0004.lnk")));
    EXPECT_FALSE(MakeSymbolicLink(first, temp.PathOf("missing/IMG_0001.lnk")));
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.PathOf("copies")), {}), 3);
}

}  // namespace
