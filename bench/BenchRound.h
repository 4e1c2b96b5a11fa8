#pragma once
// What the benchmarks share: a round of the real game on the test harness, past its countdown, and the
// bookkeeping that keeps a benchmark honest: every timed tick in play, every "drawn" frame drawn.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <utility>

#include "board/BoardManager.h"
#include "harness/GameHarness.h"
#include "platform/render/Renderer.h"
#include "round/GameManager.h"
#include "round/LoadTime.h"

namespace tumbleton {

namespace bench {

inline bool Playing() {
    return GameManager::instance && GameManager::instance->gameState == GameState::PLAYING;
}

// Play runs: the player's input and the clock work (PLAYING), or a clear is falling (EFFECT), with time
// left on the clock. The countdown, the end chain, game over and the result are not play.
inline bool InPlay() {
    if (!GameManager::instance || !LoadTime::instance || LoadTime::instance->timeOver <= 0) return false;
    const GameState state = GameManager::instance->gameState;
    return state == GameState::PLAYING || state == GameState::EFFECT;
}

// Boots "GamePlay" for a player past the first round's lesson (whose clock would wait for a first
// clear) and steps until the board is full and play has begun, then one second more.
inline void StartRound(harness::GameHarness& game) {
    game.LessonDone();
    game.Boot("GamePlay");
    game.StepUntil([] {
        return BoardManager::instance && !BoardManager::instance->IsEmptyBoardGameStatus() && Playing();
    });
    game.Step(60);
}

// Keeps a round benchmark's timed ticks in play. Call Keep() before each timed tick: a round that has
// left play (its clock ran out) is started again with the timer stopped, and `afterStart` (untimed too)
// sets the benchmark's own situation up again. Report() adds the counters ticksInPlay (per iteration: 1
// when every timed tick was in play) and roundsStarted, and fails the benchmark otherwise.
class RoundInPlay {
public:
    RoundInPlay(harness::GameHarness& game, benchmark::State& state, std::function<void()> afterStart = {})
        : game_(game), state_(state), afterStart_(std::move(afterStart)) {
        Start();
    }

    void Keep() {
        if (!InPlay()) {
            state_.PauseTiming();
            Start();
            state_.ResumeTiming();
        }
        if (InPlay()) ++ticksInPlay_;
    }

    void Report() {
        state_.counters["ticksInPlay"] =
            benchmark::Counter(static_cast<double>(ticksInPlay_), benchmark::Counter::kAvgIterations);
        state_.counters["roundsStarted"] = static_cast<double>(rounds_);
        if (ticksInPlay_ != static_cast<int64_t>(state_.iterations()))
            state_.SkipWithError("a timed tick was not in play");
    }

private:
    void Start() {
        StartRound(game_);
        ++rounds_;
        if (afterStart_) afterStart_();
    }

    harness::GameHarness& game_;
    benchmark::State& state_;
    std::function<void()> afterStart_;
    int64_t ticksInPlay_ = 0;
    int64_t rounds_ = 0;
};

// Counts the frames the renderer really drew while a "drawn frame" benchmark ran: the counter
// framesDrawn (per iteration: 1 when each iteration drew one), and an error when none was drawn.
class DrawnFrames {
public:
    explicit DrawnFrames(benchmark::State& state) : state_(state), before_(engine::Renderer::framesDrawn()) {}

    void Report() {
        const uint64_t drawn = engine::Renderer::framesDrawn() - before_;
        state_.counters["framesDrawn"] =
            benchmark::Counter(static_cast<double>(drawn), benchmark::Counter::kAvgIterations);
        if (drawn == 0) state_.SkipWithError("no frame was drawn");
    }

private:
    benchmark::State& state_;
    uint64_t before_;
};

}  // namespace bench

}  // namespace tumbleton
