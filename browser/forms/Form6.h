#pragma once

// The rename window's design sizes.
namespace Form6Design {

inline constexpr int ClientWidth = 316;
inline constexpr int ClientHeight = 136;
inline constexpr int Width = 324;
inline constexpr int MinHeight = 170;
inline constexpr int MaxHeight = 177;

}  // namespace Form6Design
