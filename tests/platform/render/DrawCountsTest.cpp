#include <gtest/gtest.h>

#include "platform/render/DrawCounts.h"

namespace {

using namespace engine;

TEST(DrawCountsTest, MedianAndMostOfTheFramesCounts) {
    DrawCounts none;
    EXPECT_EQ(none.CallsPercentile(50), 0);
    EXPECT_EQ(none.callsMax(), 0);

    DrawCounts counts;
    for (const int calls : {3, 9, 5, 5, 120}) counts.Record(calls, calls / 2);
    EXPECT_EQ(counts.frames(), 5);
    EXPECT_EQ(counts.CallsPercentile(50), 5);
    EXPECT_EQ(counts.CallsPercentile(100), 120);
    EXPECT_EQ(counts.callsMax(), 120);
    EXPECT_EQ(counts.BatchesPercentile(50), 2);
    EXPECT_EQ(counts.batchesMax(), 60);

    // A count beyond the bins is kept as the most, and its frame still counts.
    counts.Record(5000, 1);
    EXPECT_EQ(counts.callsMax(), 5000);
    EXPECT_EQ(counts.CallsPercentile(100), 5000);
    EXPECT_EQ(counts.CallsPercentile(50), 5);
}

}  // namespace
