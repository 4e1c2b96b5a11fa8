/*
 * Delays the signal in a ring while Push looks at the samples still to leave it. Process measures
 * each entering frame, turns its peak into a needed gain, and applies the gain Push returns to the
 * frame leaving the ring, so a reduction is already in place when its peak comes out.
 */
#include "platform/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

Limiter::Limiter(const Settings& settings, int sampleRate, int channels)
    : settings_(settings),
      channels_(std::max(1, channels)),
      lookahead_(std::max(1, static_cast<int>(std::lround(settings.lookaheadSeconds * sampleRate)))),
      release_(1.0f - std::exp(-1.0f / std::max(1.0f, settings.releaseSeconds * sampleRate))),
      delay_(static_cast<size_t>(lookahead_) * channels_, 0.0f),
      recent_(static_cast<size_t>(lookahead_), 1.0f),
      recentSum_(lookahead_) {}

// A frame's gain is the mean of the window minima of the `lookahead_` frames that follow it into the
// window. Each of those minima covers the frame itself, so the mean is never above what it needs.
float Limiter::Push(float need) {
    while (!window_.empty() && window_.back().second >= need) window_.pop_back();
    // Entries needing no less reduction than the new one stay; the others can never be the minimum
    // again. Needs 0.8, 0.9, then 0.85 leave 0.8, 0.85, so the front is the lowest.
    window_.emplace_back(frame_, need);
    while (window_.front().first <= frame_ - lookahead_ - 1) window_.pop_front();
    const float lowest = window_.front().second;
    // Drops at once but rises gradually: from 0.5 with a release share of 0.1, the next value is
    // at most 0.55.
    held_ = std::min(lowest, held_ + (1.0f - held_) * release_);
    recentSum_ += held_ - recent_[recentAt_];
    recent_[recentAt_] = held_;
    recentAt_ = (recentAt_ + 1) % recent_.size();
    ++frame_;
    return std::min(1.0f, static_cast<float>(recentSum_ / lookahead_));
}

void Limiter::Process(int16_t* samples, int frames) {
    constexpr float Full = 32768.0f;
    for (int f = 0; f < frames; ++f) {
        int16_t* frame = samples + static_cast<size_t>(f) * channels_;
        float peak = 0;
        for (int c = 0; c < channels_; ++c)
            peak = std::max(peak, std::fabs(frame[c] / Full * settings_.makeup));
        // A peak of 1.782 under a ceiling of 0.891 needs a gain of 0.5.
        const float gain = Push(peak > settings_.ceiling ? settings_.ceiling / peak : 1.0f);
        if (gain < 1.0f) ++limited_;
        float* delayed = &delay_[delayAt_ * channels_];
        for (int c = 0; c < channels_; ++c) {
            const float out = delayed[c] * gain;
            delayed[c] = frame[c] / Full * settings_.makeup;
            frame[c] = static_cast<int16_t>(std::lround(std::clamp(out, -1.0f, 32767.0f / Full) * Full));
        }
        delayAt_ = (delayAt_ + 1) % static_cast<size_t>(lookahead_);
    }
}

}  // namespace engine
