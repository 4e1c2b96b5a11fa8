#include "sound/synth/Noise.h"

#include "sound/synth/Signal.h"

namespace tumbleton {

namespace synth {

void AddNoise(Signal& signal, const NoiseBurst& burst) {
    if (signal.dry()) return;  // measuring the length only
    const Envelope env(burst.env);
    const int length = env.length();
    float* out = Signal::Scratch(length);
    Rng rng(burst.seed);
    for (int i = 0; i < length; ++i) out[i] = rng.Next();
    Filter(burst.filter, length).Apply(out, length);
    env.Apply(out, length);
    signal.Mix(out, length, Signal::ToSamples(burst.start), burst.gain);
}

}  // namespace synth

}  // namespace tumbleton
