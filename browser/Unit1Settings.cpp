/*
 * Keeps the main window's settings in a text file where a value is known only by its line
 * position. LoadSettings reads the file into Memo1, has ParseLines turn the lines into optional
 * values and applies those that are present; SaveSettings collects the values and has ComposeLines
 * write them back through the same memo. ParseLines and ComposeLines must therefore agree on the
 * line order. An unreadable number counts as absent and leaves its control unchanged, except that
 * the window bounds then fall back to a centred default.
 */
#include "browser/Unit1Settings.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <vector>

#include "browser/Unit1.h"
#include "platform/app/TScreen.h"
#include "platform/controls/TMemo.h"
#include "platform/controls/TMenuItem.h"
#include "platform/controls/TScrollBox.h"
#include "platform/controls/TTrackBar.h"
#include "platform/core/FileSystem.h"
#include "platform/shell/TShellTreeView.h"

namespace Settings {

namespace {

// Positions in the file, counted from 0. The gaps are runs: the user folders take 1 to 5, and top,
// left, width and height take 8 to 11.
enum Line {
    RootLine = 0,
    FirstFolderLine = 1,
    ColorLine = 6,
    StateLine = 7,
    TopLine = 8,
    ZoomLine = 12
};

constexpr const char* MaximizedText = "Maximized";
constexpr const char* NormalText = "Normal";

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::int32_t> ParseDigits(std::string_view digits, int base, bool negative) {
    if (digits.empty()) return std::nullopt;
    // The negative range is one larger: "-2147483648" is accepted while "2147483648" is refused.
    const long long limit = negative ? -static_cast<long long>(INT32_MIN) : INT32_MAX;
    long long value = 0;
    for (char c : digits) {
        const int d = HexDigit(c);
        if (d < 0 || d >= base) return std::nullopt;
        value = value * base + d;
        // Checked after each digit, so the 64-bit value stays far from overflow however long the
        // text is.
        if (value > limit) return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

}  // namespace

// Leading blanks are skipped, but a trailing one makes the line unreadable. "$1F", "x1F" and
// "0x1F" all give 31; a sign is accepted before decimal digits only, so "-$10" gives nothing.
std::optional<std::int32_t> ParseInteger(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size() && line[i] == ' ') ++i;
    std::string_view rest = line.substr(i);
    if (rest.empty()) return std::nullopt;
    if (rest[0] == '+' || rest[0] == '-') return ParseDigits(rest.substr(1), 10, rest[0] == '-');
    if (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X')
        return ParseDigits(rest.substr(1), 16, false);
    if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X'))
        return ParseDigits(rest.substr(2), 16, false);
    return ParseDigits(rest, 10, false);
}

ReadValues ParseLines(const TStrings& fileLines) {
    // Padded with empty lines, so a short file can be indexed like a full one; surplus lines are
    // ignored.
    std::vector<std::string> lines(LineCount);
    for (int i = 0; i < std::min(fileLines.Count(), LineCount); ++i) lines[i] = fileLines[i];

    ReadValues values;
    if (!lines[RootLine].empty()) values.RootFolderCode = lines[RootLine][0];
    for (int n = 0; n < UserFolderCount; ++n) values.UserFolders[n] = lines[FirstFolderLine + n];
    values.BackgroundColor = ParseInteger(lines[ColorLine]);
    // Only the exact word counts; any other text, or a missing line, means a normal window.
    values.Maximized = lines[StateLine] == MaximizedText;
    if (!values.Maximized) {
        const auto top = ParseInteger(lines[TopLine]);
        const auto left = ParseInteger(lines[TopLine + 1]);
        const auto width = ParseInteger(lines[TopLine + 2]);
        const auto height = ParseInteger(lines[TopLine + 3]);
        // All four or none: one unreadable number drops the whole rectangle.
        if (top && left && width && height)
            values.Bounds = WindowBounds{*top, *left, *width, *height};
    }
    values.ZoomPosition = ParseInteger(lines[ZoomLine]);
    return values;
}

void ComposeLines(const SavedValues& values, TStrings& lines) {
    lines.Clear();
    lines.Add(values.RootFolderCode == '\0' ? std::string()
                                            : std::string(1, values.RootFolderCode));
    // A folder that is gone still gets its empty line; leaving it out would shift every later
    // value up by one.
    for (const auto& folder : values.UserFolders)
        lines.Add(FolderExists(folder) ? folder : std::string());
    lines.Add(std::to_string(values.BackgroundColor));
    lines.Add(values.Maximized ? MaximizedText : NormalText);
    lines.Add(std::to_string(values.Bounds.Top));
    lines.Add(std::to_string(values.Bounds.Left));
    lines.Add(std::to_string(values.Bounds.Width));
    lines.Add(std::to_string(values.Bounds.Height));
    lines.Add(std::to_string(values.ZoomPosition));
}

bool FolderExists(const std::string& path) {
    if (path.empty()) return false;
    // With an error code, a path that cannot be examined counts as no folder instead of throwing.
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

WindowBounds InitialWindowBounds(int screenWidth, int screenHeight) {
    constexpr int width = 810;
    constexpr int height = 512;
    // On a 1920 x 1080 screen this gives top 284 and left 555. A screen smaller than the window
    // gives negative positions.
    return WindowBounds{(screenHeight - height) / 2, (screenWidth - width) / 2, width, height};
}

}  // namespace Settings

// --- The main window's side: reading at creation, writing at close ---

void TForm1::LoadSettings() {
    const std::string fileName = ProgramFolder + Settings::FileName;
    // Without a file, the window bounds, background colour and zoom stay as they are.
    if (!FileExists(fileName)) {
        RootFolderCode = 'D';
        UserFolders = {};
        ApplyRootFolderCode();
        return;
    }
    TStrings* lines = Memo1->Lines();
    lines->Clear();
    lines->LoadFromFile(fileName);
    const Settings::ReadValues values = Settings::ParseLines(*lines);

    if (values.BackgroundColor) ScrollBox1->SetColor(*values.BackgroundColor);
    if (values.RootFolderCode) RootFolderCode = *values.RootFolderCode;
    UserFolders = values.UserFolders;
    for (int n = 0; n < Settings::UserFolderCount; ++n)
        UserFolderItems()[n]->SetCaption(LastFolderName(UserFolders[n]));
    if (values.ZoomPosition) TrackBar1->SetPosition(*values.ZoomPosition);
    if (values.Maximized) {
        SetWindowState(wsMaximized);
    } else {
        // The state changes before the bounds, so that they are applied to a window that is no
        // longer maximized.
        SetWindowState(wsNormal);
        if (values.Bounds) {
            SetTop(values.Bounds->Top);
            SetLeft(values.Bounds->Left);
            SetWidth(values.Bounds->Width);
            SetHeight(values.Bounds->Height);
        } else {
            InitWindowSize();
        }
    }
    // Comes last because it needs both RootFolderCode and UserFolders as read above.
    ApplyRootFolderCode();
}

// A digit whose folder has vanished changes neither the tree nor the check marks, and
// RootFolderCode keeps the digit. 'D' only checks its item and leaves the tree's root as it is,
// while an unknown code sets the desktop root explicitly.
void TForm1::ApplyRootFolderCode() {
    TMenuItem* checked = nullptr;
    switch (RootFolderCode) {
        case '1':
        case '2':
        case '3':
        case '4':
        case '5': {
            const int n = RootFolderCode - '1';
            if (Settings::FolderExists(UserFolders[n])) {
                ShellTreeView1->SetRoot(UserFolders[n]);
                checked = UserFolderItems()[n];
            }
            break;
        }
        case 'D':
            checked = N18;
            break;
        case 'E':
            ShellTreeView1->SetRoot(ProgramFolder);
            checked = Lumirel1;
            break;
        case 'M':
            ShellTreeView1->SetRoot("rfPersonal");
            checked = N19;
            break;
        default:
            ShellTreeView1->SetRoot("rfDesktop");
            checked = N18;
            break;
    }
    if (checked != nullptr) checked->SetChecked(true);
}

void TForm1::SaveSettings() {
    Settings::SavedValues values;
    values.RootFolderCode = RootFolderCode;
    values.UserFolders = UserFolders;
    values.BackgroundColor = ScrollBox1->Color();
    // Closed while minimized: the state it would come back in.
    values.Maximized = RestoredState() == wsMaximized;
    // Written for a maximized window too, although ParseLines skips the bounds in that case.
    values.Bounds = {Top(), Left(), Width(), Height()};
    values.ZoomPosition = TrackBar1->Position();
    TStrings* lines = Memo1->Lines();
    // Replaces whatever Memo1 held, as ComposeLines clears the lines first.
    Settings::ComposeLines(values, *lines);
    lines->SaveToFile(ProgramFolder + Settings::FileName);
}

void TForm1::InitWindowSize() {
    const Settings::WindowBounds bounds =
        Settings::InitialWindowBounds(Screen->Width(), Screen->Height());
    SetWindowState(wsNormal);
    SetWidth(bounds.Width);
    SetHeight(bounds.Height);
    SetLeft(bounds.Left);
    SetTop(bounds.Top);
}
