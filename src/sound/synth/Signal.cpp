#include "sound/synth/Signal.h"

#include <algorithm>
#include <cmath>

namespace tumbleton {

namespace synth {

namespace {
thread_local bool measuring = false;
}  // namespace

Signal::Measuring::Measuring() : outer_(measuring) {
    measuring = true;
}

Signal::Measuring::~Measuring() {
    measuring = outer_;
}

Signal::Signal(float seconds, bool loops) : loops_(loops), dry_(measuring) {
    const int length = std::max(1, ToSamples(seconds));
    if (dry_)
        dryLength_ = length;
    else
        samples_.assign(static_cast<size_t>(length), 0.0f);
}

void Signal::Mix(const Signal& part, int at, float gain) {
    if (dry_ || part.dry_) return;
    Mix(part.samples_.data(), part.size(), at, gain);
}

void Signal::Mix(const float* part, int count, int at, float gain) {
    if (dry_) return;
    // In runs between the seams, so the inner loop is a plain multiply-add the compiler can vectorise.
    int from = 0;
    int to = at;
    while (from < count) {
        if (to >= size()) {
            if (!loops_) return;
            to %= size();
        }
        const int run = std::min(count - from, size() - to);
        float* __restrict out = samples_.data() + to;
        const float* __restrict in = part + from;
        for (int i = 0; i < run; ++i) out[i] += gain * in[i];
        written_ = std::max(written_, to + run);
        from += run;
        to += run;
    }
}

float* Signal::Scratch(int samples) {
    thread_local std::vector<float> buffer;
    buffer.assign(static_cast<size_t>(std::max(samples, 1)), 0.0f);
    return buffer.data();
}

Signal Signal::Head(int samples) const {
    Signal head(0.0f, false);
    if (dry_) {
        head.dry_ = true;
        head.dryLength_ = std::clamp(samples, 1, size());
        return head;
    }
    head.samples_.assign(samples_.begin(), samples_.begin() + std::clamp(samples, 1, size()));
    head.written_ = head.size();
    return head;
}

void Signal::ClearHead(int samples) {
    if (dry_) return;
    std::fill(samples_.begin(), samples_.begin() + std::clamp(samples, 0, size()), 0.0f);
    written_ = 0;
}

float Signal::Peak() const {
    float peak = 0.0f;
    for (float v : samples_) peak = std::max(peak, std::fabs(v));
    return peak;
}

void Signal::NormaliseTo(float peakDbfs) {
    const float peak = Peak();
    if (peak <= 0.0f) return;
    const float scale = std::pow(10.0f, peakDbfs / 20.0f) / peak;
    for (float& v : samples_) v *= scale;
}

std::vector<int16_t> Signal::ToPcm() const {
    std::vector<int16_t> pcm(samples_.size());
    std::transform(samples_.begin(), samples_.end(), pcm.begin(), [](float v) {
        const float scaled = std::clamp(v, -1.0f, 1.0f) * 32767.0f;
        return static_cast<int16_t>(std::lround(scaled));
    });
    return pcm;
}

}  // namespace synth

}  // namespace tumbleton
