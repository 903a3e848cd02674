/*
 * Drives OnTimer from a QTimer and records in countStart_ when the current interval began, read
 * from a replaceable clock. Changes to the enabled state or the interval pass through Update,
 * which restarts or stops the timer.
 */
#include "platform/app/TTimer.h"

#include <QTimer>
#include <chrono>

#include "platform/app/TApplication.h"

namespace {

std::int64_t SteadyMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Returned by reference so that SetClock can replace it; one clock serves all timers.
TTimer::TClock& Clock() {
    static TTimer::TClock clock = SteadyMilliseconds;
    return clock;
}

}  // namespace

void TTimer::SetClock(TClock clock) { Clock() = clock ? std::move(clock) : SteadyMilliseconds; }

TTimer::TTimer(TComponent* owner) : TComponent(owner), timer_(std::make_unique<QTimer>()) {
    Application->Attach();
    timer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer_.get(), &QTimer::timeout, [this] {
        // Noted before the handler runs, so the handler's own duration does not shift the start.
        countStart_ = Clock()();
        Fire(OnTimer, this);
    });
    Update();
}

TTimer::~TTimer() = default;

void TTimer::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Update();
}

void TTimer::SetInterval(int interval) {
    // Setting the same interval again does not restart a running count.
    if (interval == interval_) return;
    interval_ = interval;
    Update();
}

// Starting anew counts the interval from now.
void TTimer::Update() {
    // An interval of zero or less stops the timer, whereas a QTimer started with 0 would fire on
    // every pass of the event loop.
    if (enabled_ && interval_ > 0) {
        countStart_ = Clock()();
        timer_->start(interval_);
    } else {
        timer_->stop();
    }
}
