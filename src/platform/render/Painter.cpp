#include "platform/render/Painter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(Clamp01(v) * 255));
}

// The fallback of an emoji drawn without the font: its letters take this share of the shape's height.
constexpr float FallbackLetterHeight = 0.55f;

}  // namespace

void Painter::Bind(SDL_Renderer* renderer) {
    if (renderer != renderer_) {
        Clear();
        SDL_RendererInfo info{};
        software_ =
            renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    }
    renderer_ = renderer;
}

void Painter::BeginFrame() {
    if (++frame_ % 64 != 0) return;
    shapes_.Expire(frame_, ExpireAge);
    texts_.Expire(frame_, ExpireAge);
    glyphs_.Expire(frame_, ExpireAge);
}

void Painter::Clear() {
    if (layer_) SDL_DestroyTexture(layer_);
    layer_ = nullptr;
    layerPlan_ = {};
    shapes_.Clear();
    texts_.Clear();
    glyphs_.Clear();
}

void Painter::Copy(SDL_Texture* texture, const SDL_Rect* source, Color color, const Quad& quad) {
    if (hashing_) return;
    if (!texture || color.a <= 0 || quad.fill <= 0 || quad.w <= 0 || quad.h <= 0) return;
    SDL_SetTextureColorMod(texture, Byte(color.r), Byte(color.g), Byte(color.b));
    SDL_SetTextureAlphaMod(texture, Byte(color.a));
    SDL_Rect src;
    if (source) {
        src = *source;
    } else {
        src.x = src.y = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &src.w, &src.h);
    }
    const float fill = std::min(quad.fill, 1.f);
    SDL_Rect cut = src;
    cut.w = std::max(1, static_cast<int>(std::lround(src.w * fill)));
    const SDL_FRect dst{quad.cx - quad.w / 2, quad.cy - quad.h / 2, quad.w * fill, quad.h};
    // Turned about the whole rectangle's centre, also when only its left part is drawn.
    const SDL_FPoint centre{quad.w / 2, quad.h / 2};
    const int flip = (quad.flipX ? SDL_FLIP_HORIZONTAL : 0) | (quad.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(renderer_, texture, &cut, &dst, quad.angle, &centre,
                      static_cast<SDL_RendererFlip>(flip));
    CountCall(texture);
}

void Painter::CountCall(SDL_Texture* texture) {
    ++drawCalls_;
    if (!texture || texture != batchTexture_) ++drawBatches_;
    batchTexture_ = texture;
}

void Painter::BeginHash() {
    hashing_ = true;
    hash_ = 14695981039346656037ull;  // FNV-1a
    prints_.clear();
    command_ = 0;
}

void Painter::RestartHash() {
    hash_ = 14695981039346656037ull;
    Fold('R');
}

uint64_t Painter::EndHash() {
    hashing_ = false;
    return hash_;
}

bool Painter::BeginCommand() {
    if (depth_++ > 0 || hashing_) return false;
    if (layerPlan_.mode == FrameLayer::Mode::Build && command_ == layerPlan_.commands) CopyLayerOntoTarget();
    return layerPlan_.mode == FrameLayer::Mode::Use && command_ < layerPlan_.commands;
}

void Painter::EndCommand() {
    if (--depth_ > 0) return;
    if (hashing_) prints_.push_back(hash_);
    ++command_;
}

bool Painter::PlanLayer(FrameLayer::Plan plan) {
    layerPlan_ = {};
    int w = 0, h = 0, lw = 0, lh = 0;
    if (plan.mode == FrameLayer::Mode::None || !renderer_ ||
        SDL_GetRendererOutputSize(renderer_, &w, &h) != 0)
        return plan.mode == FrameLayer::Mode::None;
    if (layer_ && (SDL_QueryTexture(layer_, nullptr, nullptr, &lw, &lh) != 0 || lw != w || lh != h)) {
        SDL_DestroyTexture(layer_);
        layer_ = nullptr;
    }
    if (plan.mode == FrameLayer::Mode::Use && !layer_) return false;
    if (!layer_) {
        layer_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!layer_) return false;
        // Copied 1:1 as an opaque picture: what it holds was already blended onto the background.
        SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(layer_, SDL_ScaleModeNearest);
    }
    layerPlan_ = plan;
    return true;
}

void Painter::StartFrame(Color background) {
    if (hashing_) {
        Fold(background);
        return;
    }
    BeginFrame();
    command_ = 0;
    layerCopied_ = false;
    drawCalls_ = drawBatches_ = 0;
    batchTexture_ = nullptr;
    const bool build = layerPlan_.mode == FrameLayer::Mode::Build;
    SDL_SetRenderTarget(renderer_, build ? layer_ : nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (layerPlan_.mode == FrameLayer::Mode::Use) {
        CopyLayerOntoTarget();
        return;
    }
    SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(background.r * 255),
                           static_cast<Uint8>(background.g * 255), static_cast<Uint8>(background.b * 255),
                           255);
    SDL_RenderClear(renderer_);
    CountCall(nullptr);
}

