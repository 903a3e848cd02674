#pragma once

#include <cstdint>
#include <functional>

// The range guide's arithmetic: the box that holds the 1/8 copy, the red frame
// of the visible part, the scroll positions that a point on the guide asks for,
// and the pan step's throttle.
namespace RangeGuide {

inline constexpr int BandTop = 1;
inline constexpr int BandHeight = 38;
inline constexpr int MaxWidth = 60;

struct Box {
    int Top = BandTop;
    int Width = 0;
    int Height = BandHeight;
};

// The guide box for a picture of W x H as decoded (the zoom factor plays no part).
Box GuideBox(int decodedWidth, int decodedHeight);

// Right and bottom are exclusive.
struct Rect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool operator==(const Rect&) const = default;
};

struct ViewState {
    bool ScrollMode = false;
    int ScrollX = 0;
    int ScrollY = 0;
    int ClientWidth = 0;
    int ClientHeight = 0;
    int PictureWidth = 0;  // zoomed
    int PictureHeight = 0;
};

// The frame of the visible part inside a guide box of w x h.
Rect GuideFrame(const ViewState& view, int boxWidth, int boxHeight);

struct ScrollTarget {
    bool MoveX = false;
    bool MoveY = false;
    int X = 0;  // before the scroll box clamps it
    int Y = 0;
};

// Scroll positions that bring the point (x, y) of the guide box to the middle of the view.
// An axis on which the box has no extent (a picture far wider or higher than the band) is
// left alone rather than divided by zero.
ScrollTarget PositionFromGuide(int x, int y, int boxWidth, int boxHeight, const ViewState& view);

// Pan moves closer together than this are dropped (their distance is made up by the next step).
inline constexpr std::int64_t PanIntervalMs = 10;

// The clock of the pan steps, in milliseconds; tests put their own in its place.
extern std::function<std::int64_t()> PanClock;

// A pan step is due when more than 0.01 s lies between the two clock readings, either way.
bool PanStepDue(std::int64_t lastMs, std::int64_t nowMs);

}  // namespace RangeGuide
