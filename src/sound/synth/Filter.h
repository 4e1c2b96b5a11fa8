#pragma once

namespace tumbleton {

// A state-variable filter (the trapezoidal form, stable at any cutoff) whose cutoff can sweep
// exponentially from `cutoff` to `cutoffEnd` over a note. Sweeping noise through a band-pass is what
// makes a swish, a wing flap or a breath.

namespace synth {

enum class FilterMode { None, LowPass, BandPass, HighPass };

struct FilterSpec {
    FilterMode mode = FilterMode::None;
    float cutoff = 1000.0f;  // Hz
    float cutoffEnd = 0.0f;  // Hz at the end of the note; 0 keeps `cutoff`
    float q = 0.707f;        // resonance; higher rings more
};

class Filter final {
public:
    Filter(const FilterSpec& spec, int lengthSamples);

    void Apply(float* samples, int count) {  // in place
        if (spec_.mode == FilterMode::None) return;
        for (int i = 0; i < count; ++i) samples[i] = Process(samples[i]);
    }

private:
    float Process(float in) {
        if (spec_.mode == FilterMode::None) return in;
        if (untilRetune_ == 0) Retune();
        --untilRetune_;
        const float v3 = in - ic2_;
        const float v1 = a1_ * ic1_ + a2_ * v3;
        const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2.0f * v1 - ic1_;
        ic2_ = 2.0f * v2 - ic2_;
        switch (spec_.mode) {
            case FilterMode::LowPass:
                return v2;
            case FilterMode::BandPass:
                return v1 * k_;  // unity gain at the centre whatever the resonance
            case FilterMode::HighPass:
                return in - k_ * v1 - v2;
            case FilterMode::None:
                break;
        }
        return in;
    }

    void Retune();

    FilterSpec spec_;
    float cutoffNow_;
    float sweepFactor_ = 1.0f;  // per retune step
    float k_;
    float a1_ = 0, a2_ = 0, a3_ = 0;
    float ic1_ = 0, ic2_ = 0;
    int untilRetune_ = 0;
};

}  // namespace synth

}  // namespace tumbleton
