#include "platform/core/FrameClock.h"

#include <cmath>

namespace engine {

int FrameClock::Advance(double seconds) {
    if (seconds > 0) owed_ += seconds;
    // A hair of slack, so time owed that is a whole number of ticks up to rounding counts as due.
    int due = static_cast<int>(owed_ / Time::TickSeconds + 1e-6);
    if (due > MaxCatchUp) {
        dropped_ += due - MaxCatchUp;
        due = MaxCatchUp;
        owed_ = due * static_cast<double>(Time::TickSeconds);
    }
    if (due > 1) catchUp_ += due - 1;
    return due;
}

void FrameClock::Ran() {
    owed_ -= Time::TickSeconds;
}

int FrameClock::MillisecondsUntilDue() const {
    const double left = Time::TickSeconds - owed_;
    return left <= 0 ? 0 : static_cast<int>(std::ceil(left * 1000.0));
}

}  // namespace engine
