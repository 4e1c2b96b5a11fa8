/*
 * Turns seconds into milliseconds and counts them into bins; a percentile is found by walking the
 * bins from the shortest up.
 */
#include "platform/core/FrameTimings.h"

#include <algorithm>
#include <cmath>

namespace engine {

void DurationHistogram::Record(double ms) {
    ++count_;
    if (ms > overMs_) ++over_;
    maxMs_ = std::max(maxMs_, ms);
    const int bin = std::clamp(static_cast<int>(ms / BinMs), 0, Bins - 1);
    ++bins_[bin];
}

double DurationHistogram::PercentileMs(double percent) const {
    if (count_ == 0) return 0;
    // The smallest bin at which at least `percent` of the durations have been counted; its upper edge.
    const double wanted = std::ceil(count_ * std::clamp(percent, 0.0, 100.0) / 100.0);
    long seen = 0;
    for (int i = 0; i < Bins; ++i) {
        seen += bins_[i];
        // A lone 16.62 ms falls in bin 166, whose edge is 16.7, and the cap brings back 16.62. The
        // last bin is open-ended, so the maximum stands for it.
        if (seen >= wanted && seen > 0) return i == Bins - 1 ? maxMs_ : std::min((i + 1) * BinMs, maxMs_);
    }
    return maxMs_;
}

void FrameTimings::Record(double secondsSinceLast, bool presented) {
    ++passes_;
    if (presented) ++presented_;
    if (secondsSinceLast >= 0) intervals_.Record(secondsSinceLast * 1000.0);
}

void FrameTimings::RecordPresent(double seconds) {
    presents_.Record(seconds * 1000.0);
}

}  // namespace engine
