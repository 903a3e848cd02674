/*
 * Wraps a QSlider and keeps the bar's own fields as the values that count. A move by the user
 * arrives through valueChanged and a move by the program through SetPosition or a range change;
 * both end in MoveTo, which clamps, stores and raises OnChange. After construction, range and
 * value are written to the slider with its signals blocked, so such a write is not taken for a
 * move by the user. The selection range is never given to the slider: its paint code reads it from
 * the bar at each repaint.
 */
#include "platform/controls/TTrackBar.h"

#include <QPainter>
#include <QPolygon>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyleOptionSlider>
#include <algorithm>

#include "platform/app/TApplication.h"

namespace {

// The cast is unchecked: it holds because the constructor hands a Slider to TWinControl as the
// widget.
QSlider* SliderOf(QWidget* widget) { return static_cast<QSlider*>(widget); }

}  // namespace

// Draws the selection range between the channel and the thumb.
class TTrackBar::Slider : public QSlider {
public:
    // Runs while the bar's base class is still being built, so the pointer may only be stored
    // here; the bar's fields have no values yet.
    explicit Slider(const TTrackBar* bar) : QSlider(Qt::Horizontal), bar_(bar) {}

protected:
    // Paints in three layers, back to front: channel with ticks, selection, thumb. The thumb comes
    // last so that the selection cannot cover it.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QStyleOptionSlider option;
        initStyleOption(&option);
        // The channel as a plain one, without the style's fill up to the
        // thumb: only the selection range is highlighted there.
        QStyleOptionSlider channel = option;
        channel.subControls = QStyle::SC_SliderGroove;
        if (tickPosition() != NoTicks) channel.subControls |= QStyle::SC_SliderTickmarks;
        channel.sliderPosition = channel.upsideDown ? maximum() : minimum();
        style()->drawComplexControl(QStyle::CC_Slider, &channel, &painter, this);
        // An empty or reversed range draws nothing, which includes the initial 0 and 0.
        if (bar_->SelStart() < bar_->SelEnd()) DrawSelection(painter, option);
        // This option still has the real slider position, which only the copy for the channel gave
        // up.
        option.subControls = QStyle::SC_SliderHandle;
        style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
    }

private:
    // The centre of the thumb at a value, along the bar, as the style places ticks.
    int Along(const QStyleOptionSlider& option, int value) const {
        // The thumb's centre travels the length less one thumb. With a width of 210, a thumb of 10
        // and a range of 0 to 10, the span is 200 and value 5 lands at 5 + 100 = 105.
        const int length = style()->pixelMetric(QStyle::PM_SliderLength, &option, this);
        const bool across = orientation() == Qt::Horizontal;
        const int span = (across ? option.rect.width() : option.rect.height()) - length;
        // The selection is stored unchecked, so an end outside the range is drawn at the nearest
        // end of the bar.
        const int clamped = std::clamp(value, minimum(), maximum());
        return (across ? option.rect.x() : option.rect.y()) + length / 2 +
               QStyle::sliderPositionFromValue(minimum(), maximum(), clamped, span,
                                               option.upsideDown);
    }

    void DrawSelection(QPainter& painter, const QStyleOptionSlider& option) const {
        const QRect groove =
            style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
        const int from = Along(option, bar_->SelStart());
        const int to = Along(option, bar_->SelEnd());
        const QColor colour = palette().color(QPalette::Highlight);
        const bool across = orientation() == Qt::Horizontal;
        // The + 1 includes both end pixels: from 45 to 105 is 61 pixels wide.
        const QRect channel = across ? QRect(from, groove.center().y() - 1, to - from + 1, 3)
                                     : QRect(groove.center().x() - 1, from, 3, to - from + 1);
        painter.fillRect(channel, colour);
        // Triangles pointing at the channel, on the side of the ticks (below or right).
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette().color(QPalette::WindowText));
        const int base = across ? groove.bottom() + 2 : groove.right() + 2;
        for (int at : {from, to}) {
            const QPolygon triangle = across ? QPolygon({QPoint(at, base), QPoint(at - 3, base + 4),
                                                         QPoint(at + 3, base + 4)})
                                             : QPolygon({QPoint(base, at), QPoint(base + 4, at - 3),
                                                         QPoint(base + 4, at + 3)});
            painter.drawPolygon(triangle);
        }
    }

    const TTrackBar* bar_;
};

