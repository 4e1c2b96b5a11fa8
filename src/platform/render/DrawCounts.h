#pragma once
// DrawCounts: how much each drawn frame asked of the GPU. Per frame the painter counts its draw calls
// (every copy, fill and clear it hands to SDL_Renderer), its batches (runs of calls that SDL's GL
// renderers send as one draw: the same texture and blending, no change of clip between them; a GL call
// counter, bench/gl-counts, finds the same number of draws), its changes of clip (each a scissor change)
// and its copies over the whole target (a frame kept in a texture shown, or a still layer copied whole);
// the draw system records them for every frame it draws, and a windowed run reports their median and
// most (--json: drawCallsP50, drawCallsMax, drawBatchesP50, drawBatchesMax, drawClipsP50, drawClipsMax,
// drawWholeCopiesP50, drawWholeCopiesMax). Fixed bins, so recording allocates nothing however long the
// run.
//
//   DrawCounts counts;
//   counts.Record(calls, batches, clips, wholeCopies);
//   int median = counts.CallsPercentile(50);

#include <array>
#include <cstdint>

namespace engine {

class DrawCounts final {
public:
    // Counts up to this are kept exactly; larger ones count in the last bin (their most is kept exactly).
    static constexpr int Bins = 1024;

    void Record(int calls, int batches, int clips = 0, int wholeCopies = 0);

    long frames() const { return calls_.frames; }
    // The count below which `percent` of the frames' counts fall; 0 with no frame.
    int CallsPercentile(double percent) const { return calls_.Percentile(percent); }
    int BatchesPercentile(double percent) const { return batches_.Percentile(percent); }
    int ClipsPercentile(double percent) const { return clips_.Percentile(percent); }
    int WholeCopiesPercentile(double percent) const { return wholeCopies_.Percentile(percent); }
    int callsMax() const { return calls_.most; }
    int batchesMax() const { return batches_.most; }
    int clipsMax() const { return clips_.most; }
    int wholeCopiesMax() const { return wholeCopies_.most; }

private:
    struct Histogram {
        std::array<uint32_t, Bins> bins{};
        long frames = 0;
        int most = 0;
        void Record(int count);
        int Percentile(double percent) const;
    };
    Histogram calls_, batches_, clips_, wholeCopies_;
};

}  // namespace engine
