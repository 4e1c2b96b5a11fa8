#pragma once
// DrawCounts: how much each drawn frame asked of the GPU. Per frame the painter counts its draw calls
// (every copy, fill and clear it hands to SDL_Renderer) and its batches (runs of calls that SDL's GL
// renderers can send as one draw: the same texture and blending, no change of clip between them); the
// draw system records both for every frame it draws, and a windowed run reports their median and most
// (--json: drawCallsP50, drawCallsMax, drawBatchesP50, drawBatchesMax). Fixed bins, so recording
// allocates nothing however long the run.
//
//   DrawCounts counts;
//   counts.Record(calls, batches);
//   int median = counts.CallsPercentile(50);

#include <array>
#include <cstdint>

namespace engine {

class DrawCounts final {
public:
    // Counts up to this are kept exactly; larger ones count in the last bin (their most is kept exactly).
    static constexpr int Bins = 1024;

    void Record(int calls, int batches);

    long frames() const { return calls_.frames; }
    // The count below which `percent` of the frames' counts fall; 0 with no frame.
    int CallsPercentile(double percent) const { return calls_.Percentile(percent); }
    int BatchesPercentile(double percent) const { return batches_.Percentile(percent); }
    int callsMax() const { return calls_.most; }
    int batchesMax() const { return batches_.most; }

private:
    struct Histogram {
        std::array<uint32_t, Bins> bins{};
        long frames = 0;
        int most = 0;
        void Record(int count);
        int Percentile(double percent) const;
    };
    Histogram calls_, batches_;
};

}  // namespace engine
