#pragma once

// The histogram window's design sizes, which the layout in Form7.cpp uses and
// the tests check against.
namespace Form7Design {

inline constexpr int ClientWidth = 266;
inline constexpr int ClientHeight = 268;
// The outer limits 274..778 x 302..660 of the design, less its frame.
inline constexpr int MaxClientWidth = 770;
inline constexpr int MaxClientHeight = 626;
inline constexpr int ImageWidth = 258;
inline constexpr int ImageHeight = 202;
inline constexpr int StartOpacity = 235;

}  // namespace Form7Design
