#pragma once
// The device's local clock: the hour of day picks day or night art and music.
//
//   const bool day = engine::LocalClock::IsDay();
//
// The command line's --hour and tests pin the hour so that runs do not depend on the wall clock.

#include <ctime>

namespace engine {

class LocalClock final {
public:
    static int Hour();  // 0..23, local time
    // The one day rule of the game's art and music: 07:00 to 18:59 is day, the rest night.
    static bool IsDayHour(int hour);
    static bool IsDay() { return IsDayHour(Hour()); }
    // The local date and time; while an hour is pinned its tm_hour is that hour.
    static std::tm Now();

    // Hours outside 0..23 are refused with a log line and change nothing.
    static void PinHour(int hour);
    static void Unpin();
};

}  // namespace engine
