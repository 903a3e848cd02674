#pragma once

#include <string>

// The About window's design sizes and its pictures, built into the program.
namespace Form8Design {

inline constexpr int ClientWidth = 340;
inline constexpr int ClientHeight = 222;
// The outer height 253..264 of the design, less its frame; the width is fixed.
inline constexpr int MaxClientHeight = 233;
inline constexpr int SpriteStartLeft = 24;

inline const std::string LogoPicture = ":/artwork/logo.png";
inline const std::string WalkDayPicture = ":/artwork/walk-day.png";
inline const std::string ClickDayPicture = ":/artwork/click-day.png";
inline const std::string WalkNightPicture = ":/artwork/walk-night.png";
inline const std::string ClickNightPicture = ":/artwork/click-night.png";

}  // namespace Form8Design
