/*
 * Answers whether reduced motion and high contrast are on, which holds when either is forced for
 * the run or stored as on. Stored choices are read from SettingsStore on first use, then answered
 * from memory.
 */
#include "platform/device/Accessibility.h"

#include <optional>

#include "platform/device/SettingsStore.h"

namespace engine {
namespace {

struct Choices {
    std::optional<bool> reducedMotion, highContrast;  // as stored; read on first use
    bool forceReducedMotion = false, forceHighContrast = false;
};

Choices& C() {
    static Choices c;
    return c;
}

// Only a stored 1 counts as on. Changes made straight in SettingsStore go unseen once the value is
// cached.
bool Stored(std::optional<bool>& cached, const char* key) {
    if (!cached) cached = SettingsStore::GetInt(key, 0) == 1;
    return *cached;
}

void Store(std::optional<bool>& cached, const char* key, bool on) {
    SettingsStore::SetInt(key, on ? 1 : 0);
    cached = on;
}

}  // namespace

bool Accessibility::reducedMotion() {
    return C().forceReducedMotion || storedReducedMotion();
}

bool Accessibility::highContrast() {
    return C().forceHighContrast || storedHighContrast();
}

bool Accessibility::storedReducedMotion() {
    return Stored(C().reducedMotion, ReducedMotionKey);
}

bool Accessibility::storedHighContrast() {
    return Stored(C().highContrast, HighContrastKey);
}

void Accessibility::SetReducedMotion(bool on) {
    Store(C().reducedMotion, ReducedMotionKey, on);
}

void Accessibility::SetHighContrast(bool on) {
    Store(C().highContrast, HighContrastKey, on);
}

// Forcing only adds: false leaves a stored choice in effect, and nothing is saved.
void Accessibility::ForceForRun(bool reducedMotion, bool highContrast) {
    C().forceReducedMotion = reducedMotion;
    C().forceHighContrast = highContrast;
}

void Accessibility::Reset() {
    // Drops forced flags and cached values, so the next read asks SettingsStore again.
    C() = Choices{};
}

}  // namespace engine
