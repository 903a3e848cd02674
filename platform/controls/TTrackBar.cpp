#include "platform/controls/TTrackBar.h"

#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>

#include "platform/app/TApplication.h"

namespace {

QSlider* SliderOf(QWidget* widget) { return static_cast<QSlider*>(widget); }

}  // namespace

TTrackBar::TTrackBar(TComponent* owner) : TWinControl(owner, new QSlider(Qt::Horizontal)) {
    QSlider* slider = SliderOf(Widget());
    slider->setRange(min_, max_);
    slider->setValue(position_);
    QObject::connect(slider, &QSlider::valueChanged, slider,
                     [this](int value) { MoveTo(value, true); });
    SetPageSize(pageSize_);
    SetLineSize(lineSize_);
    ShowTicks();
}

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
        const QSignalBlocker quiet(Widget());
        SliderOf(Widget())->setRange(min_, max_);
    }
    MoveTo(position_, false);
}

void TTrackBar::SetPosition(int position) { MoveTo(position, false); }

void TTrackBar::MoveTo(int position, bool byUser) {
    position = std::clamp(position, min_, max_);
    {
        const QSignalBlocker quiet(Widget());
        SliderOf(Widget())->setValue(position);
    }
    if (position == position_) return;
    position_ = position;
    if (byUser)
        Fire(OnChange, this);
    else if (OnChange && !TComponent::Destroying())
        OnChange(this);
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
    slider->setTickInterval(std::max(1, frequency_));
}
