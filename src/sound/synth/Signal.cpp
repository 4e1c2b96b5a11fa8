#include "sound/synth/Signal.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace tumbleton {

namespace synth {

namespace {
thread_local bool measuring = false;

struct PendingWindow {
    bool armed = false;
    int from = 0;
    int count = 0;
};
thread_local PendingWindow pendingWindow;

// The runs of `count` samples laid from `at` into a signal of `size` samples, split at its loop's seam
// (past its end, one that does not loop takes no more): `visit(from, to, run)` for each, `from` the run's
// first sample of what is laid and `to` where it lands.
template <class Visit>
void ForEachRun(int size, bool loops, int at, int count, Visit&& visit) {
    int from = 0;
    int to = at;
    while (from < count) {
        if (to >= size) {
            if (!loops) return;
            to %= size;
        }
        const int run = std::min(count - from, size - to);
        visit(from, to, run);
        from += run;
        to += run;
    }
}

int16_t ToSample(float v) {
    const float scaled = std::clamp(v, -1.0f, 1.0f) * 32767.0f;
    return static_cast<int16_t>(std::lround(scaled));
}

}  // namespace

// The previous state is kept so that guards can nest: when an inner one ends, the outer one is
// still measuring.
Signal::Measuring::Measuring() : outer_(measuring) {
    measuring = true;
}

Signal::Measuring::~Measuring() {
    measuring = outer_;
}

Signal::Window::Window(int from, int count) {
    assert(!pendingWindow.armed && "one window at a time on a thread");
    pendingWindow = {true, from, count};
}

Signal::Window::~Window() {
    pendingWindow = {};
}

Signal::Signal(float seconds, bool loops) : Signal(ToSamples(seconds), loops) {}

Signal Signal::OfSamples(int samples, bool loops) {
    return Signal(samples, loops);
}

Signal::Signal(int samples, bool loops) : length_(std::max(1, samples)), loops_(loops), dry_(measuring) {
    if (dry_) return;
    if (pendingWindow.armed) {
        windowed_ = true;
        from_ = std::clamp(pendingWindow.from, 0, length_);
        samples_.assign(static_cast<size_t>(std::clamp(pendingWindow.count, 0, length_ - from_)), 0.0f);
        pendingWindow = {};
        return;
    }
    samples_.assign(static_cast<size_t>(length_), 0.0f);
}

void Signal::Mix(const Signal& part, int at, float gain) {
    if (dry_ || part.dry_) return;
    assert(!part.windowed_ && "a part is mixed whole");
    Mix(part.samples_.data(), part.size(), at, gain);
}

void Signal::Mix(const float* part, int count, int at, float gain) {
    if (dry_) return;
    // In runs between the seams, so the inner loop is a plain multiply-add the compiler can vectorise.
    // Of each run only what lands on a held sample is added, in the same order for every window.
    const int heldEnd = from_ + windowSize();
    ForEachRun(size(), loops_, at, count, [&](int from, int to, int run) {
        const int lo = std::max(to, from_);
        const int hi = std::min(to + run, heldEnd);
        if (lo < hi) {
            float* __restrict out = samples_.data() + (lo - from_);
            const float* __restrict in = part + from + (lo - to);
            for (int i = 0; i < hi - lo; ++i) out[i] += gain * in[i];
        }
        written_ = std::max(written_, to + run);
    });
}

int Signal::Reach(int at, int count) const {
    if (dry_) return 0;
    // The same runs as Mix: the last sample of the note that lands on a held one, plus one.
    const int heldEnd = from_ + windowSize();
    int reach = 0;
    ForEachRun(size(), loops_, at, count, [&](int from, int to, int run) {
        const int hi = std::min(to + run, heldEnd);
        if (std::max(to, from_) < hi) reach = from + (hi - to);
    });
    return reach;
}

int Signal::Needed(int at, int count) {
    if (dry_) {
        written_ = std::max(written_, std::min(at + count, size()));
        return 0;
    }
    return Reach(at, count);
}

namespace {
thread_local std::vector<float> scratch;
}  // namespace

float* Signal::Scratch(int samples) {
    scratch.assign(static_cast<size_t>(std::max(samples, 1)), 0.0f);
    return scratch.data();
}

void Signal::ReleaseScratch() {
    std::vector<float>().swap(scratch);
}

float Signal::Peak() const {
    float peak = 0.0f;
    for (float v : samples_) peak = std::max(peak, std::fabs(v));
    return peak;
}

float Signal::GainFor(float peak, float peakDbfs) {
    if (peak <= 0.0f) return 1.0f;
    return std::pow(10.0f, peakDbfs / 20.0f) / peak;
}

void Signal::Scale(float gain) {
    for (float& v : samples_) v *= gain;
}

void Signal::NormaliseTo(float peakDbfs) {
    const float peak = Peak();
    if (peak <= 0.0f) return;
    Scale(GainFor(peak, peakDbfs));
}

std::vector<int16_t> Signal::ToPcm() const {
    std::vector<int16_t> pcm(samples_.size());
    ToPcm(pcm.data());
    return pcm;
}

void Signal::ToPcm(int16_t* out) const {
    std::transform(samples_.begin(), samples_.end(), out, ToSample);
}

}  // namespace synth

}  // namespace tumbleton
