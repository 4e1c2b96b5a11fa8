#include "platform/render/ShapeCache.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/render/Textures.h"

namespace engine {
namespace {

constexpr int MaxSide = 2048;

// Signed distance from a pixel centre to the shape's edge, negative inside.
float Distance(ShapeCache::Outline outline, float px, float py, float hx, float hy, float radius) {
    if (outline == ShapeCache::Outline::Ellipse) {
        const float nx = px / hx, ny = py / hy;
        return (std::sqrt(nx * nx + ny * ny) - 1) * std::min(hx, hy);
    }
    const float r = std::min(radius, std::min(hx, hy));
    const float qx = std::fabs(px) - (hx - r), qy = std::fabs(py) - (hy - r);
    const float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f));
    return outside + std::min(std::max(qx, qy), 0.f) - r;
}

float Coverage(float distance, float softness) {
    if (softness <= 1) return std::clamp(0.5f - distance, 0.f, 1.f);
    // A soft edge fades in over `softness` pixels inside the outline (smoothstep), so the shape's
    // size stays what was asked and the blur never gets cut by the texture's border.
    const float t = std::clamp(-distance / softness, 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

// The columns [first, last] of row y that lie so deep inside the shape that they are fully covered
// whatever the edge's blur; first > last when there are none. Only the pixels outside this span need
// their distance to the edge worked out, which is most of the cost of a large panel.
void SolidSpan(ShapeCache::Outline outline, int w, int h, int y, float radius, float softness, int& first,
               int& last) {
    const float hx = w / 2.f, hy = h / 2.f;
    const float py = y + 0.5f - hy;
    // Deeper than this inside the outline, the coverage is 1 (see Coverage), with a pixel to spare.
    const float depth = std::max(softness, 1.f) + 1;
    first = 0;
    last = -1;
    float half = 0;  // the solid half-width about the centre, in pixels
    if (outline == ShapeCache::Outline::Ellipse) {
        const float k = 1 - depth / std::min(hx, hy);
        const float ny = py / hy;
        if (k <= 0 || ny * ny >= k * k) return;
        half = hx * std::sqrt(k * k - ny * ny) - 1;
    } else {
        const float r = std::min(radius, std::min(hx, hy));
        const float margin = std::max(r, depth) + 1;
        if (std::fabs(py) > hy - margin) return;
        half = hx - margin;
    }
    if (half <= 0) return;
    first = std::max(0, static_cast<int>(std::ceil(hx - half - 0.5f)));
    last = std::min(w - 1, static_cast<int>(std::floor(hx + half - 0.5f)));
}

// The columns [first, last] of row y of an ellipse outside which no pixel is covered at all; first > last
// when none of the row is. Outside this span the pixels need no distance worked out either, which is most
// of the cost of a large disc (a hill, the sun): its corners are a fifth of its texture.
void CoveredSpan(int w, int h, int y, int& first, int& last) {
    const float hx = w / 2.f, hy = h / 2.f;
    const float ny = (y + 0.5f - hy) / hy;
    // A pixel is uncovered once it lies half a pixel outside the outline (see Coverage), so beyond
    // this scale of the ellipse; a pixel more is spared for rounding.
    const float k = 1 + 1.5f / std::min(hx, hy);
    first = 0;
    last = -1;
    if (ny * ny >= k * k) return;
    const float half = hx * std::sqrt(k * k - ny * ny) + 1;
    first = std::max(0, static_cast<int>(std::floor(hx - half - 0.5f)));
    last = std::min(w - 1, static_cast<int>(std::ceil(hx + half - 0.5f)));
}

// The shape's texture, or with `quarter` its top-left quarter only.
SDL_Texture* Generate(SDL_Renderer* renderer, ShapeCache::Outline outline, int w, int h, float radius,
                      float softness, bool quarter) {
    const int across = quarter ? w / 2 : w, down = quarter ? h / 2 : h;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, across, down, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    ShapeCache::Rasterise(outline, w, h, radius, softness, static_cast<uint32_t*>(surface->pixels),
                          surface->pitch, across, down);
    SDL_Texture* texture = Textures::FromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    return texture;
}

}  // namespace

uint32_t ShapeCache::PixelAt(Outline outline, int w, int h, float radius, float softness, int x, int y) {
    const float hx = w / 2.f, hy = h / 2.f;
    const float d = Distance(outline, x + 0.5f - hx, y + 0.5f - hy, hx, hy, radius);
    const auto alpha = static_cast<uint32_t>(std::lround(Coverage(d, softness) * 255));
    return (alpha << 24) | 0x00ffffffu;
}

void ShapeCache::Rasterise(Outline outline, int w, int h, float radius, float softness, uint32_t* pixels,
                           int pitch, int across, int down) {
    constexpr uint32_t Uncovered = 0x00ffffffu;  // white, alpha 0: what PixelAt gives outside the shape
    if (across < 0) across = w;
    if (down < 0) down = h;
    for (int y = 0; y < down; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(pixels) + y * pitch);
        int from = 0, to = across - 1;
        if (outline == Outline::Ellipse) {
            CoveredSpan(w, h, y, from, to);
            to = std::min(to, across - 1);
            if (from > to) {
                std::fill(row, row + across, Uncovered);
                continue;
            }
            std::fill(row, row + from, Uncovered);
            std::fill(row + to + 1, row + across, Uncovered);
        }
        int first = 0, last = -1;
        SolidSpan(outline, w, h, y, radius, softness, first, last);
        last = std::min(last, across - 1);
        for (int x = from; x <= to; ++x) {
            if (x == first && first <= last) {
                std::fill(row + first, row + last + 1, 0xffffffffu);
                x = last;
                continue;
            }
            row[x] = PixelAt(outline, w, h, radius, softness, x, y);
        }
    }
}

