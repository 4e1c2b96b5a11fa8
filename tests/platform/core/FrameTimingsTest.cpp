/*
 * Feeds made-up frame and present durations, in seconds, to a fresh FrameTimings per test and
 * checks the counts, percentiles and maximum it reports, in milliseconds.
 */
#include <gtest/gtest.h>

#include "platform/core/FrameTimings.h"

namespace {

using namespace engine;

TEST(FrameTimingsTest, MedianTailAndMissedFramesOfARun) {
    FrameTimings t;
    t.Record(-1, true);  // the first pass: no interval yet
    for (int i = 0; i < 97; ++i) t.Record(0.0167, i % 2 == 0);
    t.Record(0.030, true);
    t.Record(0.106, true);
    t.Record(0.250, false);  // beyond the histogram: still the maximum and still missed

    EXPECT_EQ(t.passes(), 101);
    EXPECT_EQ(t.intervals(), 100);
    // i runs from 0 to 96, so 49 of the 97 are even; the 0.250 pass was recorded with false and
    // adds nothing.
    EXPECT_EQ(t.presented(), 1 + 49 + 2);
    EXPECT_EQ(t.over25Ms(), 3);
    EXPECT_NEAR(t.PercentileMs(50), 16.7, 0.11);
    // Sorted, the first 97 of the 100 intervals are 16.7 ms, so the 98th is 30 and the 99th 106.
    EXPECT_NEAR(t.PercentileMs(98), 30.0, 0.11);
    EXPECT_NEAR(t.PercentileMs(99), 106.0, 0.11);
    EXPECT_DOUBLE_EQ(t.PercentileMs(100), 250.0);
    EXPECT_DOUBLE_EQ(t.maxMs(), 250.0);
}

TEST(FrameTimingsTest, PresentsAreTimedOnTheirOwn) {
    FrameTimings t;
    for (int i = 0; i < 98; ++i) t.RecordPresent(0.002);
    t.RecordPresent(0.017);  // longer than a 60 Hz frame
    t.RecordPresent(0.069);
    EXPECT_EQ(t.presents().count(), 100);
    EXPECT_EQ(t.presents().over(), 2);
    EXPECT_NEAR(t.presents().PercentileMs(50), 2.0, 0.11);
    EXPECT_NEAR(t.presents().PercentileMs(99), 17.0, 0.11);
    EXPECT_DOUBLE_EQ(t.presents().maxMs(), 69.0);
    EXPECT_EQ(t.intervals(), 0);  // presents are no intervals
}

TEST(FrameTimingsTest, ARunWithoutIntervalsReportsZeros) {
    FrameTimings t;
    // A negative interval counts as a pass only, which leaves the percentiles nothing to rank.
    t.Record(-1, true);
    EXPECT_EQ(t.intervals(), 0);
    EXPECT_EQ(t.PercentileMs(99), 0);
    EXPECT_EQ(t.maxMs(), 0);
}

}  // namespace
