#include "sound/synth/Noise.h"

#include "sound/synth/Signal.h"

namespace tumbleton {

namespace synth {

void AddNoise(Signal& signal, const NoiseBurst& burst) {
    const Envelope env(burst.env);
    const int length = env.length();
    const int start = Signal::ToSamples(burst.start);
    if (!signal.Wants(start, length)) return;  // measuring the length only, or outside the window
    float* out = Signal::Scratch(length);
    Rng rng(burst.seed);
    for (int i = 0; i < length; ++i) out[i] = rng.Next();
    Filter(burst.filter, length).Apply(out, length);
    env.Apply(out, length);
    signal.Mix(out, length, start, burst.gain);
}

}  // namespace synth

}  // namespace tumbleton
