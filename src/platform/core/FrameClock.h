#pragma once
// FrameClock: turns the real time a windowed loop sees into the fixed 60 Hz ticks of the game. Each pass
// of the loop tells it how long the pass took; it answers how many ticks are due now. A stall longer
// than MaxCatchUp ticks is dropped instead of raced through, so a hiccup never turns into a burst.
//
//   FrameClock clock;                       // the first pass has one tick due at once
//   int due = clock.Advance(secondsSinceLastPass);
//   for (int i = 0; i < due; ++i) { Engine::Tick(); clock.Ran(); }
//   SDL_WaitEventTimeout(nullptr, clock.MillisecondsUntilDue());

#include "platform/core/Time.h"

namespace engine {

class FrameClock final {
public:
    static constexpr int MaxCatchUp = 5;

    // Adds real seconds to the time owed; returns the ticks due now, 0 to MaxCatchUp.
    int Advance(double seconds);
    // One due tick was run.
    void Ran();
    // Forgets the time owed (after a time away that is not to be caught up): one tick is due at once.
    // The counts below are kept.
    void Restart() { owed_ = Time::TickSeconds; }
    // Whole milliseconds until the next tick is due, rounded up; 0 when one is due now.
    int MillisecondsUntilDue() const;

    // Ticks that were due beyond the first in a pass (the loop fell behind and caught up).
    long catchUpTicks() const { return catchUp_; }
    // Ticks that were owed but dropped by the catch-up limit.
    long droppedTicks() const { return dropped_; }

private:
    double owed_ = Time::TickSeconds;  // the first frame is drawn at once
    long catchUp_ = 0;
    long dropped_ = 0;
};

}  // namespace engine
