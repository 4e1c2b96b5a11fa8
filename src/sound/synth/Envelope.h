#pragma once

namespace tumbleton {

// The loudness shape of one note or noise: a linear rise over `attack`, then the level held (or falling
// exponentially at `decay` per second, as a plucked or struck sound does) until `hold` has passed, then a
// linear fade to silence over `release`. Times in seconds from the note's start.

namespace synth {

struct EnvelopeShape {
    float attack = 0.004f;
    float hold = 0.1f;  // from the start until the release begins
    float release = 0.05f;
    float decay = 0.0f;  // 0 holds the level
};

class Envelope final {
public:
    explicit Envelope(const EnvelopeShape& shape);

    int length() const { return holdEnd_ + releaseSamples_; }  // samples until silence
    // Multiplies the first `count` samples by the envelope; samples past its end become silent.
    void Apply(float* samples, int count) const;

private:
    int attackSamples_;
    int holdEnd_;
    int releaseSamples_;
    float decayFactor_;
};

}  // namespace synth

}  // namespace tumbleton
