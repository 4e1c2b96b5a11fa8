#pragma once
// The shared, seedable random generator. The same seed and the same input give the same game: replays,
// bots and tests depend on it, so every random draw of the game goes through here.
//
//   Random::Range(0, 6)        // 0..5: the upper bound of the integer range is excluded
//   Random::Range(0.f, 0.75f)  // both bounds included

#include <cstdint>

namespace engine {

class Random final {
public:
    static void Seed(uint64_t seed);
    static uint64_t SeedValue();
    // a <= n < b; returns a when a == b; for b < a draws b < n <= a (the range read the other way).
    static int Range(int a, int b);
    // a <= v <= b
    static float Range(float a, float b);
    // 0 <= v <= 1
    static float Value();
};

}  // namespace engine
