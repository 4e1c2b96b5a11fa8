#pragma once
// DirtyRegion: which parts of the target a frame changes. The target is cut into cells of Cell x Cell
// pixels, and every draw command of the frame folds its own hash (what it draws, where, how, under
// which clip) into each cell its pixels may touch, in draw order. A cell whose fold is what it was in
// the frame the target holds shows exactly the same pixels (the same commands drew the same pictures
// into it, in the same order), so only the cells whose fold changed are drawn again: joined into a few
// rectangles, each drawn under a clip of its own with every command that reaches into it.
//
//   region.Begin(width, height);
//   region.Add(commandHash, commandBox);      // for every command, in draw order
//   for (const SDL_Rect& r : region.Changed()) draw the frame clipped to r;
//   region.Keep();                            // the target now holds this frame

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

class DirtyRegion final {
public:
    static constexpr int Cell = 16;
    // At most this many rectangles a frame: each one starts with a copy of the still layer and draws
    // every command above it that reaches into it, and a draw call costs about as much as drawing this
    // many pixels (MergePixels), so nearby rectangles are joined.
    static constexpr size_t MaxRects = 32;
    // Where the frame is copied whole to the screen anyway (a GPU's way: see Renderer), fewer and
    // larger parts: there a draw call costs more than the pixels it saves.
    static constexpr size_t FewRects = 6;
    static constexpr long MergePixels = 2 * 1024;
    // When the changed rectangles cover more than this share of the target, the whole is drawn.
    static constexpr float WholeShare = 0.6f;

    // Starts a frame for a target of `width` x `height` pixels (a new size keeps nothing).
    void Begin(int width, int height);
    // One command: its own hash and the pixels it may touch (clamped to the target; empty adds nothing).
    void Add(uint64_t hash, const SDL_Rect& box);
    // The rectangles of the target whose cells differ from the frame kept; the whole target when none is
    // kept. Empty when the frame looks exactly as the one kept. At most `most` rectangles.
    const std::vector<SDL_Rect>& Changed(size_t most = MaxRects);
    // The frame begun is now what the target holds.
    void Keep();
    // The target holds no frame that can be trusted (a lost screen, another target): the next is whole.
    void Forget();
    // The target's pixels in `rect` are not the kept frame's any more (something else drew there).
    void Spoil(const SDL_Rect& rect);

    // The pixels the last Changed() covered.
    long changedPixels() const { return changedPixels_; }

private:
    struct CellRect {
        int x0, y0, x1, y1;  // cells, half-open
        long Area() const { return static_cast<long>(x1 - x0) * (y1 - y0); }
    };
    void Join(size_t most);

    int width_ = 0, height_ = 0, columns_ = 0, rows_ = 0;
    std::vector<uint64_t> cells_;  // this frame's folds
    std::vector<uint64_t> kept_;   // the folds of the frame the target holds
    bool keptValid_ = false;
    std::vector<CellRect> runs_;  // reused, so a steady frame allocates nothing
    std::vector<SDL_Rect> changed_;
    long changedPixels_ = 0;
};

}  // namespace engine
