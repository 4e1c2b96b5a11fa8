#include <gtest/gtest.h>

#include "platform/core/FrameClock.h"

namespace {

using namespace engine;

constexpr double Tick = Time::TickSeconds;

// Runs every due tick, as the loop does, and returns how many there were.
int Pass(FrameClock& clock, double seconds) {
    const int due = clock.Advance(seconds);
    for (int i = 0; i < due; ++i) clock.Ran();
    return due;
}

TEST(FrameClockTest, TheFirstPassDrawsAtOnceThenOneTickPerSixtiethOfASecond) {
    FrameClock clock;
    EXPECT_EQ(Pass(clock, 0), 1);
    EXPECT_EQ(Pass(clock, 0.010), 0);
    EXPECT_EQ(clock.MillisecondsUntilDue(), 7);  // 6.67 ms left, rounded up
    EXPECT_EQ(Pass(clock, 0.007), 1);
    EXPECT_EQ(clock.catchUpTicks(), 0);
}

TEST(FrameClockTest, ASlowPassCatchesUpAndALongStallIsDropped) {
    struct Case {
        double seconds;
        int due;
        long catchUp, dropped;
    };
    const Case cases[] = {
        {3 * Tick, 3, 2, 0},    // fell behind by two ticks: both run now
        {5 * Tick, 5, 4, 0},    // at the limit
        {60 * Tick, 5, 4, 55},  // a one-second stall: five run, the rest is dropped
    };
    for (const Case& c : cases) {
        FrameClock clock;
        Pass(clock, 0);
        EXPECT_EQ(Pass(clock, c.seconds), c.due) << c.seconds;
        EXPECT_EQ(clock.catchUpTicks(), c.catchUp) << c.seconds;
        EXPECT_EQ(clock.droppedTicks(), c.dropped) << c.seconds;
        // Nothing owed is carried past a drop: the next tick is a whole tick away again.
        EXPECT_EQ(Pass(clock, 0), 0) << c.seconds;
    }
}

TEST(FrameClockTest, TicksLeftUnrunStayDue) {
    FrameClock clock;
    clock.Advance(0);
    clock.Ran();
    EXPECT_EQ(clock.Advance(2 * Tick), 2);
    clock.Ran();  // the loop stopped after one (the frame limit, or a quit)
    EXPECT_EQ(clock.MillisecondsUntilDue(), 0);
    EXPECT_EQ(clock.Advance(0), 1);
}

}  // namespace
