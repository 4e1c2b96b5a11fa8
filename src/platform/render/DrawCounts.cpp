/*
 * Adds each frame's four counts to separate histograms, then answers percentiles by walking the
 * bins upwards.
 */
#include "platform/render/DrawCounts.h"

#include <algorithm>
#include <cmath>

namespace engine {

void DrawCounts::Record(int calls, int batches, int clips, int wholeCopies) {
    calls_.Record(calls);
    batches_.Record(batches);
    clips_.Record(clips);
    wholeCopies_.Record(wholeCopies);
}

void DrawCounts::Histogram::Record(int count) {
    count = std::max(count, 0);
    ++frames;
    most = std::max(most, count);
    ++bins[std::min(count, Bins - 1)];
}

int DrawCounts::Histogram::Percentile(double percent) const {
    if (frames == 0) return 0;
    // The smallest count at which at least `percent` of the frames have been counted.
    const double wanted = std::max(1.0, std::ceil(frames * std::clamp(percent, 0.0, 100.0) / 100.0));
    // Counts 2, 5 and 9 at 50 percent want ceil(1.5) = 2 frames, so the walk stops at 5. Wanting
    // at least one keeps 0 percent from stopping at an empty bin.
    long seen = 0;
    for (int i = 0; i < Bins; ++i) {
        seen += bins[i];
        if (seen >= wanted) return i == Bins - 1 ? most : i;
    }
    return most;
}

}  // namespace engine
