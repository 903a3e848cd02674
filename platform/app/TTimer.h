#pragma once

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

    TNotifyEvent OnTimer;

    // --- for platform/ and its tests only ---
    const QTimer* QtTimer() const { return timer_.get(); }

private:
    void Update();

    std::unique_ptr<QTimer> timer_;
    bool enabled_ = true;
    int interval_ = 1000;
};
