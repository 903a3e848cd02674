#pragma once

#include <algorithm>

// The arithmetic of a scroll box, apart from any widget: which bars show,
// the client extent they leave, and where a position may lie.
namespace ScrollArithmetic {

// The largest position an axis allows: its range less the client extent, never below 0.
constexpr int MaxPosition(int range, int extent) { return std::max(0, range - extent); }

constexpr int ClampPosition(int position, int range, int extent) {
    return std::clamp(position, 0, MaxPosition(range, extent));
}

struct Layout {
    bool horizontalBar = false;
    bool verticalBar = false;
    int clientWidth = 0;
    int clientHeight = 0;
};

// The bars for an area of innerWidth x innerHeight inside the border. A bar
// shows when it is allowed and its range exceeds the extent left beside the
// other bar; one bar taking room can make the other one necessary.
constexpr Layout LayOut(int innerWidth, int innerHeight, int horizontalRange, int verticalRange,
                        bool horizontalAllowed, bool verticalAllowed, int barExtent) {
    Layout layout;
    layout.horizontalBar = horizontalAllowed && horizontalRange > innerWidth;
    layout.verticalBar = verticalAllowed && verticalRange > innerHeight;
    if (layout.horizontalBar && !layout.verticalBar)
        layout.verticalBar = verticalAllowed && verticalRange > innerHeight - barExtent;
    if (layout.verticalBar && !layout.horizontalBar)
        layout.horizontalBar = horizontalAllowed && horizontalRange > innerWidth - barExtent;
    layout.clientWidth = std::max(0, innerWidth - (layout.verticalBar ? barExtent : 0));
    layout.clientHeight = std::max(0, innerHeight - (layout.horizontalBar ? barExtent : 0));
    return layout;
}

}  // namespace ScrollArithmetic
