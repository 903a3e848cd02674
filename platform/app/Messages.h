#pragma once

#include <cstdint>
#include <functional>

// Window messages, for the few places where the program sees a control's
// messages before the control does (a replaced WindowProc). Numbers and
// codes are those the program's code names.
struct TMessage {
    unsigned Msg = 0;
    std::uintptr_t WParam = 0;
    std::intptr_t LParam = 0;
    std::intptr_t Result = 0;
};

using TWndMethod = std::function<void(TMessage& Message)>;

constexpr unsigned WM_HSCROLL = 0x0114;
constexpr unsigned WM_VSCROLL = 0x0115;

// Scroll-bar actions: the low 16 bits of a scroll message's WParam.
constexpr int SB_LINEUP = 0;
constexpr int SB_LINEDOWN = 1;
constexpr int SB_PAGEUP = 2;
constexpr int SB_PAGEDOWN = 3;
constexpr int SB_THUMBPOSITION = 4;
constexpr int SB_THUMBTRACK = 5;
constexpr int SB_TOP = 6;
constexpr int SB_BOTTOM = 7;
// Closes every scroll-bar action (button released); moves nothing.
constexpr int SB_ENDSCROLL = 8;

// A scroll message; the thumb position sits above the code, whole.
inline TMessage ScrollMessage(unsigned msg, int code, int thumbPosition = 0) {
    TMessage message;
    message.Msg = msg;
    message.WParam = static_cast<std::uintptr_t>(code & 0xFFFF) |
                     (static_cast<std::uintptr_t>(static_cast<std::uint32_t>(thumbPosition)) << 16);
    return message;
}
inline int ScrollCode(const TMessage& message) { return static_cast<int>(message.WParam & 0xFFFF); }
inline int ScrollThumbPosition(const TMessage& message) {
    return static_cast<int>(static_cast<std::uint32_t>(message.WParam >> 16));
}
