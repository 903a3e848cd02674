#pragma once

#include "platform/app/Messages.h"
#include "platform/controls/ScrollArithmetic.h"
#include "platform/controls/TControlScrollBar.h"
#include "platform/controls/TForm.h"
#include "platform/controls/TWinControl.h"

class QScrollBar;

// A container whose contents scroll. Each axis has a scroll bar with a range
// and a position (TControlScrollBar); children are placed in the client area
// (inside the border and the visible bars) and move with the positions. With
// AutoScroll the ranges follow the right and bottom edges of the farthest
// visible children; an explicit range switches it off.
//
// Every action of the user on a scroll bar arrives as a WM_HSCROLL or
// WM_VSCROLL message through WindowProc before it is applied, and each one
// ends with an SB_ENDSCROLL message when the button is let go. A program
// may put its own method in WindowProc and pass the messages on to the one
// it replaced; changes the program makes itself send no message.
//
// The box raises OnResize whenever its client size changes: when the box is
// resized and when a scroll bar appears or goes. Changes of the children
// (with AutoScroll) reach the ranges once the current event is over, or
// before that when the program next sets a range or a position; the program's
// own reads (Range, ClientWidth...) always see the children as they are.
class TScrollBox : public TWinControl {
public:
    explicit TScrollBox(TComponent* owner);
    ~TScrollBox() override;

    TControlScrollBar* HorzScrollBar() { return &horizontal_; }
    TControlScrollBar* VertScrollBar() { return &vertical_; }
    const TControlScrollBar* HorzScrollBar() const { return &horizontal_; }
    const TControlScrollBar* VertScrollBar() const { return &vertical_; }
    bool AutoScroll() const { return autoScroll_; }
    // Off: both ranges, and with them the positions, drop to 0.
    void SetAutoScroll(bool autoScroll);
    // bsSingle (the default, a flat one-pixel frame) or bsNone.
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);

    int ClientWidth() const override;
    int ClientHeight() const override;

    // The message handler in force; starts as WndProc.
    TWndMethod WindowProc;
    // The box's own message handling: scroll messages move the positions.
    void WndProc(TMessage& message);
    // Sends a message through WindowProc.
    void Perform(TMessage& message);

    // --- for platform/ only ---
    QWidget* ClientWidget() const override;
    QScrollBar* ScrollBarWidget(TScrollBarKind kind) const;
    bool HandleEvent(QWidget* watched, QEvent* event) override;
    // Which bars show and the client extent they leave, read now.
    ScrollArithmetic::Layout ScrollLayout() const;
    int AutoRange(TScrollBarKind kind) const;
    // An explicit range was set: the ranges stay where AutoScroll left them.
    void StopAutoScroll();
    // Moves the contents to a position already clamped.
    void ScrollTo(TScrollBarKind kind, int position);
    // Brings positions, bars and client area in line with the ranges now.
    void UpdateScrollBars();

protected:
    void Resized() override;

private:
    class Bar;
    class ChildWatcher;
    void PaintBorder(QWidget* frame);
    void UserScroll(TScrollBarKind kind, int code, int thumbPosition);
    void ShowBar(TControlScrollBar& model, QScrollBar* widget, bool shown, int extent);
    void ScheduleUpdate();
    int BorderWidth() const { return borderStyle_ == bsSingle ? 1 : 0; }
    int BarExtent() const;

    TControlScrollBar horizontal_{this, sbHorizontal};
    TControlScrollBar vertical_{this, sbVertical};
    QWidget* viewport_ = nullptr;
    Bar* horizontalBar_ = nullptr;
    Bar* verticalBar_ = nullptr;
    QWidget* corner_ = nullptr;
    ChildWatcher* childWatcher_ = nullptr;
    bool autoScroll_ = true;
    TBorderStyle borderStyle_ = bsSingle;
    bool updating_ = false;
    bool updatePending_ = false;
    ScrollArithmetic::Layout shownLayout_;
};
