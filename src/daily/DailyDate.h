#pragma once
// A calendar date, the daily farm's unit: one board a day, the same for every player that day.
//
//   auto date = tumbleton::DailyDate::Parse("2027-01-02");   // nullopt for anything not a real date
//   tumbleton::DailyDate today = tumbleton::DailyDate::Today();
//   int apart = tumbleton::DailyDate::DaysBetween(*date, today);
//
// Today is the device's local date, or the one the command line's --date pinned (tests, and a player
// who wants yesterday's farm again).

#include <optional>
#include <string>
#include <string_view>

namespace tumbleton {

struct DailyDate {
    int year = 2000;
    int month = 1;  // 1..12
    int day = 1;    // 1..31, as the month has

    // "YYYY-MM-DD", years 1970 to 9999, the day within its month (leap years counted).
    static std::optional<DailyDate> Parse(std::string_view text);
    std::string ToString() const;
    // Days since 1970-01-01 (the civil calendar), for telling consecutive days apart.
    long DayNumber() const;
    static long DaysBetween(const DailyDate& from, const DailyDate& to) {
        return to.DayNumber() - from.DayNumber();
    }

    static DailyDate Today();
    static void Pin(const DailyDate& date);
    static void Unpin();

    bool operator==(const DailyDate&) const = default;
};

}  // namespace tumbleton
