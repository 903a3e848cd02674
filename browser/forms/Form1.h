#pragma once

// The main window's design sizes, which the layout in Form1.cpp uses and the
// tests check against.
namespace Form1Design {

inline constexpr int ClientWidth = 786;
inline constexpr int ClientHeight = 534;
inline constexpr int MinWidth = 320;
inline constexpr int MinHeight = 300;
inline constexpr int ListPanelWidth = 210;
inline constexpr int SplitterWidth = 4;
inline constexpr int StatusBarHeight = 19;
inline constexpr int ControlPanelHeight = 39;
inline constexpr int UpperHeight = ClientHeight - StatusBarHeight - ControlPanelHeight;  // 476
inline constexpr int TreeHeight = 201;
inline constexpr int ZoomDesignPosition = 2;

}  // namespace Form1Design
