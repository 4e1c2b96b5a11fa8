#pragma once
// StillLayer: how many of a frame's first commands (sky, grass, the board and its squares, in draw
// order) are kept in a picture of their own under the rest. A part of the target drawn again (see
// DirtyRegion) then starts from that picture, one opaque copy, and draws only the commands above it:
// a tile flying over the board draws the board's pixels once, not the sky, the grass, the board and
// the square under it again. The layer holds the first commands that stood still through all but a
// few of the last second of frames; a change among them is drawn into the layer where it happened,
// and when they change more often the layer is made again lower; when more commands stand still it is
// made again higher.
//
//   StillLayer::Plan plan = layer.Next(stillCommands, commandCount);
//   if (plan.afresh) draw the layer whole; else update it where its commands changed;

#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

class StillLayer final {
public:
    static constexpr size_t MinCommands = 8;  // a shorter bottom is not worth a picture
    static constexpr size_t Frames = 60;      // the frames looked back over
    static constexpr size_t Grow = 16;        // this many more commands still: made again higher
    static constexpr int MaxUpdates = 10;     // more frames than this changed the layer: made lower
    static constexpr uint64_t Rest = 30;      // frames at least between two layers made afresh

    struct Plan {
        size_t commands = 0;  // the first commands the layer holds; 0: no layer
        bool afresh = false;  // the layer is to be drawn whole (its commands are others)
    };

    // For a frame of `total` commands whose first `still` are those of the frame drawn before it.
    Plan Next(size_t still, size_t total);
    // Nothing is known of the frames before (another target, a lost screen).
    void Reset();

private:
    std::array<size_t, Frames> stills_{};
    std::array<bool, Frames> updated_{};
    uint64_t frames_ = 0;
    uint64_t madeAt_ = 0;
    size_t commands_ = 0;
};

}  // namespace engine
