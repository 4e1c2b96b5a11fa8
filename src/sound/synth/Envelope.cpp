#include "sound/synth/Envelope.h"

#include <algorithm>
#include <cmath>

#include "sound/synth/Signal.h"

namespace tumbleton {

namespace synth {

Envelope::Envelope(const EnvelopeShape& shape)
    : attackSamples_(std::max(1, Signal::ToSamples(shape.attack))),
      holdEnd_(std::max(1, Signal::ToSamples(shape.hold))),
      releaseSamples_(std::max(1, Signal::ToSamples(shape.release))),
      decayFactor_(std::exp(-shape.decay / Signal::Rate)) {}

// In three plain loops (rise, hold, fade) rather than one with a branch per sample: this runs over every
// sample of every note of the bank.
void Envelope::Apply(float* samples, int count) const {
    const int riseEnd = std::min({attackSamples_, holdEnd_, count});
    const int holdEnd = std::min(holdEnd_, count);
    const float perRiseSample = 1.0f / static_cast<float>(attackSamples_);
    float level = 1.0f;
    float last = 0.0f;
    for (int t = 0; t < riseEnd; ++t) {
        last = level * static_cast<float>(t) * perRiseSample;
        samples[t] *= last;
        level *= decayFactor_;
    }
    for (int t = riseEnd; t < holdEnd; ++t) {
        last = level;
        samples[t] *= level;
        level *= decayFactor_;
    }
    const int releaseEnd = std::min(length(), count);
    const float perReleaseSample = 1.0f / static_cast<float>(releaseSamples_);
    for (int t = holdEnd; t < releaseEnd; ++t)
        samples[t] *= last * (1.0f - static_cast<float>(t - holdEnd_) * perReleaseSample);
    for (int t = releaseEnd; t < count; ++t) samples[t] = 0.0f;
}

}  // namespace synth

}  // namespace tumbleton
