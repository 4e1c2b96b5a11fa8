#pragma once
// DiscStrip: every small hard-edged disc (1 to 32 pixels across: sparkles, dots) in one texture, so that
// a shower of particles of many sizes is one run of copies instead of one texture, and one draw, per
// size. Each disc has the very pixels of the shape cache's texture of its size (ShapeCache::Rasterise),
// in a cell of its own with its edge pixels repeated once around it, so that a copy scaled a little
// samples beyond its cell the same colours it would sample at the edge of a texture of its own.
//
//   DiscStrip strip;
//   if (SDL_Texture* t = strip.Get(renderer)) SDL_RenderCopy(renderer, t, &strip.Cell(side), &to);

#include <SDL.h>

namespace engine {

class DiscStrip final {
public:
    static constexpr int MaxSide = 32;

    DiscStrip() = default;
    ~DiscStrip() { Clear(); }
    DiscStrip(const DiscStrip&) = delete;
    DiscStrip& operator=(const DiscStrip&) = delete;

    // The texture, made on first need with `renderer`; nullptr when SDL cannot make it.
    SDL_Texture* Get(SDL_Renderer* renderer);
    // Where the disc of `side` pixels (1 to MaxSide) lies in it.
    static SDL_Rect Cell(int side);
    // Textures belong to the SDL renderer they were made with: Clear before using another.
    void Clear();

private:
    SDL_Texture* texture_ = nullptr;
};

}  // namespace engine
