#pragma once

class TScrollBox;

enum TScrollBarKind { sbHorizontal, sbVertical };

// One scroll bar of a scroll box: its range (the extent of the contents),
// its position (how far the contents are scrolled), the line step of its
// arrows, and how it behaves. The position always lies within 0 .. max(0,
// Range - the client extent), the extent read anew each time, and 0 while
// the bar does not show; setting it moves the box's contents with it.
class TControlScrollBar {
public:
    TControlScrollBar(TScrollBox* box, TScrollBarKind kind) : box_(box), kind_(kind) {}
    TControlScrollBar(const TControlScrollBar&) = delete;
    TControlScrollBar& operator=(const TControlScrollBar&) = delete;

    TScrollBarKind Kind() const { return kind_; }
    // The explicit range, or with the box's AutoScroll the far edge of its
    // farthest visible child. Setting it switches AutoScroll off.
    int Range() const;
    void SetRange(int range);
    int Position() const { return position_; }
    void SetPosition(int position);
    // The line step of the arrows.
    int Increment() const { return increment_; }
    void SetIncrement(int increment) { increment_ = increment; }
    // The contents follow the thumb while it is dragged; otherwise only when it is let go.
    bool Tracking() const { return tracking_; }
    void SetTracking(bool tracking) { tracking_ = tracking; }
    bool Smooth() const { return smooth_; }
    void SetSmooth(bool smooth) { smooth_ = smooth; }
    // The bar may show (it shows when its range exceeds the client extent).
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    // The bar shows now.
    bool IsScrollBarVisible() const;
    // The largest position the bar allows now.
    int MaxPosition() const;

    // --- for platform/ only ---
    // One scroll-bar action (an SB_* code) as the box's own message handling does it.
    void ScrollMessage(int code, int thumbPosition);

private:
    friend class TScrollBox;
    int ClientExtent() const;

    TScrollBox* box_;
    TScrollBarKind kind_;
    int range_ = 0;
    int position_ = 0;
    int increment_ = 8;
    bool tracking_ = false;
    bool smooth_ = false;
    bool visible_ = true;
};
