#pragma once
// RoundRun: one seeded round of the real "GamePlay" scene, played to its result by the bot through the
// pointer with random pauses (the back key, Continue, and the window's focus lost for a moment),
// watched tick by tick for what must always hold: the round reaches RESULT, whenever it is PLAYING all
// 49 tiles rest on their cells, and the back key on the result screen changes nothing.
//
//   const harness::RoundRunResult run = harness::PlaySeededRound(17, 2);
//   EXPECT_EQ(run.fault, "") << "seed 17";

#include <array>
#include <cstdint>
#include <string>

#include "scenes/bot/PauseMaker.h"

namespace tumbleton {

namespace harness {

struct RoundRunResult {
    bool reachedResult = false;
    long frames = 0;
    std::string fault;  // the first thing that went wrong, with its frame; empty when none did
    std::array<int, PausablePhases> pausedIn{};
    int score = 0;
};

// Plays one round with `seed`, the item of that id equipped (1 to 4; another id equips none).
RoundRunResult PlaySeededRound(uint64_t seed, int item);

}  // namespace harness

}  // namespace tumbleton