int ShapeCache::Bucket(float pixels) {
    const int n = std::clamp(static_cast<int>(std::ceil(pixels)), 1, MaxSide);
    if (n <= 32) return n;
    const int step = 1 << (std::bit_width(static_cast<unsigned>(n / 16)) - 1);
    return std::min(MaxSide, (n + step - 1) / step * step);
}

void ShapeCache::Clear() {
    for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.texture);
    entries_.clear();
    bytes_ = 0;
}

int ShapeCache::Pieces(int w, int h, int cut, const SDL_FRect& whole, Piece out[4]) {
    const int across = w / 2, down = h / 2;
    cut = std::clamp(cut, 1, w);
    // Where the middle line falls in the target: the whole shows `cut` texels over its width.
    const float middle =
        whole.x + whole.w * static_cast<float>(std::min(cut, across)) / static_cast<float>(cut);
    const float halfDown = whole.h / 2;
    int n = 0;
    for (int row = 0; row < 2; ++row) {
        const float top = whole.y + static_cast<float>(row) * halfDown;
        const int vertical = row ? SDL_FLIP_VERTICAL : 0;
        out[n++] = {SDL_Rect{0, 0, std::min(cut, across), down},
                    SDL_FRect{whole.x, top, middle - whole.x, halfDown}, vertical};
        // The texels [across, cut) of the whole are the quarter's [w - cut, across), mirrored.
        if (cut > across)
            out[n++] = {SDL_Rect{w - cut, 0, cut - across, down},
                        SDL_FRect{middle, top, whole.x + whole.w - middle, halfDown},
                        vertical | SDL_FLIP_HORIZONTAL};
    }
    return n;
}

SDL_Texture* ShapeCache::Get(SDL_Renderer* renderer, Outline outline, float width, float height, float radius,
                             float softness, uint64_t frame, bool* quarter) {
    int w = Bucket(width), h = Bucket(height);
    // Radius and blur scale with the bucket, in half pixels, so nearby sizes share a texture.
    const float grow = width > 0 ? w / width : 1;
    const auto r = static_cast<uint64_t>(std::clamp(std::lround(radius * grow * 2), 0l, 4095l));
    auto s = static_cast<uint64_t>(std::clamp(std::lround(softness * grow * 2), 0l, 4095l));
    if (outline == Outline::RoundedBox && r == 0 && s <= 2) {
        // Square corners and an edge of at most a pixel's blur (drawn hard, see Coverage): every pixel is
        // fully covered, so the picture is plain white whatever its size, and scaled it stays so.
        w = h = SolidSide;
        s = 0;
    }
    // Both sides even (buckets above 32 are), so the quarter is exactly a quarter.
    const bool kept = quarters_ && w * h >= QuarterFrom && w % 2 == 0 && h % 2 == 0;
    if (quarter) *quarter = kept;
    const uint64_t key = (static_cast<uint64_t>(outline) << 60) | (static_cast<uint64_t>(w) << 48) |
                         (static_cast<uint64_t>(h) << 36) | (r << 24) | (s << 12) | (kept ? 1 : 0);
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsed = frame;
        return it->second.texture;
    }
    const size_t bytes = static_cast<size_t>(w) * h * 4 / (kept ? 4 : 1);
    while ((entries_.size() >= Capacity || bytes_ + bytes > Budget) && EvictOne(frame)) {
    }
    SDL_Texture* texture = Generate(renderer, outline, w, h, r / 2.f, s / 2.f, kept);
    if (!texture) {
        Log::Error(std::string("cannot make a shape texture: ") + SDL_GetError());
        return nullptr;
    }
    entries_.emplace(key, Entry{texture, frame, bytes});
    bytes_ += bytes;
    return texture;
}

void ShapeCache::Expire(uint64_t frame, uint64_t age) {
    if (frame <= age) return;
    std::erase_if(entries_, [&](const auto& entry) {
        if (entry.second.lastUsed >= frame - age) return false;
        SDL_DestroyTexture(entry.second.texture);
        bytes_ -= entry.second.bytes;
        return true;
    });
}

bool ShapeCache::EvictOne(uint64_t frame) {
    if (entries_.empty()) return false;
    auto oldest = std::min_element(entries_.begin(), entries_.end(), [](const auto& a, const auto& b) {
        return a.second.lastUsed < b.second.lastUsed;
    });
    if (oldest->second.lastUsed >= frame) return false;
    SDL_DestroyTexture(oldest->second.texture);
    bytes_ -= oldest->second.bytes;
    entries_.erase(oldest);
    return true;
}

}  // namespace engine
