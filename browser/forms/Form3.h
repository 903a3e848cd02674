#pragma once

// The maker-note list window's design sizes, which the layout in Form3.cpp
// uses and the tests check against.
namespace Form3Design {

inline constexpr int Width = 792;
inline constexpr int Height = 389;
inline constexpr int ItemHeight = 12;
inline constexpr int ScrollWidth = 5000;

}  // namespace Form3Design
