#pragma once
// ShapeCache: white, anti-aliased coverage textures of the drawn shapes (rounded boxes, discs, bars,
// their soft-edged shadow variants), generated once per shape and size and then tinted at draw time.
// Sizes are rounded up to a few steps per octave, so a breathing tile reuses its texture instead of
// making one per frame. A box with square, hard edges is white all over at any size, so every one of
// them is drawn from one small solid texture, scaled. Every shape is symmetric about both its middle
// lines, so on a GPU's renderer a large one is kept as its top-left quarter and drawn as four mirrored
// copies of it (Pieces): the same pixels from a quarter of the memory. SDL's software renderer samples a
// mirrored copy another way, so there shapes stay whole. The cache is bounded; the least recently used
// texture goes first.

#include <SDL.h>

#include <cstdint>
#include <unordered_map>

namespace engine {

class ShapeCache final {
public:
    static constexpr size_t Capacity = 256;
    // The most texture memory kept (32-bit pixels): beyond it the least recently used shapes go, but
    // never one drawn in the current frame. A screen's own shapes take up to about 2 MiB (the menu's,
    // the round's result); what goes past that is the sizes a popping panel or banner took on its way.
    static constexpr size_t Budget = 3u << 20;
    enum class Outline { RoundedBox, Ellipse };
    // The side of the one texture every solid box is drawn from.
    static constexpr int SolidSide = 4;
    // Shapes of at least this many pixels (and even sides) are kept as a quarter, where quarters are used.
    static constexpr int QuarterFrom = 64 * 64;

    ShapeCache() = default;
    ~ShapeCache() { Clear(); }
    ShapeCache(const ShapeCache&) = delete;
    ShapeCache& operator=(const ShapeCache&) = delete;

    // Textures belong to the SDL renderer they were made with: Clear before using another.
    void Clear();

    // Whether large shapes are kept as quarters (set for the renderer before Get; Clear first to change).
    void UseQuarters(bool on) { quarters_ = on; }
    // A texture for a shape drawn about `width` x `height` target pixels with a corner radius (boxes)
    // and an edge blur, both in pixels. nullptr only when SDL cannot make a texture. `quarter` (when
    // given) says whether it holds only the top-left quarter of the shape, to be drawn by Pieces.
    SDL_Texture* Get(SDL_Renderer* renderer, Outline outline, float width, float height, float radius,
                     float softness, uint64_t frame, bool* quarter = nullptr);

    // One copy of a quarter texture in a shape drawn whole: its part of the quarter, where that goes,
    // and which way it is mirrored (SDL_RendererFlip).
    struct Piece {
        SDL_Rect source;
        SDL_FRect target;
        int flip;
    };
    // The copies that draw a shape of w x h texels (twice its quarter's size) at `whole`, showing its
    // left `cut` texels across (all w, or fewer for a bar's fill), as a copy of the whole shape's texture
    // would: the texels left of the middle from the quarter, those right of it from the quarter mirrored
    // across, and the bottom half so mirrored down. Returns how many (2 or 4) were written.
    static int Pieces(int w, int h, int cut, const SDL_FRect& whole, Piece out[4]);
    size_t size() const { return entries_.size(); }
    size_t bytes() const { return bytes_; }
    // Drops the shapes not drawn since `frame` - `age` (those of a screen left a while ago).
    void Expire(uint64_t frame, uint64_t age);

    // The pixel size a texture is generated at for a drawn size: exact up to 32, then 16 steps per octave.
    static int Bucket(float pixels);

    // Pixel (x, y) of a w x h shape texture: white, with the shape's anti-aliased coverage as alpha.
    static uint32_t PixelAt(Outline outline, int w, int h, float radius, float softness, int x, int y);
    // Every pixel of such a texture, rows `pitch` bytes apart: the same pixels as PixelAt, but the fully
    // covered middle of the shape is filled without working each of its pixels out.
    // With `across` and `down`, only that many columns and rows of it (a quarter: w / 2 and h / 2).
    static void Rasterise(Outline outline, int w, int h, float radius, float softness, uint32_t* pixels,
                          int pitch, int across = -1, int down = -1);

private:
    struct Entry {
        SDL_Texture* texture;
        uint64_t lastUsed;
        size_t bytes;
    };
    // Drops the least recently used shape unless it was drawn in `frame`; false when none went.
    bool EvictOne(uint64_t frame);

    std::unordered_map<uint64_t, Entry> entries_;
    size_t bytes_ = 0;
    bool quarters_ = false;
};

}  // namespace engine
