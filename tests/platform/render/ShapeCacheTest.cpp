#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/ShapeCache.h"

namespace {

using namespace engine;

// The fast fills of a shape's solid middle and of an ellipse's empty corners must leave every pixel as
// the exact coverage has it.
TEST(ShapeCacheTest, RasterisedShapesMatchTheirCoveragePixelForPixel) {
    struct Case {
        ShapeCache::Outline outline;
        int w, h;
        float radius, softness;
    };
    using O = ShapeCache::Outline;
    const Case cases[] = {
        {O::RoundedBox, 640, 360, 24, 0},     // a panel
        {O::RoundedBox, 97, 33, 16.5f, 0},    // a bar: radius half its height
        {O::RoundedBox, 64, 64, 8, 12},       // a soft shadow, blur beyond the corner
        {O::RoundedBox, 40, 40, 100, 0},      // a radius larger than the box
        {O::RoundedBox, 3, 3, 0, 0},          // too small for a solid middle
        {O::RoundedBox, 721, 1281, 0, 0.5f},  // square corners, odd sizes
        {O::Ellipse, 300, 300, 0, 0},         // a disc
        {O::Ellipse, 301, 120, 0, 6},         // a soft, wide ellipse
        {O::Ellipse, 5, 9, 0, 0},
        {O::Ellipse, 61, 433, 0, 0.5f},  // tall and narrow: its corners are left uncovered quickly
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> pixels(static_cast<size_t>(c.w) * c.h, 0);
        ShapeCache::Rasterise(c.outline, c.w, c.h, c.radius, c.softness, pixels.data(), c.w * 4);
        int wrong = 0, solid = 0;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                const uint32_t got = pixels[static_cast<size_t>(y) * c.w + x];
                wrong += got != ShapeCache::PixelAt(c.outline, c.w, c.h, c.radius, c.softness, x, y);
                solid += got == 0xffffffffu;
            }
        EXPECT_EQ(wrong, 0) << c.w << " x " << c.h << " radius " << c.radius << " soft " << c.softness;
        if (c.w > 100) {
            EXPECT_GT(solid, c.w * c.h / 4) << c.w << " x " << c.h;  // a shape, not a blank
        }
    }
}

// A box with square, hard edges is plain white at any size: every one shares one small texture, and a
// box drawn from it looks as one drawn from a texture of its own size.
TEST(ShapeCacheTest, SolidBoxesOfEverySizeShareOneTextureAndLookTheSame) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 300, 200, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(target, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    {
        ShapeCache cache;
        using O = ShapeCache::Outline;
        SDL_Texture* shade = cache.Get(renderer, O::RoundedBox, 720, 1280, 0, 0, 1);
        EXPECT_EQ(cache.Get(renderer, O::RoundedBox, 736, 272, 0, 0.4f, 1), shade);
        EXPECT_EQ(cache.Get(renderer, O::RoundedBox, 57.5f, 3, 0.1f, 1, 1), shade);
        EXPECT_NE(cache.Get(renderer, O::RoundedBox, 100, 100, 0, 3, 1), shade) << "a soft edge is its own";
        EXPECT_NE(cache.Get(renderer, O::RoundedBox, 100, 100, 8, 0, 1), shade) << "round corners too";
        EXPECT_EQ(cache.size(), 3u);
        EXPECT_EQ(cache.bytes(), 2 * 100 * 100 * 4 + ShapeCache::SolidSide * ShapeCache::SolidSide * 4);

        // Drawn tinted and half transparent over a grey target: the same pixels as from a full-size copy.
        std::vector<uint32_t> white(static_cast<size_t>(211) * 97, 0xffffffffu);
        SDL_Surface* whole =
            SDL_CreateRGBSurfaceWithFormatFrom(white.data(), 211, 97, 32, 211 * 4, SDL_PIXELFORMAT_ARGB8888);
        SDL_Texture* own = SDL_CreateTextureFromSurface(renderer, whole);
        SDL_FreeSurface(whole);
        auto draw = [&](SDL_Texture* texture) {
            SDL_SetRenderDrawColor(renderer, 120, 120, 120, 255);
            SDL_RenderClear(renderer);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
            SDL_SetTextureColorMod(texture, 200, 40, 90);
            SDL_SetTextureAlphaMod(texture, 128);
            const SDL_FRect at{10.5f, 20.25f, 203.5f, 91.f};
            SDL_RenderCopyF(renderer, texture, nullptr, &at);
            std::vector<uint32_t> pixels(300 * 200);
            SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), 300 * 4);
            return pixels;
        };
        EXPECT_TRUE(draw(shade) == draw(own));
        SDL_DestroyTexture(own);

        // What was not drawn for a while goes; what was drawn since stays.
        cache.Get(renderer, O::RoundedBox, 720, 1280, 0, 0, 650);
        cache.Expire(700, 600);
        EXPECT_EQ(cache.size(), 1u);
        EXPECT_EQ(cache.bytes(), size_t{ShapeCache::SolidSide} * ShapeCache::SolidSide * 4);
        EXPECT_EQ(cache.Get(renderer, O::RoundedBox, 10, 10, 0, 0, 700), shade);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

