#pragma once

#include <memory>

#include "platform/controls/TControl.h"

enum TResizeStyle { rsNone, rsLine, rsUpdate, rsPattern };

// A bar the user drags to resize the control it lies against: for a splitter
// aligned left (top) the visible control whose right (bottom) edge touches it.
// The new size stays within MinSize and the room the other aligned controls
// leave (MinSize of it for the rest); with AutoSnap a size at or below MinSize
// closes the control (size 0). The size is applied when the button is let go
// (rsUpdate: while dragging), and OnMoved follows each change of it.
class TSplitter : public TControl {
public:
    explicit TSplitter(TComponent* owner);
    ~TSplitter() override;

    // Also sets the cursor: horizontal resizing for left and right, vertical otherwise.
    void SetAlign(TAlign align);
    int MinSize() const { return minSize_; }
    void SetMinSize(int minSize) { minSize_ = minSize; }
    bool AutoSnap() const { return autoSnap_; }
    void SetAutoSnap(bool autoSnap) { autoSnap_ = autoSnap; }
    TResizeStyle ResizeStyle() const { return resizeStyle_; }
    void SetResizeStyle(TResizeStyle style) { resizeStyle_ = style; }

    // The size a drag of `split` pixels gives a control of oldSize.
    static int DraggedSize(TAlign align, int oldSize, int split, int minSize, int maxSize,
                           bool autoSnap);

    TNotifyEvent OnMoved;

protected:
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    bool Horizontal() const { return Align() == alLeft || Align() == alRight; }
    // The control this splitter resizes, or nullptr.
    TControl* FindControl() const;
    int MaxSizeFor(const TControl* control) const;
    int SizeOf(const TControl* control) const;
    void Resize(int newSize);
    void ShowLine(int split);
    void HideLine();

    int minSize_ = 30;
    bool autoSnap_ = true;
    TResizeStyle resizeStyle_ = rsPattern;
    TControl* control_ = nullptr;
    int downPosition_ = 0;
    int oldSize_ = 0;
    int maxSize_ = 0;
    int newSize_ = 0;
    // The line that shows where the edge will go while dragging.
    class Line;
    std::unique_ptr<Line> line_;
};
