#pragma once
// ShapeCache: white, anti-aliased coverage textures of the drawn shapes (rounded boxes, discs, bars,
// their soft-edged shadow variants), generated once per shape and size and then tinted at draw time.
// Sizes are rounded up to a few steps per octave, so a breathing tile reuses its texture instead of
// making one per frame. A box with square, hard edges is white all over at any size, so every one of
// them is drawn from one small solid texture, scaled. The cache is bounded; the least recently used
// texture goes first.

#include <SDL.h>

#include <cstdint>
#include <unordered_map>

namespace engine {

class ShapeCache final {
public:
    static constexpr size_t Capacity = 256;
    // The most texture memory kept (32-bit pixels): beyond it the least recently used shapes go, but
    // never one drawn in the current frame.
    static constexpr size_t Budget = 8u << 20;
    enum class Outline { RoundedBox, Ellipse };
    // The side of the one texture every solid box is drawn from.
    static constexpr int SolidSide = 4;

    ShapeCache() = default;
    ~ShapeCache() { Clear(); }
    ShapeCache(const ShapeCache&) = delete;
    ShapeCache& operator=(const ShapeCache&) = delete;

    // Textures belong to the SDL renderer they were made with: Clear before using another.
    void Clear();

    // A texture for a shape drawn about `width` x `height` target pixels with a corner radius (boxes)
    // and an edge blur, both in pixels. nullptr only when SDL cannot make a texture.
    SDL_Texture* Get(SDL_Renderer* renderer, Outline outline, float width, float height, float radius,
                     float softness, uint64_t frame);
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
    static void Rasterise(Outline outline, int w, int h, float radius, float softness, uint32_t* pixels,
                          int pitch);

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
};

}  // namespace engine
