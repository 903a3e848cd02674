#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/app/Events.h"
#include "platform/app/TComponent.h"

class QTimer;

// Raises OnTimer every Interval milliseconds while Enabled (and Interval > 0).
// Switching it on while on, or off while off, changes nothing; a new interval
// while it runs counts from that moment.
class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* owner);
    ~TTimer() override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    int Interval() const { return interval_; }
    void SetInterval(int interval);

    // When the count now running began (the last start, restart or tick), in
    // milliseconds of the timers' clock; kept while the timer is off.
    std::int64_t CountStart() const { return countStart_; }
    using TClock = std::function<std::int64_t()>;
    // The clock every timer reads for CountStart; nullptr puts back the
    // monotonic clock. Tests set their own, to tell when a count began.
    static void SetClock(TClock clock);

    TNotifyEvent OnTimer;

    // --- for platform/ and its tests only ---
    const QTimer* QtTimer() const { return timer_.get(); }

private:
    void Update();

    std::unique_ptr<QTimer> timer_;
    bool enabled_ = true;
    int interval_ = 1000;
    std::int64_t countStart_ = 0;
};
