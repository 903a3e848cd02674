/*
 * Checks how the desktop and personal folders are worked out from the text of user-dirs.dirs, the
 * environment and the folders that exist. ParseUserDir is run on plain strings from a table. The
 * fixture tests instead build a throwaway home, point HOME at it and ask ShellFolders for the
 * result, often again after adding a file or folder. A desktop named in the file is taken without
 * a look at the disk, while a documents folder has to exist.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>

#include "platform/shell/ShellFolders.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using ShellFolders::ParseUserDir;

namespace {

struct ParseCase {
    const char* text;
    // nullopt means that no line of the text gives a usable desktop.
    std::optional<std::string> desktop;
};

// The last usable line wins: "/first" then "/second" gives "/second", but "/good" then "relative"
// stays "/good", since a bad line does not cancel an earlier good one.
const ParseCase ParseCases[] = {
    {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n", "/home/u/Desktop"},
    {"XDG_DESKTOP_DIR=\"/data/desk\"\n", "/data/desk"},
    {"  XDG_DESKTOP_DIR = \"$HOME/デスクトップ\"\r\n", "/home/u/デスクトップ"},
    {"XDG_DESKTOP_DIR=\"$HOME\"\n", "/home/u"},
    {"XDG_DESKTOP_DIR=\"$HOME/\"\n", "/home/u"},
    {"XDG_DESKTOP_DIR=\"/a\\\"b\"\n", "/a\"b"},
    {"XDG_DESKTOP_DIR=\"/first\"\nXDG_DESKTOP_DIR=\"/second\"\n", "/second"},
    {"XDG_DESKTOP_DIR=\"/good\"\nXDG_DESKTOP_DIR=\"relative\"\n", "/good"},
    {"# XDG_DESKTOP_DIR=\"/commented\"\n", std::nullopt},
    {"XDG_DESKTOP_DIR=\"Desktop\"\n", std::nullopt},
    {"XDG_DESKTOP_DIR=\"$HOMEX\"\n", std::nullopt},
    {"XDG_DESKTOP_DIR=\"/unclosed\n", std::nullopt},
    {"XDG_DESKTOP_DIR=/unquoted\n", std::nullopt},
    {"XDG_DESKTOPX_DIR=\"/other\"\n", std::nullopt},
    {"XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n", std::nullopt},
    {"", std::nullopt},
};

TEST(ShellFoldersTest, UserDirsLines) {
    for (const ParseCase& c : ParseCases)
        EXPECT_EQ(ParseUserDir(c.text, "DESKTOP", "/home/u"), c.desktop) << c.text;
}

// A fake home with its own config folder, so the user's real files are never read.
class ShellFoldersHomeTest : public ::testing::Test {
protected:
    std::string Home() const { return root_.PathOf("home"); }
    void WriteUserDirs(const std::string& text) {
        root_.MakeFile("home/.config/user-dirs.dirs", text);
    }
    std::string MakeHomeFolder(const std::string& name) { return root_.MakeFolder("home/" + name); }

    // Holds paths only, so a file or folder added or removed shows up, but changed contents do
    // not. The set makes the comparison independent of the order in which the disk lists entries.
    std::set<std::string> Everything() const {
        std::set<std::string> paths;
        for (const auto& entry : fs::recursive_directory_iterator(root_.Path()))
            paths.insert(entry.path().string());
        return paths;
    }

    // Members are initialised in the order declared, and the ones below build their values from
    // root_, so it has to stay first.
    TempFolder root_;
    std::string made_ = root_.MakeFolder("home");
    ScopedEnv home_{"HOME", Home()};
    ScopedEnv config_{"XDG_CONFIG_HOME", std::nullopt};
};

TEST_F(ShellFoldersHomeTest, DesktopComesFromTheUserDirsFileAsItStands) {
    // The folder 机 is never made, while Desktop is; the answer is still 机.
    WriteUserDirs("XDG_DESKTOP_DIR=\"$HOME/机\"\n");
    MakeHomeFolder("Desktop");
    EXPECT_EQ(ShellFolders::DesktopFolder(), Home() + "/机");
}

TEST_F(ShellFoldersHomeTest, DesktopFallsBackToAnExistingHomeDesktop) {
    EXPECT_EQ(ShellFolders::DesktopFolder(), "");
    MakeHomeFolder("Desktop");
    EXPECT_EQ(ShellFolders::DesktopFolder(), Home() + "/Desktop");
    WriteUserDirs("XDG_MUSIC_DIR=\"$HOME/Music\"\n");
    EXPECT_EQ(ShellFolders::DesktopFolder(), Home() + "/Desktop");
}

TEST_F(ShellFoldersHomeTest, ConfigHomeIsTakenOnlyWhenAbsolute) {
    root_.MakeFile("config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"/from/config\"\n");
    // Both files name a different desktop, so the result tells which one was read.
    WriteUserDirs("XDG_DESKTOP_DIR=\"/from/home\"\n");
    {
        ScopedEnv config("XDG_CONFIG_HOME", root_.PathOf("config"));
        EXPECT_EQ(ShellFolders::DesktopFolder(), "/from/config");
    }
    ScopedEnv relative("XDG_CONFIG_HOME", "config");
    EXPECT_EQ(ShellFolders::DesktopFolder(), "/from/home");
}

TEST_F(ShellFoldersHomeTest, PersonalIsAnExistingDocumentsFolderElseHome) {
    EXPECT_EQ(ShellFolders::PersonalFolder(), Home());
    WriteUserDirs("XDG_DOCUMENTS_DIR=\"$HOME/文書\"\n");
    // Named in the file but not yet on disk, so the home is still the answer.
    EXPECT_EQ(ShellFolders::PersonalFolder(), Home());
    MakeHomeFolder("文書");
    EXPECT_EQ(ShellFolders::PersonalFolder(), Home() + "/文書");
}

TEST_F(ShellFoldersHomeTest, ReadingCreatesNothing) {
    const std::set<std::string> before = Everything();
    ShellFolders::DesktopFolder();
    ShellFolders::PersonalFolder();
    EXPECT_EQ(Everything(), before);
}

}  // namespace
