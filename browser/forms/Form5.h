#pragma once

// The folder-choice window's design sizes.
namespace Form5Design {

inline constexpr int Width = 340;
inline constexpr int Height = 258;
inline constexpr int FolderNumberMin = 1;
inline constexpr int FolderNumberMax = 5;

}  // namespace Form5Design
