/*
 * Keeps position_ within min_ .. max_ and mirrors the three into a QProgressBar; changes to range
 * or position end in ShowPosition.
 */
#include "platform/controls/TProgressBar.h"

#include <QProgressBar>
#include <algorithm>

TProgressBar::TProgressBar(TComponent* owner) : TWinControl(owner, new QProgressBar) {
    auto* bar = static_cast<QProgressBar*>(Widget());
    bar->setTextVisible(false);
    bar->setFocusPolicy(Qt::NoFocus);
    ShowPosition();
}

void TProgressBar::SetMin(int min) {
    min_ = min;
    // The other limit gives way, as std::clamp needs min_ <= max_: SetMin(150) on 0 .. 100 makes
    // both limits and the position 150.
    max_ = std::max(max_, min_);
    SetPosition(position_);
}

void TProgressBar::SetMax(int max) {
    max_ = max;
    min_ = std::min(min_, max_);
    SetPosition(position_);
}

void TProgressBar::SetPosition(int position) {
    position_ = std::clamp(position, min_, max_);
    ShowPosition();
}

void TProgressBar::StepIt() {
    // Widened so the sum cannot overflow. With 0 .. 100 and step 10, 90 goes to 100 and the next
    // step to 0.
    const long long next = static_cast<long long>(position_) + step_;
    SetPosition(next > max_ ? min_ : static_cast<int>(next));
}

void TProgressBar::ShowPosition() {
    auto* bar = static_cast<QProgressBar*>(Widget());
    // An empty range would make Qt show a busy bar; show an empty one instead.
    if (max_ > min_)
        bar->setRange(min_, max_);
    else
        bar->setRange(0, 1);
    bar->setValue(max_ > min_ ? position_ : 0);
}
