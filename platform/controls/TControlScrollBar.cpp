/*
 * Serves one axis of a scroll box: the range and the largest position are worked out from the box,
 * and changes of position go through SetPosition. ScrollMessage turns an SB_* code into a target
 * position and leaves the limits to SetPosition, which clamps it and hands it to the box's
 * ScrollTo. No method here writes position_ itself.
 */
#include "platform/controls/TControlScrollBar.h"

#include <algorithm>

#include "platform/app/Messages.h"
#include "platform/controls/TScrollBox.h"

int TControlScrollBar::Range() const {
    return box_->AutoScroll() ? box_->AutoRange(kind_) : range_;
}

void TControlScrollBar::SetRange(int range) {
    // While AutoScroll is on, Range() ignores range_, so a range stored without this call would
    // have no effect.
    box_->StopAutoScroll();
    range_ = std::max(0, range);
    box_->UpdateScrollBars();
}

int TControlScrollBar::ClientExtent() const {
    return kind_ == sbHorizontal ? box_->ClientWidth() : box_->ClientHeight();
}

bool TControlScrollBar::IsScrollBarVisible() const {
    const ScrollArithmetic::Layout layout = box_->ScrollLayout();
    return kind_ == sbHorizontal ? layout.horizontalBar : layout.verticalBar;
}

int TControlScrollBar::MaxPosition() const {
    if (!IsScrollBarVisible()) return 0;
    return ScrollArithmetic::MaxPosition(Range(), ClientExtent());
}

void TControlScrollBar::SetPosition(int position) {
    // Children that moved since the last update count first, as if heard at once.
    box_->UpdateScrollBars();
    // MaxPosition() is 0 while the bar does not show, so every request then becomes 0. At position
    // 3 with a line step of 8, SB_LINEUP asks for -5 and gets 0.
    box_->ScrollTo(kind_, std::clamp(position, 0, MaxPosition()));
    box_->UpdateScrollBars();
}

void TControlScrollBar::SetVisible(bool visible) {
    visible_ = visible;
    box_->UpdateScrollBars();
}

void TControlScrollBar::ScrollMessage(int code, int thumbPosition) {
    switch (code) {
        case SB_LINEUP:
            SetPosition(position_ - increment_);
            break;
        case SB_LINEDOWN:
            SetPosition(position_ + increment_);
            break;
        case SB_PAGEUP:
            SetPosition(position_ - ClientExtent());
            break;
        case SB_PAGEDOWN:
            SetPosition(position_ + ClientExtent());
            break;
        case SB_THUMBPOSITION:
            SetPosition(thumbPosition);
            break;
        case SB_THUMBTRACK:
            if (tracking_) SetPosition(thumbPosition);
            break;
        case SB_TOP:
            SetPosition(0);
            break;
        case SB_BOTTOM:
            SetPosition(MaxPosition());
            break;
        default:
            break;
    }
}
