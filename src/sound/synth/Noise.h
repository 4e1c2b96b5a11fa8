#pragma once
// Filtered noise bursts (thuds, hats, swishes, wing flaps, engine chuffs) and the small generator behind
// them. The generator is the synthesiser's own, seeded per burst: making the sound bank must never draw
// from the game's shared random generator, or the same seed would stop giving the same game.

#include <cstdint>

#include "sound/synth/Envelope.h"
#include "sound/synth/Filter.h"

namespace tumbleton {

namespace synth {

class Signal;

class Rng final {
public:
    explicit Rng(uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    float Next() {  // uniform in [-1, 1)
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ >> 8) / 8388608.0f - 1.0f;
    }

private:
    uint32_t state_;
};

struct NoiseBurst {
    float start = 0.0f;
    EnvelopeShape env;
    float gain = 1.0f;
    FilterSpec filter;
    uint32_t seed = 1;
};

void AddNoise(Signal& signal, const NoiseBurst& burst);

}  // namespace synth

}  // namespace tumbleton
