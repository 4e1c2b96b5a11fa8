#include "sound/synth/Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sound/synth/Signal.h"

namespace tumbleton {

namespace synth {
namespace {

// The cutoff moves in small steps; tan() per sample would dominate the cost of a noise sweep.
constexpr int RetuneEvery = 16;

}  // namespace

Filter::Filter(const FilterSpec& spec, int lengthSamples)
    : spec_(spec), cutoffNow_(spec.cutoff), k_(1.0f / std::max(spec.q, 0.1f)) {
    if (spec.cutoffEnd > 0.0f && lengthSamples > RetuneEvery) {
        const float steps = static_cast<float>(lengthSamples) / RetuneEvery;
        sweepFactor_ = std::pow(spec.cutoffEnd / spec.cutoff, 1.0f / steps);
    }
}

void Filter::Retune() {
    const float hz = std::clamp(cutoffNow_, 20.0f, Signal::Rate * 0.45f);
    const float g = std::tan(std::numbers::pi_v<float> * hz / Signal::Rate);
    a1_ = 1.0f / (1.0f + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
    cutoffNow_ *= sweepFactor_;
    untilRetune_ = RetuneEvery;
}

}  // namespace synth

}  // namespace tumbleton
