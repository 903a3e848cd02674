/*
 * Tests the thirteen-line settings text apart from the main window: how single lines convert, how
 * a whole file is parsed, and which bytes are written. Most parsing tests start from GoodLines,
 * change or cut it, and send it through Parse. The SettingsFolder tests use real files in a
 * temporary folder, because line ends and missing folders matter there. Two small rules, the first
 * window position and the last part of a folder path, are checked at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "browser/Unit1.h"
#include "browser/Unit1Settings.h"
#include "platform/core/FileSystem.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using namespace Settings;

namespace {

// An empty value means that the line must be refused, which is different from reading it as 0.
struct IntegerCase {
    const char* line;
    std::optional<std::int32_t> value;
};

class IntegerRule : public testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerRule, ConvertsTheWholeLine) {
    EXPECT_EQ(ParseInteger(GetParam().line), GetParam().value) << '"' << GetParam().line << '"';
}

// Leading spaces are skipped, but a tab in front or a space behind makes the line invalid. A sign
// is accepted before decimal digits only, so "-5" converts and "-$10" does not. Hexadecimal takes
// the prefixes $, x and 0x in either case. Results must fit 32 signed bits: "$7FFFFFFF" gives
// 2147483647, while "$80000000" is refused instead of wrapping round to a negative number.
INSTANTIATE_TEST_SUITE_P(
    Lines, IntegerRule,
    testing::Values(IntegerCase{"0", 0}, IntegerCase{"107", 107}, IntegerCase{"  -5", -5},
                    IntegerCase{"+12", 12}, IntegerCase{"007", 7}, IntegerCase{"", std::nullopt},
                    IntegerCase{"   ", std::nullopt}, IntegerCase{"128 ", std::nullopt},
                    IntegerCase{"1 2", std::nullopt}, IntegerCase{"-", std::nullopt},
                    IntegerCase{"\t5", std::nullopt}, IntegerCase{"12a", std::nullopt},
                    IntegerCase{"$ff", 255}, IntegerCase{"xFF", 255}, IntegerCase{"X10", 16},
                    IntegerCase{"0x1A", 26}, IntegerCase{"0X1a", 26},
                    IntegerCase{"$", std::nullopt}, IntegerCase{"0x", std::nullopt},
                    IntegerCase{"-$10", std::nullopt}, IntegerCase{"-0x10", std::nullopt},
                    IntegerCase{"2147483647", 2147483647}, IntegerCase{"2147483648", std::nullopt},
                    IntegerCase{"-2147483648", INT32_MIN}, IntegerCase{"-2147483649", std::nullopt},
                    IntegerCase{"$7FFFFFFF", 2147483647}, IntegerCase{"$80000000", std::nullopt},
                    IntegerCase{"99999999999999999999", std::nullopt}),
    [](const auto& info) { return "Row" + std::to_string(info.index); });

// The order is the file format: root code, five user folders, background colour, window state,
// four bounds numbers (top, left, width, height) and zoom position.
std::vector<std::string> GoodLines() {
    return {"E", "/a", "", "/c", "", "/e", "255", "Normal", "40", "30", "700", "500", "-1"};
}

ReadValues Parse(const std::vector<std::string>& lines) {
    TStrings buffer;
    for (const auto& line : lines) buffer.Add(line);
    return ParseLines(buffer);
}

TEST(SettingsLines, ReadsEveryLineOfAGoodFile) {
    const ReadValues v = Parse(GoodLines());
    EXPECT_EQ(v.RootFolderCode, 'E');
    EXPECT_EQ(v.UserFolders, (std::array<std::string, 5>{"/a", "", "/c", "", "/e"}));
    EXPECT_EQ(v.BackgroundColor, 255);
    EXPECT_FALSE(v.Maximized);
    EXPECT_EQ(v.Bounds, (WindowBounds{40, 30, 700, 500}));
    EXPECT_EQ(v.ZoomPosition, -1);
}

// One line changed from a good file, and what that does to the values read.
struct LineCase {
    const char* name;
    int line;  // 1-based; 0 keeps the file as it is
    const char* text;
    std::size_t keepLines;  // cut the file after that many lines
    std::function<void(const ReadValues&)> check;
};

class LineTable : public testing::TestWithParam<LineCase> {};

TEST_P(LineTable, AppliesTheRuleOfItsRow) {
    auto lines = GoodLines();
    if (GetParam().line > 0) lines[GetParam().line - 1] = GetParam().text;
    lines.resize(std::min(lines.size(), GetParam().keepLines));
    GetParam().check(Parse(lines));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LineTable,
    testing::Values(LineCase{"EmptyCodeKeepsTheCode", 1, "", 13,
                             [](const ReadValues& v) { EXPECT_FALSE(v.RootFolderCode); }},
                    LineCase{"CodeIsTheFirstByte", 1, "3rd", 13,
                             [](const ReadValues& v) { EXPECT_EQ(v.RootFolderCode, '3'); }},
                    LineCase{"BadColourKeepsTheDesign", 7, "black", 13,
                             [](const ReadValues& v) { EXPECT_FALSE(v.BackgroundColor); }},
                    LineCase{"LowerCaseMaximizedIsNormal", 8, "maximized", 13,
                             [](const ReadValues& v) {
                                 EXPECT_FALSE(v.Maximized);
                                 EXPECT_TRUE(v.Bounds);
                             }},
                    LineCase{"MaximizedSkipsTheBounds", 8, "Maximized", 13,
                             [](const ReadValues& v) {
                                 EXPECT_TRUE(v.Maximized);
                                 EXPECT_FALSE(v.Bounds);
                             }},
                    LineCase{"TrailingSpaceOnABoundsLine", 11, "700 ", 13,
                             [](const ReadValues& v) { EXPECT_FALSE(v.Bounds); }},
                    LineCase{"EightLineFile", 0, "", 8,
                             [](const ReadValues& v) {
                                 EXPECT_FALSE(v.Bounds);
                                 EXPECT_FALSE(v.ZoomPosition);
                                 EXPECT_EQ(v.BackgroundColor, 255);
                             }},
                    LineCase{"ZoomSevenIsReadForTheSliderToClamp", 13, "7", 13,
                             [](const ReadValues& v) { EXPECT_EQ(v.ZoomPosition, 7); }},
                    LineCase{"ZoomMinusThree", 13, "-3", 13,
                             [](const ReadValues& v) { EXPECT_EQ(v.ZoomPosition, -3); }},
                    LineCase{"EmptyZoomLine", 13, "", 13,
                             [](const ReadValues& v) { EXPECT_FALSE(v.ZoomPosition); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsLines, LinesAfterTheThirteenthAreIgnored) {
    auto lines = GoodLines();
    lines.push_back("junk");
    EXPECT_EQ(Parse(lines).ZoomPosition, -1);
}

class SettingsFolder : public testing::Test {
protected:
    std::string File() const { return temp.PathOf(FileName); }
    TempFolder temp;
    // Must stay below temp: members are initialised in the order of declaration, and this one
    // reads temp's path.
    fs::path folder{temp.Path()};
};

// Binary mode keeps each CR LF as it is on disk. A file that cannot be opened gives an empty
// string.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(SettingsFolder, RoundTripWritesThirteenCrLfLines) {
    // Fills the path up to exactly 250 characters, the 1 being the slash: with a temporary path of
    // 20 characters the name gets 250 - 20 - 1 = 229 letters. The temporary path itself must be
    // shorter than 249 characters for a name to remain.
    const std::string longFolder =
        (folder / std::string(250 - folder.string().size() - 1, 'p')).string();
    ASSERT_EQ(longFolder.size(), 250u);
    fs::create_directories(longFolder);

    SavedValues saved;
    saved.RootFolderCode = '1';
    // The folder "gone" is never created. It must come out as an empty line, not a missing one, or
    // the lines after it would move up and be read as something else.
    saved.UserFolders = {longFolder, (folder / "gone").string(), "", folder.string(), ""};
    saved.BackgroundColor = 0x00FF8040;
    saved.Bounds = {-4, 12, 810, 512};
    saved.ZoomPosition = -3;
    TStrings buffer;
    // ComposeLines has to replace what the buffer holds; if it only added lines, this one would be
    // read as the root code.
    buffer.Add("left over");
    ComposeLines(saved, buffer);
    buffer.SaveToFile(File());

    // The colour is written in decimal, 0x00FF8040 being 16744512, and the last line ends in CR LF
    // like the others.
    EXPECT_EQ(ReadBytes(File()),
              "1\r\n" + longFolder + "\r\n\r\n\r\n" + folder.string() +
                  "\r\n\r\n16744512\r\nNormal\r\n-4\r\n12\r\n810\r\n512\r\n-3\r\n");

    TStrings back;
    back.LoadFromFile(File());
    const ReadValues read = ParseLines(back);
    EXPECT_EQ(read.RootFolderCode, '1');
    EXPECT_EQ(read.UserFolders[0], longFolder);
    EXPECT_EQ(read.UserFolders[1], "");  // the missing folder is forgotten
    EXPECT_EQ(read.BackgroundColor, 0x00FF8040);
    EXPECT_FALSE(read.Maximized);
    EXPECT_EQ(read.Bounds, saved.Bounds);
    EXPECT_EQ(read.ZoomPosition, -3);
}

// Unset values still take up their lines, so the count stays 13. The "2" is the zoom position of
// an untouched SavedValues.
TEST(SettingsLines, NoCodeAndMaximizedAreWrittenAsSuch) {
    SavedValues saved;
    saved.Maximized = true;
    TStrings lines;
    ComposeLines(saved, lines);
    ASSERT_EQ(lines.Count(), 13);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[7], "Maximized");
    EXPECT_EQ(lines[12], "2");
}

TEST_F(SettingsFolder, LoneLineFeedsReadAsThirteenLines) {
    std::ofstream(File(), std::ios::binary) << "M\n\n\n\n\n\n0\nNormal\n1\n2\n300\n400\n3\n";
    TStrings lines;
    lines.LoadFromFile(File());
    const ReadValues read = ParseLines(lines);
    EXPECT_EQ(read.RootFolderCode, 'M');
    EXPECT_EQ(read.Bounds, (WindowBounds{1, 2, 300, 400}));
    EXPECT_EQ(read.ZoomPosition, 3);
}

TEST_F(SettingsFolder, AFolderOfThatNameIsNoSettingsFile) {
    EXPECT_FALSE(FileExists(File()));
    fs::create_directory(File());
    EXPECT_FALSE(FileExists(File()));
    fs::remove(File());
    // The temporary stream closes at the end of the statement, so the empty file is there when
    // FileExists looks.
    std::ofstream(File()) << "";
    EXPECT_TRUE(FileExists(File()));
}

// The first bound comes from the height and the second from the width: on 1024 x 768, (768 - 512)
// / 2 = 128 and (1024 - 810) / 2 = 107. The size stays 810 x 512 on smaller screens, so the
// position goes negative there: (480 - 512) / 2 = -16.
TEST(InitWindowSizeRule, CentresOnTheScreen) {
    EXPECT_EQ(InitialWindowBounds(1024, 768), (WindowBounds{128, 107, 810, 512}));
    EXPECT_EQ(InitialWindowBounds(800, 600), (WindowBounds{44, -5, 810, 512}));
    EXPECT_EQ(InitialWindowBounds(640, 480), (WindowBounds{-16, -85, 810, 512}));
}

// Where nothing follows the last slash, or there is no slash, the text comes back whole:
// "/home/u/Pictures/" yields neither "Pictures" nor an empty name.
TEST(LastFolderNameRule, TakesThePartAfterTheLastSlash) {
    EXPECT_EQ(LastFolderName("/home/u/Photos/2003"), "2003");
    EXPECT_EQ(LastFolderName("/"), "/");
    EXPECT_EQ(LastFolderName("/home/u/Pictures/"), "/home/u/Pictures/");
    EXPECT_EQ(LastFolderName(""), "");
    EXPECT_EQ(LastFolderName("relative"), "relative");
}

}  // namespace
