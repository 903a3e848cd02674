#pragma once

#include "platform/controls/TWinControl.h"

enum TTrackBarOrientation { trHorizontal, trVertical };
enum TTickMark { tmBottomRight, tmTopLeft, tmBoth };
enum TTickStyle { tsNone, tsAuto, tsManual };

// A slider over Min .. Max. Position is always kept within the range (also
// when the range changes), and OnChange runs only when the position really
// changes: through the dispatch point when the user moves it, directly when
// the program sets it. Ticks, page size and the selection range only change
// how it looks: a selection range (SelStart below SelEnd) shows as the
// highlighted part of the channel, with triangles at its ends.
class TTrackBar : public TWinControl {
public:
    explicit TTrackBar(TComponent* owner);

    int Min() const { return min_; }
    void SetMin(int min);
    int Max() const { return max_; }
    void SetMax(int max);
    int Position() const { return position_; }
    void SetPosition(int position);

    TTrackBarOrientation Orientation() const { return orientation_; }
    void SetOrientation(TTrackBarOrientation orientation);
    int PageSize() const { return pageSize_; }
    void SetPageSize(int pageSize);
    int LineSize() const { return lineSize_; }
    void SetLineSize(int lineSize);
    int Frequency() const { return frequency_; }
    void SetFrequency(int frequency);
    TTickMark TickMarks() const { return tickMarks_; }
    void SetTickMarks(TTickMark marks);
    TTickStyle TickStyle() const { return tickStyle_; }
    void SetTickStyle(TTickStyle style);
    int SelStart() const { return selStart_; }
    void SetSelStart(int selStart);
    int SelEnd() const { return selEnd_; }
    void SetSelEnd(int selEnd);
    // Empty pixels around the bar.
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int width);

    TNotifyEvent OnChange;

    // --- for platform/ only ---
    class Slider;

private:
    // The range changed: the position follows into it.
    void RangeChanged();
    void MoveTo(int position, bool byUser);
    void ShowTicks();

    int min_ = 0;
    int max_ = 10;
    int position_ = 0;
    TTrackBarOrientation orientation_ = trHorizontal;
    int pageSize_ = 2;
    int lineSize_ = 1;
    int frequency_ = 1;
    TTickMark tickMarks_ = tmBottomRight;
    TTickStyle tickStyle_ = tsAuto;
    int selStart_ = 0;
    int selEnd_ = 0;
    int borderWidth_ = 0;
};
