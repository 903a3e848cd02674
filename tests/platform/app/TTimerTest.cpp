#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

#include "platform/app/TTimer.h"
#include "platform/core/Errors.h"
#include "tests/support/ScriptedModal.h"

namespace {

void Wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Remaining time of the count: a restart brings it back to the full interval.
int Remaining(const TTimer& timer) { return timer.QtTimer()->remainingTime(); }

TEST(TTimerTest, SwitchingOnWhileOnOrOffWhileOffChangesNothing) {
    TTimer timer(nullptr);
    timer.SetInterval(5000);
    ASSERT_TRUE(timer.Enabled());
    Wait(60);
    timer.SetEnabled(true);
    EXPECT_LE(Remaining(timer), 4945);  // still counting from the start
    timer.SetInterval(5000);
    EXPECT_LE(Remaining(timer), 4945);

    timer.SetEnabled(false);
    timer.SetEnabled(false);
    EXPECT_FALSE(timer.QtTimer()->isActive());
    timer.SetEnabled(true);  // off, then on: counts from now
    EXPECT_GT(Remaining(timer), 4950);
}

TEST(TTimerTest, ANewIntervalWhileOnCountsFromThatMoment) {
    TTimer timer(nullptr);
    timer.SetInterval(5000);
    Wait(60);
    timer.SetInterval(8000);
    EXPECT_GT(Remaining(timer), 7950);

    timer.SetEnabled(false);
    timer.SetInterval(3000);  // kept for the next start
    EXPECT_FALSE(timer.QtTimer()->isActive());
    timer.SetEnabled(true);
    EXPECT_GT(Remaining(timer), 2950);

    timer.SetInterval(0);
    EXPECT_FALSE(timer.QtTimer()->isActive());
    EXPECT_TRUE(timer.Enabled());
}

TEST(TTimerTest, TicksRunThroughTheDispatchPointAndGoOnAfterAnError) {
    ScriptedModal modal;
    TTimer timer(nullptr);
    timer.SetInterval(5);
    int ticks = 0;
    timer.OnTimer = [&](TObject* sender) {
        EXPECT_EQ(sender, &timer);
        if (++ticks == 1) throw EInOutError("tick failed");
    };
    for (int i = 0; i < 100 && ticks < 3; ++i) Wait(10);
    EXPECT_GE(ticks, 3);
    ASSERT_GE(modal.Boxes.size(), 1u);
    EXPECT_EQ(modal.Boxes[0].Text, "tick failed.");
}

}  // namespace
