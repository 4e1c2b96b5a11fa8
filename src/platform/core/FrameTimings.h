#pragma once
// FrameTimings: how evenly a windowed run kept its 60 Hz pace. The loop reports every pass that ran
// ticks, with the real time since the previous such pass and whether it presented a picture; the
// summary gives the median, 99th percentile and longest interval and how many were over 25 ms (a frame
// a 60 Hz display would have missed). Intervals are kept in a fixed histogram of 0.1 ms bins, so
// recording allocates nothing however long the run.
//
//   FrameTimings timings;
//   timings.Record(secondsSinceLastTickPass, presented);
//   double p99 = timings.PercentileMs(99);

#include <array>
#include <cstdint>

namespace engine {

class FrameTimings final {
public:
    static constexpr double MissedMs = 25.0;
    static constexpr double BinMs = 0.1;
    static constexpr int Bins = 2000;  // up to 200 ms; longer intervals count in the last bin

    // A pass that ran ticks. The first pass of a run has no interval: pass a negative one.
    void Record(double secondsSinceLast, bool presented);

    long passes() const { return passes_; }
    long presented() const { return presented_; }
    long intervals() const { return intervals_; }
    long over25Ms() const { return over_; }
    double maxMs() const { return maxMs_; }
    // The interval below which `percent` of the intervals fall, to the bin (0.1 ms); 0 with none.
    double PercentileMs(double percent) const;

private:
    std::array<uint32_t, Bins> bins_{};
    long passes_ = 0;
    long presented_ = 0;
    long intervals_ = 0;
    long over_ = 0;
    double maxMs_ = 0;
};

}  // namespace engine
