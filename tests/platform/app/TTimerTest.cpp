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

// The count begins at every start and restart, by the timers' clock.
TEST(TTimerTest, CountStartFollowsEveryStartAndRestart) {
    std::int64_t now = 1000;
    TTimer::SetClock([&] { return now; });
    TTimer timer(nullptr);
    timer.SetInterval(60000);
    EXPECT_EQ(timer.CountStart(), 1000);
    now = 2000;
    timer.SetEnabled(true);  // already on: the count goes on
    timer.SetInterval(60000);
    EXPECT_EQ(timer.CountStart(), 1000);
    timer.SetInterval(30000);
    EXPECT_EQ(timer.CountStart(), 2000);
    now = 3000;
    timer.SetEnabled(false);
    EXPECT_EQ(timer.CountStart(), 2000);
    timer.SetEnabled(true);
    EXPECT_EQ(timer.CountStart(), 3000);

    timer.SetInterval(5);
    now = 4000;
    bool ticked = false;
    timer.OnTimer = [&](TObject*) { ticked = true; };
    for (int i = 0; i < 100 && !ticked; ++i) Wait(10);
    EXPECT_EQ(timer.CountStart(), 4000);  // each tick begins the next count
    TTimer::SetClock(nullptr);
}

}  // namespace
