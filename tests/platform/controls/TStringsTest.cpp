/*
 * Tests the string list in memory and on disk: splitting text into lines, change events, and
 * saving and loading files. The file tests work in a temporary folder, and compare raw bytes and
 * count folder entries, so wrong line ends and leftover temporary files both show. Several tests
 * pin down how a save treats what is already at the path: permissions, symbolic links, locked
 * folders and locked files.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "platform/controls/TStrings.h"
#include "platform/core/Errors.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class TStringsFiles : public testing::Test {
protected:
    std::string PathOf(const std::string& name) const { return folder_.PathOf(name); }
    // Counts the direct entries, folders included, without descending into them.
    int Entries() const {
        return static_cast<int>(
            std::distance(fs::directory_iterator(folder_.Path()), fs::directory_iterator()));
    }
    // Binary mode keeps the line ends as they are on disk. A file that cannot be opened reads as
    // an empty string.
    static std::string Bytes(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    TempFolder folder_;
};

// A line end closes a line and does not open another, so "a\r\n" is one line and "\r\n" is one
// empty line. Text after the last end still counts as a line.
TEST(TStrings, SplitsAtEveryKindOfLineEnd) {
    struct Case {
        const char* bytes;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},  // LF then CR: two ends, not one
        {"\r\n", {""}},
        {"x\r", {"x"}},
    };
    for (const Case& c : cases) EXPECT_EQ(TStrings::SplitLines(c.bytes), c.lines) << c.bytes;
}

TEST(TStrings, EditsAndRaisesChangeEachTime) {
    TStringList list;
    int changes = 0;
    list.OnChange = [&](TStrings*) { ++changes; };
    EXPECT_EQ(list.Add("one"), 0);
    EXPECT_EQ(list.Add("three"), 1);
    list.Insert(1, "two");
    list.SetStrings(2, "drei");
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list[1], "two");
    EXPECT_EQ(list.Strings(2), "drei");
    EXPECT_EQ(list.IndexOf("drei"), 2);
    list.Delete(0);
    EXPECT_EQ(list[0], "two");
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    // Two Adds, Insert, SetStrings, Delete and Clear make six; the event comes once per call, even
    // for Clear.
    EXPECT_EQ(changes, 6);
    EXPECT_THROW(list.Strings(0), Exception);
    // The list is empty here, so index 1 lies beyond its end.
    EXPECT_THROW(list.Insert(1, "x"), Exception);
}

// The empty second line must survive the round trip, as must the long line of 251 characters and
// the UTF-8 text.
TEST_F(TStringsFiles, SavesCrLfAfterEveryLineAndReadsItBack) {
    TStringList list;
    const std::string longFolder = "/home/user/" + std::string(240, 'x');
    for (const std::string& line : {std::string("3"), std::string(""), longFolder,
                                    std::string("写真/2003"), std::string("Normal")})
        list.Add(line);
    const std::string path = PathOf("VoduDede.cfg");
    list.SaveToFile(path);
    EXPECT_EQ(Bytes(path), "3\r\n\r\n" + longFolder + "\r\n写真/2003\r\nNormal\r\n");

    TStringList back;
    // Loading replaces what the list held: the count below is 5, not 6.
    back.Add("old content");
    back.LoadFromFile(path);
    ASSERT_EQ(back.Count(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(back[i], list[i]);
}

TEST_F(TStringsFiles, LoadsLoneLineFeedFiles) {
    const std::string path = PathOf("lf.cfg");
    folder_.MakeFile("lf.cfg", "D\n\n\n\n\n\n0\nNormal\n10\n20\n810\n512\n2\n");
    TStringList list;
    list.LoadFromFile(path);
    // "D", five empty lines and seven more values make 13; the final line feed adds none.
    EXPECT_EQ(list.Count(), 13);
    EXPECT_EQ(list[12], "2");
}

// The old file is longer than the new text, so any bytes left over from it would show. Its
// permissions must survive too, which a save through a new temporary file has to see to, since a
// new file has a mode of its own.
TEST_F(TStringsFiles, SaveReplacesTheWholeFile) {
    const std::string path = PathOf("settings.cfg");
    folder_.MakeFile("settings.cfg", std::string(1000, 'z'));
    ::chmod(path.c_str(), 0640);
    TStringList list;
    list.Add("short");
    list.SaveToFile(path);
    EXPECT_EQ(Bytes(path), "short\r\n");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(Entries(), 1) << "no temporary file is left behind";
}

TEST_F(TStringsFiles, FailuresAreInputOutputErrorsThatKeepEverything) {
    TStringList list;
    list.Add("kept");
    EXPECT_THROW(list.LoadFromFile(PathOf("missing.cfg")), EInOutError);
    // A folder exists at this path but cannot be read as a file, so it must fail like a missing
    // one.
    EXPECT_THROW(list.LoadFromFile(folder_.Path()), EInOutError);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list[0], "kept");

    EXPECT_THROW(list.SaveToFile(PathOf("no-such-folder/x.cfg")), EInOutError);
    folder_.MakeFolder("taken");
    EXPECT_THROW(list.SaveToFile(PathOf("taken")), EInOutError);
    // The one entry is the folder "taken": neither failed save left anything behind.
    EXPECT_EQ(Entries(), 1);
}

// A writable file in a folder that takes no new file: the temporary file
// cannot be made there, so the file is written in place rather than refused.
TEST_F(TStringsFiles, WritableFileInAReadOnlyFolderIsWrittenInPlace) {
    TStringList list;
    list.Add("new");
    const std::string path = folder_.MakeFile("old.cfg", "old settings, longer than the new\r\n");
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    {
        // The lock is confined to this block, so the checks that follow run after it has gone.
        // Where it does not take hold, the save would prove nothing, so the test is skipped.
        ScopedReadOnly locked(folder_.Path());
        if (!locked.Active()) GTEST_SKIP() << "this file system cannot lock a folder";
        EXPECT_NO_THROW(list.SaveToFile(path));
    }
    EXPECT_EQ(Bytes(path), "new\r\n");
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    // The same inode shows that the existing file was written, not replaced by a renamed one.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(Entries(), 1);  // no temporary file left behind
}

// A settings file that is a symbolic link stays one: its target is written.
TEST_F(TStringsFiles, SymbolicLinkIsWrittenThroughToItsTarget) {
    // Where Link is empty the link gets the target's absolute path. The relative one is resolved
    // from the folder holding the link, not from the working directory. In the dangling case the
    // save has to create the target.
    const struct {
        const char* Name;
        const char* Link;  // as the link holds it
        bool TargetExists;
        bool TargetFolderReadOnly;
    } cases[] = {
        {"Absolute", "", true, false},
        {"Relative", "elsewhere/real.cfg", true, false},
        {"Dangling", "", false, false},
        {"IntoAReadOnlyFolder", "", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new folder for each case, because every case uses the same file names.
        TempFolder root;
        const std::string target = root.PathOf("elsewhere/real.cfg");
        root.MakeFolder("elsewhere");
        if (c.TargetExists) root.MakeFile("elsewhere/real.cfg", "old\r\n");
        const std::string link = root.PathOf("VoduDede.cfg");
        ASSERT_EQ(::symlink(*c.Link ? c.Link : target.c_str(), link.c_str()), 0);
        TStringList list;
        list.Add("new");
        {
            // Optional, so that the folder is locked in just the cases that ask for it, and the
            // lock ends with the block before the target is read.
            std::optional<ScopedReadOnly> locked;
            if (c.TargetFolderReadOnly) {
                locked.emplace(root.PathOf("elsewhere"));
                if (!locked->Active()) continue;  // this file system cannot lock a folder
            }
            EXPECT_NO_THROW(list.SaveToFile(link));
        }
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(Bytes(target), "new\r\n");
        // One entry means the target alone, with no temporary file beside it.
        EXPECT_EQ(std::distance(fs::directory_iterator(root.PathOf("elsewhere")),
                                fs::directory_iterator()),
                  1);
    }
}

// A link that leads round in a circle names no file.
TEST_F(TStringsFiles, LinkCircleIsAnInputOutputError) {
    const std::string a = PathOf("a.cfg"), b = PathOf("b.cfg");
    // symlink() does not need its target to exist, so the first link can be made before the
    // second.
    ASSERT_EQ(::symlink(b.c_str(), a.c_str()), 0);
    ASSERT_EQ(::symlink(a.c_str(), b.c_str()), 0);
    TStringList list;
    list.Add("new");
    EXPECT_THROW(list.SaveToFile(a), EInOutError);
    EXPECT_TRUE(fs::is_symlink(a));
}

// The folder itself stays writable, so on POSIX systems a rename over the file could succeed
// despite its mode. The save must honour the file's own permission and fail.
TEST_F(TStringsFiles, ReadOnlyFileIsNotReplaced) {
    TStringList list;
    list.Add("new");
    const std::string path = folder_.MakeFile("old.cfg", "old\r\n");
    ScopedReadOnly locked(path);
    if (!locked.Active()) GTEST_SKIP() << "this file system cannot lock a file";
    EXPECT_THROW(list.SaveToFile(path), EInOutError);
    EXPECT_EQ(Bytes(path), "old\r\n");
    EXPECT_EQ(Entries(), 1);  // no temporary file left behind
}

}  // namespace
