#include <gtest/gtest.h>

#include <vector>

#include "platform/render/ShapeCache.h"

namespace {

using namespace engine;

// The fast fill of a shape's solid middle must leave every pixel as the exact coverage has it.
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

}  // namespace