void Painter::SetClip(const SDL_Rect& clip) {
    if (hashing_) {
        Fold(clip);
        return;
    }
    clip_ = clip;
    SDL_RenderSetClipRect(renderer_, &clip_);
    batchTexture_ = nullptr;  // a new clip ends SDL's batch
}

void Painter::EndFrame() {
    if (!hashing_ && layerPlan_.mode == FrameLayer::Mode::Build) CopyLayerOntoTarget();
    layerPlan_ = {};
}

void Painter::CopyLayerOntoTarget() {
    if (layerCopied_) return;
    layerCopied_ = true;
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, layer_, nullptr, nullptr);
    CountCall(layer_);
    batchTexture_ = nullptr;
    if (command_ > 0) SDL_RenderSetClipRect(renderer_, &clip_);  // the clip the next command was set up with
}

void Painter::FoldBytes(const void* data, size_t size) {
    // Eight bytes at a time, each word mixed in with a multiply and a rotation.
    const auto* bytes = static_cast<const unsigned char*>(data);
    while (size > 0) {
        uint64_t word = 0;
        const size_t n = size < 8 ? size : 8;
        std::memcpy(&word, bytes, n);
        hash_ = std::rotl((hash_ ^ word) * 0x9e3779b97f4a7c15ull, 29);
        bytes += n;
        size -= n;
    }
}

void Painter::FoldText(std::string_view text) {
    Fold(text.size());
    FoldBytes(text.data(), text.size());
}

void Painter::FoldSprite(const Sprite& sprite) {
    Fold(sprite.kind);
    FoldText(sprite.glyph);
    FoldText(sprite.fallback);
    Fold(sprite.fill);
    Fold(sprite.corner);
    Fold(sprite.softness);
}

void Painter::FoldQuad(const Quad& quad) {
    Fold(quad.cx);
    Fold(quad.cy);
    Fold(quad.w);
    Fold(quad.h);
    Fold(quad.angle);
    Fold(quad.flipX);
    Fold(quad.flipY);
    Fold(quad.fill);
}

Color Painter::Greyed(Color c) {
    const float l = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    return {Lerp(c.r, l, 0.7f) * 0.8f, Lerp(c.g, l, 0.7f) * 0.8f, Lerp(c.b, l, 0.7f) * 0.8f, c.a};
}

void Painter::DrawSprite(const Sprite& sprite, Color tint, const Quad& quad, bool greyed) {
    const Command command(*this);
    if (command.skip) return;
    if (hashing_) {
        Fold('S');
        FoldSprite(sprite);
        Fold(tint);
        FoldQuad(quad);
        Fold(greyed);
    }
    switch (sprite.kind) {
        case Sprite::Kind::None:
            return;
        case Sprite::Kind::Glyph:
            DrawGlyph(sprite, greyed ? Greyed(tint) : tint, quad);
            return;
        case Sprite::Kind::RoundedBox:
        case Sprite::Kind::Disc:
        case Sprite::Kind::Bar: {
            const Color shade = Times(sprite.fill, tint);
            DrawShape(sprite, greyed ? Greyed(shade) : shade, quad);
            return;
        }
    }
}

void Painter::DrawShape(const Sprite& sprite, Color color, const Quad& quad) {
    const float shorter = std::min(quad.w, quad.h);
    const float soft = sprite.softness * shorter;
    if (sprite.kind == Sprite::Kind::Disc) {
        if (hashing_ && software_) return;
        Copy(shapes_.Get(renderer_, ShapeCache::Outline::Ellipse, quad.w, quad.h, 0, soft, frame_), nullptr,
             color, quad);
        return;
    }
    const float corner = sprite.kind == Sprite::Kind::Bar ? 0.5f : sprite.corner;
    DrawBox(color, quad, corner * shorter, soft);
}

void Painter::DrawBox(Color color, const Quad& quad, float radiusPixels, float softPixels) {
    const Command command(*this);
    if (command.skip) return;
    if (hashing_) {
        Fold('B');
        Fold(color);
        FoldQuad(quad);
        Fold(radiusPixels);
        Fold(softPixels);
        if (software_) return;
    }
    Copy(shapes_.Get(renderer_, ShapeCache::Outline::RoundedBox, quad.w, quad.h, radiusPixels, softPixels,
                     frame_),
         nullptr, color, quad);
}

