#pragma once
// FrameTimings: how evenly a windowed run kept its 60 Hz pace. The loop reports every pass that ran
// ticks, with the real time since the previous such pass and whether it presented a picture, and how
// long each present itself took (a present that stalls on the display shows there, not in the
// intervals between the passes' starts). The summary gives the median, 99th percentile and longest of
// each and how many intervals were over 25 ms (a frame a 60 Hz display would have missed) and presents
// over 16 ms (a present longer than a 60 Hz frame). Durations are kept in fixed histograms of 0.1 ms
// bins, so recording allocates nothing however long the run.
//
//   FrameTimings timings;
//   timings.Record(secondsSinceLastTickPass, presented);
//   timings.RecordPresent(secondsThePresentTook);
//   double p99 = timings.PercentileMs(99);

#include <array>
#include <cstdint>

namespace engine {

// Durations in 0.1 ms bins up to 200 ms (longer ones count in the last bin), with the longest kept
// exactly and a count of those over a threshold.
class DurationHistogram final {
public:
    static constexpr double BinMs = 0.1;
    static constexpr int Bins = 2000;

    explicit DurationHistogram(double overMs) : overMs_(overMs) {}
    void Record(double ms);

    long count() const { return count_; }
    long over() const { return over_; }
    double maxMs() const { return maxMs_; }
    // The duration below which `percent` of those recorded fall, to the bin (0.1 ms); 0 with none.
    double PercentileMs(double percent) const;

private:
    std::array<uint32_t, Bins> bins_{};
    double overMs_;
    long count_ = 0;
    long over_ = 0;
    double maxMs_ = 0;
};

class FrameTimings final {
public:
    static constexpr double MissedMs = 25.0;
    static constexpr double SlowPresentMs = 16.0;

    // A pass that ran ticks. The first pass of a run has no interval: pass a negative one.
    void Record(double secondsSinceLast, bool presented);
    // How long one present took.
    void RecordPresent(double seconds);

    long passes() const { return passes_; }
    long presented() const { return presented_; }
    long intervals() const { return intervals_.count(); }
    long over25Ms() const { return intervals_.over(); }
    double maxMs() const { return intervals_.maxMs(); }
    double PercentileMs(double percent) const { return intervals_.PercentileMs(percent); }

    // The presents' own durations.
    const DurationHistogram& presents() const { return presents_; }

private:
    DurationHistogram intervals_{MissedMs};
    DurationHistogram presents_{SlowPresentMs};
    long passes_ = 0;
    long presented_ = 0;
};

}  // namespace engine
