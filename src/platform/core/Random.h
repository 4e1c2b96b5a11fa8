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

    // While it lives, every draw comes from a generator seeded with `seed`; then the shared one goes on
    // exactly where it was. For what should hold still between visits (the made-up leaderboard) without
    // changing the game's own sequence.
    class Scoped final {
    public:
        explicit Scoped(uint64_t seed);
        ~Scoped();
        Scoped(const Scoped&) = delete;
        Scoped& operator=(const Scoped&) = delete;

    private:
        uint64_t saved_[5];
    };
};

}  // namespace engine