void Painter::DrawGlyph(const Sprite& sprite, Color tint, const Quad& quad) {
    if (const GlyphAtlas::Glyph* glyph = glyphs_.Get(renderer_, sprite.glyph, frame_)) {
        // Fitted inside the rectangle, keeping the glyph's own shape.
        const float fit = std::min(quad.w / glyph->rect.w, quad.h / glyph->rect.h);
        Quad fitted = quad;
        fitted.w = glyph->rect.w * fit;
        fitted.h = glyph->rect.h * fit;
        Copy(glyph->page, &glyph->rect, tint, fitted);
        return;
    }
    Sprite shape = Sprite::Box(sprite.fill, 0.3f);
    DrawShape(shape, Times(sprite.fill, tint), quad);
    TextStyle letters;
    letters.pixelSize = std::min(quad.w, quad.h) * FallbackLetterHeight;
    letters.outlinePixels = std::max(1.f, letters.pixelSize / 14);
    letters.color = Color{1, 1, 1, tint.a};
    letters.outline = Color{0, 0, 0, 0.6f * tint.a};
    DrawText(sprite.fallback, letters, quad);
}

void Painter::DrawText(std::string_view text, const TextStyle& style, const Quad& box) {
    const Command command(*this);
    if (command.skip) return;
    if (hashing_) {
        Fold('T');
        FoldText(text);
        Fold(style.pixelSize);
        Fold(style.outlinePixels);
        Fold(style.color);
        Fold(style.outline);
        Fold(style.align);
        Fold(style.bold);
        Fold(style.fitDownTo);
        FoldQuad(box);
        if (software_) return;
    }
    LayText(text, style, box);
}

void Painter::LayText(std::string_view text, const TextStyle& style, const Quad& box) {
    const int wanted = static_cast<int>(std::lround(style.pixelSize));
    if (wanted <= 0 || text.empty()) return;
    // Rendered at the size's bucket and drawn scaled down to the size wanted.
    const int size = TextCache::Bucket(wanted);
    const float scale = static_cast<float>(wanted) / static_cast<float>(size);
    const int outline = static_cast<int>(std::lround(style.outlinePixels / scale));
    const TextCache::Key key{text, size, outline, style.bold, style.align};
    int width = 0, height = 0;
    pieces_.clear();
    if (TextCache::IsRun(text)) {
        if (!texts_.Layout(renderer_, key, frame_, pieces_, width, height)) return;
    } else if (const TextCache::Text* made = texts_.Get(renderer_, key, frame_)) {
        pieces_.push_back({made, 0});
        width = made->width;
        height = made->height;
    } else {
        return;
    }
    // Across only: a line stands a little over its box's height by design (the box is the line's
    // height), but text wider than its box runs into what is beside it.
    if (style.fitDownTo > 0 && width * scale > box.w) {
        // Too wide for its box: once more at the size that fits, or the smallest allowed.
        const float fit = box.w / (width * scale);
        const int smaller = std::max(static_cast<int>(std::lround(style.fitDownTo)),
                                     static_cast<int>(std::floor(static_cast<float>(wanted) * fit)));
        if (smaller < wanted) {
            TextStyle again = style;
            again.pixelSize = static_cast<float>(smaller);
            again.fitDownTo = 0;
            LayText(text, again, box);
            return;
        }
    }
    // The text's own rectangle inside the box, found before turning; then turned about the box's centre.
    const float drawnWidth = width * scale;
    float left = box.cx - drawnWidth / 2.f;
    if (style.align == TextAlign::Left) left = box.cx - box.w / 2;
    if (style.align == TextAlign::Right) left = box.cx + box.w / 2 - drawnWidth;
    const float radians = box.angle * 3.14159265f / 180;
    const float cosine = std::cos(radians), sine = std::sin(radians);
    // Whole pixels keep small text crisp when it is neither turned nor scaled.
    const bool snapped = box.angle == 0 && scale == 1;
    auto snap = [&](float v, int extent) {
        return snapped ? std::round(v - extent / 2.f) + extent / 2.f : v;
    };
    // Every outline first, then every fill, so a character's outline never covers its neighbour's fill.
    for (const bool outlines : {true, false}) {
        for (const TextCache::Piece& piece : pieces_) {
            const TextCache::Text& made = *piece.made;
            SDL_Texture* texture = outlines ? made.outline : made.fill;
            if (!texture) continue;
            const int grow = outlines ? made.outlinePixels : 0;
            const int w = made.width + 2 * grow, h = made.height + 2 * grow;
            const float dx = left + (piece.x + made.width / 2.f) * scale - box.cx;
            const float cx = box.cx + dx * cosine, cy = box.cy + dx * sine;
            Copy(texture, nullptr, outlines ? style.outline : style.color,
                 Quad{snap(cx, w), snap(cy, h), w * scale, h * scale, box.angle, false, false, 1});
        }
    }
}

}  // namespace engine
