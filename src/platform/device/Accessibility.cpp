/*
 * Answers the display choices from one shared cache in front of SettingsStore. A choice is read
 * from the store when first asked for, and the setters write store and cache together, so later
 * reads need no store access. Reduced motion and high contrast can also be forced on for a run,
 * which leaves the stored value alone.
 */
#include "platform/device/Accessibility.h"

#include <optional>

#include "platform/device/SettingsStore.h"

namespace engine {
namespace {

struct Choices {
    std::optional<bool> reducedMotion, highContrast, colourBlindTiles,
        largeText;  // as stored; read on first use
    bool forceReducedMotion = false, forceHighContrast = false;
};

Choices& C() {
    static Choices c;
    return c;
}

bool Stored(std::optional<bool>& cached, const char* key) {
    // An empty optional means not read yet, unlike a cached false. Just the value 1 counts as on;
    // a stored 2 reads as off.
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

bool Accessibility::colourBlindTiles() {
    return Stored(C().colourBlindTiles, ColourBlindTilesKey);
}

bool Accessibility::largeText() {
    return Stored(C().largeText, LargeTextKey);
}

void Accessibility::SetColourBlindTiles(bool on) {
    Store(C().colourBlindTiles, ColourBlindTilesKey, on);
}

void Accessibility::SetLargeText(bool on) {
    Store(C().largeText, LargeTextKey, on);
}

float Accessibility::textScale() {
    return largeText() ? LargeTextScale : 1.f;
}

void Accessibility::ForceForRun(bool reducedMotion, bool highContrast) {
    // Both flags are replaced, so passing false lifts an earlier force.
    C().forceReducedMotion = reducedMotion;
    C().forceHighContrast = highContrast;
}

void Accessibility::Reset() {
    C() = Choices{};
}

}  // namespace engine
