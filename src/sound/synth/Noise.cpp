#include "sound/synth/Noise.h"

#include "sound/synth/Signal.h"

namespace tumbleton {

namespace synth {

void AddNoise(Signal& signal, const NoiseBurst& burst) {
    const Envelope env(burst.env);
    const int length = env.length();
    const int start = Signal::ToSamples(burst.start);
    // Measuring the length only, outside the window, or only the start of the burst is held.
    const int needed = signal.Needed(start, length);
    if (needed == 0) return;
    float* out = Signal::Scratch(needed);
    Rng rng(burst.seed);
    for (int i = 0; i < needed; ++i) out[i] = rng.Next();
    Filter(burst.filter, length).Apply(out, needed);
    env.Apply(out, needed);
    signal.Mix(out, needed, start, burst.gain);
}

}  // namespace synth

}  // namespace tumbleton
