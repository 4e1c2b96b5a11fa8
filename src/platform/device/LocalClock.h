#pragma once
// The device's local clock: the hour of day picks day or night art and music.
//
//   if (engine::LocalClock::Hour() >= 18) ...
//
// The command line's --hour and tests pin the hour so that runs do not depend on the wall clock.

#include <ctime>

namespace engine {

class LocalClock final {
public:
    static int Hour();  // 0..23, local time
    // The local date and time; while an hour is pinned its tm_hour is that hour.
    static std::tm Now();

    // Hours outside 0..23 are refused with a log line and change nothing.
    static void PinHour(int hour);
    static void Unpin();
};

}  // namespace engine
