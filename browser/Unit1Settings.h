#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/controls/TStrings.h"

// The settings file "VoduDede.cfg" beside the program, as plain values, so the
// line rules can be checked without a window. TForm1 applies them (LoadSettings)
// and gathers them (FormClose).
namespace Settings {

inline constexpr const char* FileName = "VoduDede.cfg";
inline constexpr int LineCount = 13;
inline constexpr int UserFolderCount = 5;
inline constexpr const char* SaveFailedText = "設定保存ファイル「VoduDede.cfg」に保存できません";

struct WindowBounds {
    int Top = 0;
    int Left = 0;
    int Width = 0;
    int Height = 0;
    bool operator==(const WindowBounds&) const = default;
};

// What a file gives, line by line; nullopt where the line is empty or invalid and
// the program keeps what it has.
struct ReadValues {
    std::optional<char> RootFolderCode;                    // line 1
    std::array<std::string, UserFolderCount> UserFolders;  // lines 2 to 6, as they stand
    std::optional<std::int32_t> BackgroundColor;           // line 7
    bool Maximized = false;                                // line 8
    std::optional<WindowBounds> Bounds;                    // lines 9 to 12, all four or none
    std::optional<std::int32_t> ZoomPosition;              // line 13, not yet clamped
};

// What the close writes.
struct SavedValues {
    char RootFolderCode = '\0';  // '\0': no code set, an empty line
    std::array<std::string, UserFolderCount> UserFolders;
    std::int32_t BackgroundColor = 0;
    bool Maximized = false;
    WindowBounds Bounds;
    int ZoomPosition = 2;
};

// Whole-line integer: leading spaces, an optional sign, decimal digits and nothing
// after; without a sign also hexadecimal after "$", "x", "X", "0x" or "0X".
// The value must fit in a signed 32-bit integer.
std::optional<std::int32_t> ParseInteger(std::string_view line);

// Lines beyond the file's end read as empty; lines after the 13th are ignored.
ReadValues ParseLines(const TStrings& lines);

// The 13 lines of a close, in place of what the buffer held; a user folder that no
// longer exists is written empty.
void ComposeLines(const SavedValues& values, TStrings& lines);

bool FolderExists(const std::string& path);

// The default placement: 810 x 512 centred on a screen of the given size
// (integer division toward zero, so a small screen gives a negative Left or Top).
WindowBounds InitialWindowBounds(int screenWidth, int screenHeight);

}  // namespace Settings
