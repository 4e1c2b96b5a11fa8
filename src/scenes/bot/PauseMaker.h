#pragma once
// PauseMaker: the bot's `--random-pauses`. At moments drawn from its own seeded generator it presses the
// back key, taps Continue on the pause panel through the pointer, presses the back key again where it
// must do nothing (after the round's one pause, on the result screen), and loses the window's focus for
// a moment (as another window taking it would), which pauses the round as often as it comes. Each round
// it picks one phase of the round for its back key, so that over many rounds every phase is paused in:
// the countdown, play, a clear's falls, an animal chain, an item's run, the chain at time over and the
// end animation.
//
//   PauseMaker pauses(seed);
//   each tick of the bot:  if (pauses.Step(lastMoveWasTap)) return;   // the pointer is busy with the UI

#include <array>
#include <cstdint>
#include <random>

namespace engine {
class UiElement;
}

namespace tumbleton {

enum class RoundPhase { Countdown, Play, Clear, Chain, Item, TimeOver, GameOver, Result };
inline constexpr int PausablePhases = 7;  // every phase but Result
const char* ToString(RoundPhase phase);
// The phase of the loaded round now; `lastMoveWasTap` tells an animal's chain from a path's clear.
RoundPhase CurrentPhase(bool lastMoveWasTap);
// The pause panel's Continue button while it is shown; nullptr (and a log line) when it is not.
const engine::UiElement* ShownContinueButton();

class PauseMaker final {
public:
    static constexpr int ResultFrames = 30;  // the bot stays on the result screen after its back key

    // Pauses begun, by the phase they were begun in, over all rounds.
    static inline std::array<int, PausablePhases> pausedIn{};

    explicit PauseMaker(uint64_t seed);
    // One tick. True while the pointer is the pause panel's (the bot must not draw a path) or the bot is
    // to stay where it is (the result screen).
    bool Step(bool lastMoveWasTap);
    // Whether the bot should leave the animals on the board: in the round's last seconds when the round is
    // to be paused in the chain at time over, which needs animals left to fire.
    bool KeepsAnimals() const;

private:
    int Draw(int low, int high);  // low <= n < high
    bool OneIn(int n);
    void TapContinue();

    std::mt19937_64 random_;
    RoundPhase target_;
    int delay_;  // ticks spent in the target phase before the back key
    int inTarget_ = 0;
    bool backPressed_ = false;
    int continueIn_ = -1;  // ticks until Continue while paused; -1 before it is drawn
    bool liftOnNextTick_ = false;
    bool wasPaused_ = false;
    RoundPhase lastPhase_ = RoundPhase::Countdown;
    int resultFrames_ = -1;
    int focusBackIn_ = -1;  // ticks until the lost focus comes back; -1 while the window has it
};

}  // namespace tumbleton