TTrackBar::TTrackBar(TComponent* owner) : TWinControl(owner, new Slider(this)) {
    QSlider* slider = SliderOf(Widget());
    slider->setRange(min_, max_);
    slider->setValue(position_);
    // The slider is also the context object, so the connection ends with it and the lambda is not
    // called afterwards.
    QObject::connect(slider, &QSlider::valueChanged, slider,
                     [this](int value) { MoveTo(value, true); });
    SetPageSize(pageSize_);
    SetLineSize(lineSize_);
    ShowTicks();
}

// The bound set last wins and pushes the other along, which keeps min_ <= max_ as std::clamp
// requires. From 0 to 10, SetMin(15) gives 15 to 15, and a position of 0 moves to 15.
void TTrackBar::SetMin(int min) {
    min_ = min;
    max_ = std::max(max_, min_);
    RangeChanged();
}

void TTrackBar::SetMax(int max) {
    max_ = max;
    min_ = std::min(min_, max_);
    RangeChanged();
}

void TTrackBar::RangeChanged() {
    {
        // QSlider pulls its value into a new range by itself and would signal that; unblocked, the
        // change would reach MoveTo as a move by the user.
        const QSignalBlocker quiet(Widget());
        SliderOf(Widget())->setRange(min_, max_);
    }
    MoveTo(position_, false);
}

void TTrackBar::SetPosition(int position) { MoveTo(position, false); }

void TTrackBar::MoveTo(int position, bool byUser) {
    position = std::clamp(position, min_, max_);
    {
        // Blocking silences only the signals; the slider still moves and repaints. For a move by
        // the user it already has this value.
        const QSignalBlocker quiet(Widget());
        SliderOf(Widget())->setValue(position);
    }
    if (position == position_) return;
    // Stored before the event, so a handler reads the new Position, and a handler that sets the
    // same position again stops at the test above.
    position_ = position;
    if (byUser)
        Fire(OnChange, this);
    else if (OnChange && !TComponent::Destroying())
        OnChange(this);
}

// Neither end is clamped or compared with the other, so both can be set in any order.
void TTrackBar::SetSelStart(int selStart) {
    selStart_ = selStart;
    Widget()->update();
}

void TTrackBar::SetSelEnd(int selEnd) {
    selEnd_ = selEnd;
    Widget()->update();
}

void TTrackBar::SetBorderWidth(int width) {
    borderWidth_ = std::max(0, width);
    Widget()->setContentsMargins(borderWidth_, borderWidth_, borderWidth_, borderWidth_);
}

void TTrackBar::SetOrientation(TTrackBarOrientation orientation) {
    orientation_ = orientation;
    SliderOf(Widget())->setOrientation(orientation == trHorizontal ? Qt::Horizontal : Qt::Vertical);
    ShowTicks();
}

void TTrackBar::SetPageSize(int pageSize) {
    pageSize_ = pageSize;
    SliderOf(Widget())->setPageStep(pageSize);
}

void TTrackBar::SetLineSize(int lineSize) {
    lineSize_ = lineSize;
    SliderOf(Widget())->setSingleStep(lineSize);
}

void TTrackBar::SetFrequency(int frequency) {
    frequency_ = frequency;
    ShowTicks();
}

void TTrackBar::SetTickMarks(TTickMark marks) {
    tickMarks_ = marks;
    ShowTicks();
}

void TTrackBar::SetTickStyle(TTickStyle style) {
    tickStyle_ = style;
    ShowTicks();
}

// Every setter that affects ticks ends here, so the interval skipped under tsNone is set once
// another style is chosen. Qt gives left and right ticks the same values as above and below, so a
// vertical bar needs no cases of its own.
void TTrackBar::ShowTicks() {
    QSlider* slider = SliderOf(Widget());
    if (tickStyle_ == tsNone) {
        slider->setTickPosition(QSlider::NoTicks);
        return;
    }
    switch (tickMarks_) {
        case tmTopLeft:
            slider->setTickPosition(QSlider::TicksAbove);
            break;
        case tmBoth:
            slider->setTickPosition(QSlider::TicksBothSides);
            break;
        default:
            slider->setTickPosition(QSlider::TicksBelow);
            break;
    }
    // Qt reads an interval of 0 as a request to choose one itself; the floor of 1 prevents that,
    // while Frequency still returns the value given.
    slider->setTickInterval(std::max(1, frequency_));
}
