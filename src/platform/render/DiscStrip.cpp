/*
 * Puts discs of each diameter from 1 to MaxSide pixels side by side in one texture. Get builds it
 * on first use and returns the same texture until Clear. Cell gives the place of a disc in the
 * strip, and Get lays the discs out through it too, so both agree.
 */
#include "platform/render/DiscStrip.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/ShapeCache.h"
#include "platform/render/Textures.h"

namespace engine {
namespace {

// The cells side by side, smallest first, each with a pixel of its edge repeated around it.
constexpr int Width = DiscStrip::MaxSide * (DiscStrip::MaxSide + 1) / 2 + 2 * DiscStrip::MaxSide;
constexpr int Height = DiscStrip::MaxSide + 2;

}  // namespace

// The smaller sides add up to before * side / 2, each with two border pixels, then comes this
// cell's own left border. Side 3 starts at 3 + 4 + 1 = 8, after cells at 1 and 4.
SDL_Rect DiscStrip::Cell(int side) {
    side = std::clamp(side, 1, MaxSide);
    const int before = side - 1;
    return SDL_Rect{before * side / 2 + 2 * before + 1, 1, side, side};
}

// A failure leaves texture_ null, so the next call tries again.
SDL_Texture* DiscStrip::Get(SDL_Renderer* renderer) {
    if (texture_ || !renderer) return texture_;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    SDL_memset(surface->pixels, 0, static_cast<size_t>(surface->pitch) * Height);
    std::vector<uint32_t> disc(static_cast<size_t>(MaxSide) * MaxSide);
    const auto row = [&](int y) {
        return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                           static_cast<size_t>(y) * surface->pitch);
    };
    for (int side = 1; side <= MaxSide; ++side) {
        ShapeCache::Rasterise(ShapeCache::Outline::Ellipse, side, side, 0, 0, disc.data(),
                              side * static_cast<int>(sizeof(uint32_t)));
        const SDL_Rect cell = Cell(side);
        // Row y of the cell's frame (-1 and side are the repeated edges), pixel x likewise.
        for (int y = -1; y <= side; ++y) {
            // Row -1 reads row 0 and row side reads side - 1, so a sample just outside the disc
            // meets its own edge, not its neighbour.
            const uint32_t* from = disc.data() + static_cast<size_t>(std::clamp(y, 0, side - 1)) * side;
            uint32_t* to = row(cell.y + y);
            for (int x = -1; x <= side; ++x) to[cell.x + x] = from[std::clamp(x, 0, side - 1)];
        }
    }
    texture_ = Textures::FromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (!texture_) Log::Error(std::string("cannot make the texture of small discs: ") + SDL_GetError());
    return texture_;
}

// SDL_DestroyRenderer frees its textures, so this must run before it.
void DiscStrip::Clear() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
}

}  // namespace engine
