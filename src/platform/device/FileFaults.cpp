/*
 * Keeps one pending fault per kind of call in a static table: Inject fills a slot, Fail consults
 * it and counts it down, Clear empties them all.
 */
#include "platform/device/FileFaults.h"

#include <array>
#include <cerrno>
#include <cstddef>
#include <utility>

namespace engine {
namespace {

struct Fault {
    int error = 0;
    int countdown = 0;  // calls to let through before the failing one
    bool lasting = false;
    std::filesystem::path only;
};

// Must equal the number of Call enumerators, since they index the table directly.
constexpr std::size_t kCalls = 6;

std::array<Fault, kCalls>& Faults() {
    static std::array<Fault, kCalls> faults;
    return faults;
}

}  // namespace

void FileFaults::Inject(Call call, int error, int when, bool lasting, std::filesystem::path only) {
    // With when = 3 the countdown is 2: two calls pass and the third fails. Zero or less acts like
    // 1.
    Faults()[static_cast<std::size_t>(call)] = {error, when > 1 ? when - 1 : 0, lasting, std::move(only)};
}

void FileFaults::Clear() {
    Faults() = {};
}

int FileFaults::Fail(Call call, const std::filesystem::path& file) {
    Fault& fault = Faults()[static_cast<std::size_t>(call)];
    if (fault.error == 0) return 0;
    // Tested before the countdown, so calls on other files do not use it up.
    if (!fault.only.empty() && fault.only != file) return 0;
    if (fault.countdown > 0) {
        --fault.countdown;
        return 0;
    }
    const int error = fault.error;
    if (!fault.lasting) fault = {};
    errno = error;
    return error;
}

}  // namespace engine
