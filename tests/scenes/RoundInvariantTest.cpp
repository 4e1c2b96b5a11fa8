// Every round ends, and the board is at rest whenever the round is PLAYING, however the player pauses:
// seeded rounds played by the bot through the pointer, with the back key, Continue and lost focus at
// random moments of every phase. tools/rounds runs the same over hundreds of seeds.

#include <gtest/gtest.h>

#include "harness/RoundRun.h"

using namespace tumbleton;

namespace {

TEST(RoundInvariant, SeededRoundsWithRandomPausesAlwaysReachTheirResultWithTheBoardAtRestInPlay) {
    int pauses = 0;
    // Each seed with another item equipped (5 is none), so items fire under pauses too.
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        const int item = static_cast<int>(seed % 5) + 1;
        const harness::RoundRunResult run = harness::PlaySeededRound(seed, item);
        EXPECT_EQ(run.fault, "") << "seed " << seed << ", item " << item;
        EXPECT_TRUE(run.reachedResult) << "seed " << seed;
        for (int n : run.pausedIn) pauses += n;
    }
    EXPECT_GT(pauses, 6) << "the rounds were paused";
}

}  // namespace
