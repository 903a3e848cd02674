/*
 * Shows two tool buttons inside a plain frame and turns their clicks into steps of a stored
 * position. A click runs through ArrowClicked, which lets StepPosition work out the new value,
 * stores it and raises OnClick. A resize or a new orientation leads to PlaceArrows.
 */
#include "platform/controls/TUpDown.h"

#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <cstdint>

#include "platform/controls/CallbackWidget.h"
#include "platform/app/TApplication.h"

namespace {

// Keeps the low 16 bits as a signed value: 40000 becomes -25536 and 70000 becomes 4464.
int To16Bit(int value) { return static_cast<std::int16_t>(value); }

}  // namespace

TUpDown::TUpDown(TComponent* owner) : TWinControl(owner, new CallbackWidget) {
    static_cast<CallbackWidget*>(Widget())->onResize = [this] { PlaceArrows(); };
    SetClicksFromMouse(false);
    QWidget* frame = Widget();
    frame->setFocusPolicy(Qt::NoFocus);
    next_ = new QToolButton(frame);
    prev_ = new QToolButton(frame);
    for (QToolButton* arrow : {next_, prev_}) {
        // An arrow held down keeps sending clicked, and each repeat is a full step with its own
        // OnClick.
        arrow->setAutoRepeat(true);
        arrow->setFocusPolicy(Qt::NoFocus);
    }
    QObject::connect(next_, &QToolButton::clicked, frame, [this] { ArrowClicked(btNext); });
    QObject::connect(prev_, &QToolButton::clicked, frame, [this] { ArrowClicked(btPrev); });
    PlaceArrows();
}

int TUpDown::StepPosition(int position, int min, int max, int increment, bool wrap,
                          TUDBtnType button) {
    // Min may be larger than Max; the range is the span between them either way.
    const int low = std::min(min, max);
    const int high = std::max(min, max);
    const int next = button == btNext ? position + increment : position - increment;
    // Wrapping drops the excess: in 0 to 100, a step of 5 up from 99 gives 0, not 4, and without
    // wrapping 100.
    if (next > high) return wrap ? low : high;
    if (next < low) return wrap ? high : low;
    return next;
}

void TUpDown::ArrowClicked(TUDBtnType button) {
    if (!Enabled()) return;
    position_ = StepPosition(position_, min_, max_, increment_, wrap_, button);
    // Raised even when the position stayed at an end of the range; a handler already reads the new
    // position.
    Fire(OnClick, this, button);
}

void TUpDown::SetMin(int min) { min_ = To16Bit(min); }

void TUpDown::SetMax(int max) { max_ = To16Bit(max); }

void TUpDown::SetPosition(int position) {
    // Cutting comes before clamping, so in 0 to 100 a position of 40000 becomes -25536 and ends at
    // 0, not 100.
    position_ = std::clamp(To16Bit(position), std::min(min_, max_), std::max(min_, max_));
}

void TUpDown::SetIncrement(int increment) { increment_ = increment; }

void TUpDown::SetOrientation(TUDOrientation orientation) {
    orientation_ = orientation;
    PlaceArrows();
}

void TUpDown::PlaceArrows() {
    // The resize callback is installed before the arrows are created, so a call may come too
    // early.
    if (next_ == nullptr || prev_ == nullptr) return;
    const QRect area = Widget()->rect();
    if (orientation_ == udHorizontal) {
        // The second arrow takes the odd pixel: a width of 21 splits into 10 and 11.
        const int half = area.width() / 2;
        prev_->setArrowType(Qt::LeftArrow);
        next_->setArrowType(Qt::RightArrow);
        prev_->setGeometry(0, 0, half, area.height());
        next_->setGeometry(half, 0, area.width() - half, area.height());
    } else {
        const int half = area.height() / 2;
        next_->setArrowType(Qt::UpArrow);
        prev_->setArrowType(Qt::DownArrow);
        next_->setGeometry(0, 0, area.width(), half);
        prev_->setGeometry(0, half, area.width(), area.height() - half);
    }
}
