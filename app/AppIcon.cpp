/*
 * Draws the apple tile into a surface in memory at a whole multiple of the wanted size, then
 * averages it down to straight RGBA bytes. Rgba does this work; Png and Surface each call it
 * afresh and repack its rows, so nothing is cached between calls. A canvas or renderer that cannot
 * be made comes out as an empty vector, or as a null surface.
 */
#include "AppIcon.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Painter.h"
#include "platform/render/PngEncoder.h"

namespace tumbleton {

namespace {

using engine::Color;
using engine::Sprite;

// Drawn at least this large before shrinking.
constexpr int DrawSide = 512;

// A red apple, the produce of the title screen and the story, a little smaller on a square of the board's
// soil.
void DrawTile(SDL_Renderer* renderer, int side) {
    engine::Painter painter;
    painter.Bind(renderer);
    painter.BeginFrame();
    const float c = side / 2.0f;
    painter.DrawSprite(Sprite::Box(Color::Hex(0xa9795a), 0.28f), Color::White(),
                       engine::Quad{c, c, side * 0.96f, side * 0.96f});
    painter.DrawSprite(Sprite::Emoji("🍎", "A", Color::Hex(0xe0393e)), Color::White(),
                       engine::Quad{c, c, side * 0.76f, side * 0.76f});
    // SDL may batch draw calls, so they are carried out here, while the painter's textures still
    // exist.
    SDL_RenderFlush(renderer);
    painter.Clear();  // its textures belong to this renderer
}

// Each output pixel is the mean of the factor x factor block it covers, weighted by alpha so the
// transparent corners leave no dark fringe.
std::vector<uint8_t> Shrink(const uint8_t* pixels, int pitch, int size, int factor) {
    // Starts as zeros, so a block with no alpha at all stays transparent black and the division by
    // a is skipped.
    std::vector<uint8_t> out(static_cast<size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            double r = 0, g = 0, b = 0, a = 0;
            for (int dy = 0; dy < factor; ++dy) {
                // Rows are stepped by pitch, which may be wider than the pixels in them.
                const uint8_t* p = pixels + static_cast<size_t>(y * factor + dy) * pitch + x * factor * 4;
                for (int dx = 0; dx < factor; ++dx, p += 4) {
                    const double alpha = p[3] / 255.0;
                    r += p[0] * alpha;
                    g += p[1] * alpha;
                    b += p[2] * alpha;
                    a += alpha;
                }
            }
            uint8_t* o = &out[(static_cast<size_t>(y) * size + x) * 4];
            const double n = static_cast<double>(factor) * factor;
            // Colour is divided by the summed alpha, coverage by the pixel count. With factor 2,
            // one opaque pixel of red 200 beside three clear ones gives red 200 / 1 = 200 and
            // alpha 1 / 4 * 255, rounded to 64.
            if (a > 0) {
                o[0] = static_cast<uint8_t>(std::lround(r / a));
                o[1] = static_cast<uint8_t>(std::lround(g / a));
                o[2] = static_cast<uint8_t>(std::lround(b / a));
            }
            o[3] = static_cast<uint8_t>(std::lround(a / n * 255));
        }
    return out;
}

}  // namespace

std::vector<uint8_t> AppIcon::Rgba(int size) {
    if (size <= 0) return {};
    // Rounds up, so the canvas is at least DrawSide wide and shrinks by a whole factor: size 48
    // gives 559 / 48 = 11 and a side of 528; size 1024 gives 1 and no shrinking.
    const int factor = std::max(1, (DrawSide + size - 1) / size);
    const int side = size * factor;
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
    if (!canvas) return {};
    std::vector<uint8_t> rgba;
    if (SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(canvas)) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        DrawTile(renderer, side);
        // The renderer draws into the canvas, so it goes first; the pixels stay readable until the
        // surface is freed.
        SDL_DestroyRenderer(renderer);
        rgba = Shrink(static_cast<const uint8_t*>(canvas->pixels), canvas->pitch, size, factor);
    }
    SDL_FreeSurface(canvas);
    return rgba;
}

std::vector<uint8_t> AppIcon::Png(int size) {
    const std::vector<uint8_t> rgba = Rgba(size);
    return rgba.empty() ? std::vector<uint8_t>{} : engine::PngEncoder::EncodeRgba(rgba, size, size);
}

SDL_Surface* AppIcon::Surface(int size) {
    const std::vector<uint8_t> rgba = Rgba(size);
    if (rgba.empty()) return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    // Copied row by row because the surface's pitch may exceed size * 4, while the vector's rows
    // are packed.
    for (int y = 0; y < size; ++y)
        std::copy_n(&rgba[static_cast<size_t>(y) * size * 4], size * 4,
                    static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch);
    return surface;
}

}  // namespace tumbleton
