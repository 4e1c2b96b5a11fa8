#pragma once
// FrameLayer: which part of a frame stands still. A frame is drawn as a list of commands (the top-level
// draw calls, in draw order: sky, board, tiles, HUD, popups). The fingerprinting pass records the
// running hash after each command; when the first K commands hash the same as in the frame before,
// that bottom part of the picture has not changed, so it can be drawn once into a texture of the
// target's size and copied as one opaque picture in the frames after, while only the commands after it
// are drawn again. On a software renderer this is most of a frame's pixels.
//
//   FrameLayer::Plan plan = FrameLayer::Choose(prints, lastPrints, kept);
//   painter.PlanLayer(plan);   // Build: draw the first K into the texture; Use: copy it, skip them

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class FrameLayer final {
public:
    // A bottom part shorter than this is drawn directly: a texture copy would save little.
    static constexpr size_t MinCommands = 8;
    // A kept layer is made again, taller, when this many more commands have stood still above it.
    static constexpr size_t Grow = 16;

    enum class Mode { None, Build, Use };
    struct Plan {
        Mode mode = Mode::None;
        size_t commands = 0;  // how many of the frame's first commands the layer holds
    };
    // The layer in the texture: the commands it holds and the running hash after the last of them.
    struct Kept {
        size_t commands = 0;
        uint64_t print = 0;
        bool valid = false;
    };

    // The plan for a frame whose commands hashed `now`, after a frame that hashed `before`.
    static Plan Choose(const std::vector<uint64_t>& now, const std::vector<uint64_t>& before,
                       const Kept& kept);
    // What is kept once a plan has been drawn.
    static Kept After(const Plan& plan, const std::vector<uint64_t>& now, const Kept& kept);
};

}  // namespace engine
