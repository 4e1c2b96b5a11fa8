#pragma once
// What the benchmarks share: a round of the real game on the test harness, past its countdown.

#include "board/BoardManager.h"
#include "harness/GameHarness.h"
#include "round/GameManager.h"

namespace tumbleton {

namespace bench {

inline bool Playing() {
    return GameManager::instance && GameManager::instance->gameState == GameState::PLAYING;
}

// Boots "GamePlay" and steps until the board is full and play has begun, then one second more.
inline void StartRound(harness::GameHarness& game) {
    game.Boot("GamePlay");
    game.StepUntil([] {
        return BoardManager::instance && !BoardManager::instance->IsEmptyBoardGameStatus() && Playing();
    });
    game.Step(60);
}

}  // namespace bench

}  // namespace tumbleton
