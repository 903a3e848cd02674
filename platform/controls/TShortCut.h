#pragma once

#include <QtCore/qnamespace.h>

#include <cstdint>
#include <string>

// A key with its modifiers: the virtual key code (0x41 'A' .. 0x5A, 0x30 '0'
// .. 0x39, 0x70 F1 .. 0x7B F12, ...) or'ed with scShift, scCtrl, scAlt.
using TShortCut = std::uint16_t;

constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;

constexpr TShortCut ShortCut(int key, TShortCut modifiers) {
    return static_cast<TShortCut>((key & 0xFF) | modifiers);
}

// "Ctrl+Alt+D", "Ctrl+F4", "Shift+Del", "F5"; 0 for a text it does not know.
TShortCut TextToShortCut(const std::string& text);
// The text shown beside a menu item: "Ctrl+Alt+D".
std::string ShortCutToText(TShortCut shortCut);

// --- for platform/ only ---
TShortCut ShortCutFromQt(int key, Qt::KeyboardModifiers modifiers);
