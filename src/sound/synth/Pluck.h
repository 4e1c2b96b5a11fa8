#pragma once
// A plucked string (Karplus-Strong): a burst of noise circulating in a delay line one period long, softened
// a little on every pass. Costs one add per sample and sounds like a real pluck, which is what the
// selection tick and the music's melodies want.

#include <cstdint>

namespace tumbleton {

namespace synth {

class Signal;

struct Pluck {
    float start = 0.0f;
    float freq = 440.0f;
    float gain = 1.0f;
    float ring = 0.6f;        // seconds until the string has faded by 60 dB
    float brightness = 0.7f;  // 0..1: how much treble the pick puts in
    uint32_t seed = 7;
};

void AddPluck(Signal& signal, const Pluck& pluck);

}  // namespace synth

}  // namespace tumbleton
