#include "sound/synth/Pluck.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "sound/synth/Noise.h"
#include "sound/synth/Signal.h"

namespace tumbleton {

namespace synth {

void AddPluck(Signal& signal, const Pluck& pluck) {
    const int length = Signal::ToSamples(pluck.ring);
    const int start = Signal::ToSamples(pluck.start);
    // Measuring the length only, outside the window, or only the start of the string is held.
    const int needed = signal.Needed(start, length);
    if (needed == 0) return;
    // The two-point average in the loop delays by half a sample, so the line is read that much sooner.
    const float delay = std::max(2.0f, Signal::Rate / pluck.freq - 0.5f);
    const int size = static_cast<int>(delay) + 2;
    const float loss = std::pow(10.0f, -3.0f / (pluck.ring * pluck.freq));

    std::vector<float> line(size);
    Rng rng(pluck.seed);
    float smooth = 0.0f;
    for (float& v : line) {
        smooth += (rng.Next() - smooth) * std::clamp(pluck.brightness, 0.05f, 1.0f);
        v = smooth;
    }

    float* out = Signal::Scratch(needed);
    const int fadeFrom = length - Signal::ToSamples(0.01f);  // the last tail is faded so nothing clicks
    float previous = 0.0f;
    int write = 0;
    for (int i = 0; i < needed; ++i) {
        float readAt = static_cast<float>(write) - delay;
        if (readAt < 0.0f) readAt += static_cast<float>(size);
        const int a = static_cast<int>(readAt);
        const int b = a + 1 == size ? 0 : a + 1;
        const float sample = line[a] + (line[b] - line[a]) * (readAt - static_cast<float>(a));
        line[write] = loss * 0.5f * (sample + previous);
        previous = sample;
        if (++write == size) write = 0;
        out[i] = sample;
    }
    // A pick still takes a moment to bite: without a short rise the first sample is a click.
    const int rise = std::min(Signal::ToSamples(0.0015f), length);
    for (int i = 0; i < std::min(rise, needed); ++i)
        out[i] *= static_cast<float>(i) / static_cast<float>(rise);
    for (int i = std::max(fadeFrom, 0); i < needed; ++i)
        out[i] *= static_cast<float>(length - i) / static_cast<float>(length - fadeFrom);
    signal.Mix(out, needed, start, pluck.gain);
}

}  // namespace synth

}  // namespace tumbleton
