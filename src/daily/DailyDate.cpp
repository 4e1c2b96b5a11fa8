/*
 * Checks, prints and counts calendar dates and decides which day is today. A pinned date takes the
 * place of the device's clock until it is unpinned.
 */
#include "daily/DailyDate.h"

#include <charconv>
#include <cstdio>

#include "platform/device/LocalClock.h"

namespace tumbleton {
namespace {

std::optional<DailyDate>& Pinned() {
    static std::optional<DailyDate> date;
    return date;
}

bool IsLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysIn(int year, int month) {
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : Days[month - 1];
}

// Exactly `width` decimal digits.
std::optional<int> Digits(std::string_view text, size_t width) {
    if (text.size() != width) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

std::optional<DailyDate> DailyDate::Parse(std::string_view text) {
    // The length is tested first, so the indexes and substrings that follow stay inside the text.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const auto year = Digits(text.substr(0, 4), 4);
    const auto month = Digits(text.substr(5, 2), 2);
    const auto day = Digits(text.substr(8, 2), 2);
    if (!year || !month || !day || *year < 1970 || *month < 1 || *month > 12) return std::nullopt;
    if (*day < 1 || *day > DaysIn(*year, *month)) return std::nullopt;
    return DailyDate{*year, *month, *day};
}

std::string DailyDate::ToString() const {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

// Howard Hinnant's days-from-civil.
long DailyDate::DayNumber() const {
    // Years run from March, which puts the leap day last; January and February belong to the year
    // before.
    const int y = month <= 2 ? year - 1 : year;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    // Days since 1 March: that day gives 0, and 29 February gives 337 + 28 = 365.
    const long doy = (153L * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01, era is 4, yoe 369 and doe 135080, so 584388 + 135080 - 719468 gives 0.
    return era * 146097 + doe - 719468;
}

DailyDate DailyDate::Today() {
    if (Pinned()) return *Pinned();
    const std::tm now = engine::LocalClock::Now();
    // std::tm counts years from 1900 and months from 0.
    return {now.tm_year + 1900, now.tm_mon + 1, now.tm_mday};
}

void DailyDate::Pin(const DailyDate& date) {
    Pinned() = date;
}

void DailyDate::Unpin() {
    Pinned().reset();
}

}  // namespace tumbleton
