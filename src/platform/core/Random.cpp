/*
 * Draws numbers from one generator shared by the whole process. Range and Value go through Below,
 * which may advance the state more than once, so the order and kind of draws decide what later
 * ones give. Scoped saves the state, reseeds, and puts the state back when it ends, so nested
 * scopes must end in reverse order.
 */
#include "platform/core/Random.h"

namespace engine {
namespace {

// xoshiro256** seeded through splitmix64: small, fast and the same on every platform, unlike the
// standard distributions whose results differ between library versions.
struct Generator {
    uint64_t s[4]{};
    uint64_t seed = 0;

    void Seed(uint64_t value) {
        seed = value;
        uint64_t z = value;
        // z differs for each word and the mixing is one-to-one, so at most one word can come out
        // zero; an all-zero state would yield nothing but zeros.
        for (auto& word : s) {
            z += 0x9e3779b97f4a7c15ull;
            uint64_t x = z;
            x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
            x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
            word = x ^ (x >> 31);
        }
    }
    static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    uint64_t Next() {
        const uint64_t result = Rotl(s[1] * 5, 7) * 9;
        const uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 45);
        return result;
    }
    // Uniform in [0, n) without modulo bias.
    uint64_t Below(uint64_t n) {
        // limit is a multiple of n, and draws at or above it are thrown away. For n = 10 that
        // rejects the top six 64-bit values, leaving each digit equally likely. n must not be 0.
        const uint64_t limit = UINT64_MAX - UINT64_MAX % n;
        uint64_t v;
        do v = Next();
        while (v >= limit);
        return v % n;
    }
};

Generator& Gen() {
    static Generator g = [] {
        Generator fresh;
        fresh.Seed(0x5eed);
        return fresh;
    }();
    return g;
}

}  // namespace

Random::Scoped::Scoped(uint64_t seed) {
    const Generator& g = Gen();
    for (int i = 0; i < 4; ++i) saved_[i] = g.s[i];
    saved_[4] = g.seed;
    Gen().Seed(seed);
}

Random::Scoped::~Scoped() {
    Generator& g = Gen();
    for (int i = 0; i < 4; ++i) g.s[i] = saved_[i];
    g.seed = saved_[4];
}

void Random::Seed(uint64_t seed) {
    Gen().Seed(seed);
}

uint64_t Random::SeedValue() {
    return Gen().seed;
}

int Random::Range(int a, int b) {
    // Equal bounds leave the sequence where it was, and keep a zero from reaching the modulo in
    // Below.
    if (a == b) return a;
    // Range(5, 2) adds 0..2 to 3 and so gives 3..5.
    if (b < a) return b + 1 + static_cast<int>(Gen().Below(static_cast<uint64_t>(int64_t(a) - b)));
    return a + static_cast<int>(Gen().Below(static_cast<uint64_t>(int64_t(b) - a)));
}

float Random::Value() {
    // 24 random bits over [0, 2^24] inclusive of both ends.
    return static_cast<float>(Gen().Below((1u << 24) + 1)) / static_cast<float>(1u << 24);
}

float Random::Range(float a, float b) {
    return a + (b - a) * Value();
}

}  // namespace engine
