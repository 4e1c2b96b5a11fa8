/*
 * Answers with the system's local time, except that one process-wide pinned hour, when set,
 * replaces the hour in both Now and Hour.
 */
#include "platform/device/LocalClock.h"

#include <optional>
#include <string>

#include "platform/core/Log.h"

namespace engine {
namespace {

std::optional<int>& Pinned() {
    static std::optional<int> hour;
    return hour;
}

}  // namespace

std::tm LocalClock::Now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Tests whether a pin exists, not its value, so a pinned 0 (midnight) counts too; date,
    // minutes and seconds stay the system's.
    if (Pinned()) local.tm_hour = *Pinned();
    return local;
}

bool LocalClock::IsDayHour(int hour) {
    constexpr int FirstDayHour = 7;
    constexpr int LastDayHour = 18;
    return hour >= FirstDayHour && hour <= LastDayHour;
}

int LocalClock::Hour() {
    return Pinned() ? *Pinned() : Now().tm_hour;
}

void LocalClock::PinHour(int hour) {
    if (hour < 0 || hour > 23) {
        Log::Error("hour " + std::to_string(hour) + " is not between 0 and 23; the clock is unchanged");
        return;
    }
    Pinned() = hour;
}

void LocalClock::Unpin() {
    Pinned().reset();
}

}  // namespace engine