// On a GPU's renderer a large shape is kept as its top-left quarter and drawn mirrored into four copies
// (or two, where a bar's fill shows only the left part of the whole): the copies put every pixel where a
// copy of the whole shape's texture would, here drawn 1:1 on the software renderer, which mirrors
// exactly at that scale.
TEST(ShapeCacheTest, ALargeShapeKeptAsAQuarterDrawsAsItsWholeTexture) {
    constexpr int W = 200, H = 120;
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 260, 180, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(target, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    {
        using O = ShapeCache::Outline;
        ShapeCache cache;
        bool quarter = true;
        cache.Get(renderer, O::RoundedBox, W, H, 30, 0, 1, &quarter);
        EXPECT_FALSE(quarter) << "whole unless asked";
        cache.Clear();
        cache.UseQuarters(true);
        SDL_Texture* small = cache.Get(renderer, O::RoundedBox, 40, 40, 8, 0, 1, &quarter);
        EXPECT_FALSE(quarter) << "a small shape stays whole";
        for (const O outline : {O::RoundedBox, O::Ellipse}) {
            SDL_Texture* part = cache.Get(renderer, outline, W, H, 30, 3, 1, &quarter);
            ASSERT_TRUE(quarter);
            int w = 0, h = 0;
            SDL_QueryTexture(part, nullptr, nullptr, &w, &h);
            EXPECT_EQ(w, W / 2);
            EXPECT_EQ(h, H / 2);

            std::vector<uint32_t> texels(static_cast<size_t>(W) * H);
            ShapeCache::Rasterise(outline, W, H, 30, 3, texels.data(), W * 4);
            SDL_Surface* surface =
                SDL_CreateRGBSurfaceWithFormatFrom(texels.data(), W, H, 32, W * 4, SDL_PIXELFORMAT_ARGB8888);
            SDL_Texture* whole = SDL_CreateTextureFromSurface(renderer, surface);
            SDL_FreeSurface(surface);
            for (SDL_Texture* t : {part, whole}) {
                SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
                SDL_SetTextureColorMod(t, 200, 40, 90);
                SDL_SetTextureAlphaMod(t, 160);
            }
            for (const int cut : {W, 150, W / 2, 37}) {
                const auto picture = [&](bool fromQuarter) {
                    SDL_SetRenderDrawColor(renderer, 120, 130, 140, 255);
                    SDL_RenderClear(renderer);
                    const SDL_FRect at{20, 30, static_cast<float>(cut), H};
                    if (fromQuarter) {
                        ShapeCache::Piece pieces[4];
                        const int n = ShapeCache::Pieces(W, H, cut, at, pieces);
                        EXPECT_EQ(n, cut > W / 2 ? 4 : 2);
                        for (int i = 0; i < n; ++i)
                            SDL_RenderCopyExF(renderer, part, &pieces[i].source, &pieces[i].target, 0,
                                              nullptr, static_cast<SDL_RendererFlip>(pieces[i].flip));
                    } else {
                        const SDL_Rect source{0, 0, cut, H};
                        SDL_RenderCopyF(renderer, whole, &source, &at);
                    }
                    std::vector<uint32_t> pixels(260 * 180);
                    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), 260 * 4);
                    return pixels;
                };
                EXPECT_TRUE(picture(true) == picture(false))
                    << (outline == O::Ellipse ? "ellipse" : "box") << ", " << cut << " texels across";
            }
            SDL_DestroyTexture(whole);
        }
        EXPECT_EQ(cache.bytes(), size_t{2} * (W / 2) * (H / 2) * 4 + 40 * 40 * 4)
            << "a quarter's memory each";
        EXPECT_NE(small, nullptr);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

}  // namespace
