#include "platform/render/Painter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/core/Log.h"

namespace engine {
namespace {

// Rounds to the nearest step, so 0.5 gives 127.5 and then 128.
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
        shapes_.UseQuarters(!software_);
    }
    renderer_ = renderer;
    queue_.Bind(renderer);
}

bool Painter::FoldedAsAsked(const Quad& quad, Color color) {
    if (!hashing_ || !software_ || exact_) return false;
    Fold(quad.cx);
    Fold(quad.cy);
    Fold(quad.w);
    Fold(quad.h);
    Fold(quad.angle);
    Fold(quad.flipX);
    Fold(quad.flipY);
    Fold(quad.fill);
    Fold(color);
    if (!clipEmpty_) box_ = clipped_ ? clip_ : SDL_Rect{0, 0, 1 << 20, 1 << 20};
    return true;
}

void Painter::BeginFrame() {
    if (++frame_ % 64 != 0) return;
    shapes_.Expire(frame_, ExpireAge);
    texts_.Expire(frame_, ExpireAge);
    glyphs_.Expire(frame_, ExpireAge);
}

void Painter::LetGo() {
    char line[160];
    const auto mib = [](size_t bytes) { return static_cast<double>(bytes) / (1 << 20); };
    std::snprintf(
        line, sizeof line,
        "A scene was left: its pictures go (%zu shapes %.1f MiB, %zu texts %.1f MiB, %zu emoji pages "
        "%.1f MiB)",
        shapes_.size(), mib(shapes_.bytes()), texts_.size(), mib(texts_.bytes()), glyphs_.pageCount(),
        mib(glyphs_.bytes()));
    Log::Debug(line);
    shapes_.Clear();
    texts_.DropTexts();
    glyphs_.DropPages();
}

void Painter::Clear() {
    discs_.Clear();
    shapes_.Clear();
    texts_.Clear();
    glyphs_.Clear();
}

void Painter::Copy(SDL_Texture* texture, const SDL_Rect* source, Color color, const Quad& quad,
                   bool quarter) {
    if (!texture || quad.fill <= 0 || quad.w <= 0 || quad.h <= 0 || clipEmpty_) return;
    const Uint8 r = Byte(color.r), g = Byte(color.g), b = Byte(color.b), a = Byte(color.a);
    if (a == 0) return;  // draws nothing
    SDL_Rect src;
    if (source) {
        src = *source;
    } else {
        src.x = src.y = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &src.w, &src.h);
        if (quarter) {
            src.w *= 2;  // the whole shape's texels
            src.h *= 2;
        }
    }
    const float fill = std::min(quad.fill, 1.f);
    SDL_Rect cut = src;
    cut.w = std::max(1, static_cast<int>(std::lround(src.w * fill)));
    SDL_FRect dst{quad.cx - quad.w / 2, quad.cy - quad.h / 2, quad.w * fill, quad.h};
    const bool turned = quad.angle != 0;
    if (!turned) {
        // Whole pixels (the fractions dropped): the picture is the same on every renderer, and a move or
        // a breath smaller than a pixel changes nothing drawn. The edges are dropped to whole pixels, not
        // the place and the size each on its own, so that boxes laid edge to edge (the sky's bands) keep
        // meeting with no row between them.
        const float left = std::trunc(dst.x), top = std::trunc(dst.y);
        dst = {left, top, std::trunc(dst.x + dst.w) - left, std::trunc(dst.y + dst.h) - top};
        if (dst.w <= 0 || dst.h <= 0) return;
    }
    const int flip = (quad.flipX ? SDL_FLIP_HORIZONTAL : 0) | (quad.flipY ? SDL_FLIP_VERTICAL : 0);
    if (hashing_) {
        Fold(texture);
        Fold(cut);
        Fold(dst);
        Fold(flip);
        const Uint8 rgba[] = {r, g, b, a};
        Fold(rgba);
        // The pixels it may touch: the turned rectangle's extent, a pixel more for the filtering.
        SDL_Rect touched;
        if (turned) {
            const float reach = 0.5f * std::hypot(quad.w, quad.h) + 1;
            touched = {
                static_cast<int>(std::floor(quad.cx - reach)), static_cast<int>(std::floor(quad.cy - reach)),
                static_cast<int>(std::ceil(2 * reach)) + 1, static_cast<int>(std::ceil(2 * reach)) + 1};
        } else {
            touched = {static_cast<int>(dst.x) - 1, static_cast<int>(dst.y) - 1, static_cast<int>(dst.w) + 2,
                       static_cast<int>(dst.h) + 2};
        }
        if (clipped_ && !SDL_IntersectRect(&touched, &clip_, &touched)) return;
        if (box_.w <= 0 || box_.h <= 0)
            box_ = touched;
        else
            SDL_UnionRect(&box_, &touched, &box_);
        return;
    }
    // Turned about the whole rectangle's centre, also when only its left part is drawn.
    Call call{texture, cut, dst, quad.angle, SDL_FPoint{quad.w / 2, quad.h / 2}, flip, {r, g, b, a}};
    // The pixels it covers: an unturned copy on whole pixels covers exactly its rectangle.
    SDL_Rect exact{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                   static_cast<int>(dst.h)};
    if (turned) {
        const float reach = 0.5f * std::hypot(quad.w, quad.h) + 1;
        exact = {static_cast<int>(std::floor(quad.cx - reach)), static_cast<int>(std::floor(quad.cy - reach)),
                 static_cast<int>(std::ceil(2 * reach)) + 1, static_cast<int>(std::ceil(2 * reach)) + 1};
    }
    if (!quarter) {
        Issue(call, exact);
        return;
    }
    // A symmetric shape from its quarter, mirrored (which way the whole is flipped does not show); a
    // piece's middle edge may fall on half a pixel, so it may touch the pixels either side of it.
    ShapeCache::Piece pieces[4];
    const int n = ShapeCache::Pieces(src.w, src.h, cut.w, dst, pieces);
    for (int i = 0; i < n; ++i) {
        const ShapeCache::Piece& piece = pieces[i];
        Call part{texture,
                  piece.source,
                  piece.target,
                  quad.angle,
                  SDL_FPoint{quad.cx - piece.target.x, quad.cy - piece.target.y},
                  piece.flip,
                  {r, g, b, a}};
        SDL_Rect covers = exact;
        if (!turned) {
            const int left = static_cast<int>(std::floor(piece.target.x));
            const int top = static_cast<int>(std::floor(piece.target.y));
            covers = {left, top, static_cast<int>(std::ceil(piece.target.x + piece.target.w)) - left,
                      static_cast<int>(std::ceil(piece.target.y + piece.target.h)) - top};
        }
        Issue(part, covers);
    }
}

void Painter::Issue(Call& call, const SDL_Rect& exact) {
    call.next = -1;
    call.clipped = false;
    // What of it shows: inside the drawer's clip, and only in the parts being drawn again.
    SDL_Rect shown = exact;
    if (clipped_ && !SDL_IntersectRect(&exact, &clip_, &shown)) return;
    const bool cut = clipped_ && !SDL_RectEquals(&shown, &exact);  // the drawer's clip cuts it
    long inParts = 0;
    if (limited_) {
        if (!SDL_HasIntersection(&shown, &limit_)) return;
        for (const SDL_Rect& part : parts_) {
            SDL_Rect in{};
            if (SDL_IntersectRect(&shown, &part, &in)) inParts += static_cast<long>(in.w) * in.h;
        }
        if (inParts == 0) return;
    }
    // Wholly inside the parts (which do not overlap), it is drawn once, and needs a clip only where
    // the drawer's cuts it; so the parts of a frame share their runs.
    if (!limited_ || inParts == static_cast<long>(shown.w) * shown.h) {
        call.clipped = cut;
        call.clip = clip_;
        call.reach = shown;
        Place(call);
        return;
    }
    // Across the edge of the parts: once in each part it reaches into, under that part's clip.
    for (const SDL_Rect& part : parts_) {
        SDL_Rect in{};
        if (!SDL_IntersectRect(&shown, &part, &in)) continue;
        call.clipped = true;
        if (!clipped_ || !SDL_IntersectRect(&clip_, &part, &call.clip)) call.clip = part;
        call.reach = in;
        Place(call);
    }
}

void Painter::Place(const Call& call) {
    if (batching_)
        Hold(call);
    else
        Send(call);
}

void Painter::Hold(const Call& call) {
    // The latest run it can join: one of its texture and clip with nothing after it that the call's
    // pixels touch. Looking back a bounded way keeps a frame of many calls cheap.
    constexpr int LookBack = 48;
    const int index = static_cast<int>(held_.size());
    int join = -1;
    for (int r = static_cast<int>(runs_.size()) - 1, seen = 0; r >= 0 && seen < LookBack; --r, ++seen) {
        const Run& run = runs_[static_cast<size_t>(r)];
        if (run.texture == call.texture && run.clipped == call.clipped &&
            (!call.clipped || SDL_RectEquals(&run.clip, &call.clip))) {
            join = r;
            break;
        }
        if (!SDL_HasIntersection(&run.bounds, &call.reach)) continue;
        bool touches = false;
        for (int c = run.first; c >= 0 && !touches; c = held_[static_cast<size_t>(c)].next)
            touches = SDL_HasIntersection(&held_[static_cast<size_t>(c)].reach, &call.reach);
        if (touches) break;
    }
    held_.push_back(call);
    if (join < 0) {
        runs_.push_back(Run{call.texture, call.clipped, call.clip, call.reach, index, index});
        return;
    }
    Run& run = runs_[static_cast<size_t>(join)];
    held_[static_cast<size_t>(run.last)].next = index;
    run.last = index;
    SDL_UnionRect(&run.bounds, &call.reach, &run.bounds);
}

void Painter::Send(const Call& call) {
    UseClip(call.clipped, call.clip);
    if (call.texture) {
        SDL_SetTextureColorMod(call.texture, call.rgba[0], call.rgba[1], call.rgba[2]);
        SDL_SetTextureAlphaMod(call.texture, call.rgba[3]);
        SDL_RenderCopyExF(renderer_, call.texture, &call.src, &call.dst, call.angle,
                          call.angle != 0 ? &call.centre : nullptr, static_cast<SDL_RendererFlip>(call.flip));
    } else {
        // Filled as a clear would, opaque.
        const SDL_Rect rect{static_cast<int>(call.dst.x), static_cast<int>(call.dst.y),
                            static_cast<int>(call.dst.w), static_cast<int>(call.dst.h)};
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, call.rgba[0], call.rgba[1], call.rgba[2], call.rgba[3]);
        SDL_RenderFillRect(renderer_, &rect);
    }
    CountCall(call.texture);
}

void Painter::UseClip(bool clipped, const SDL_Rect& clip) {
    if (sdlClipKnown_ && clipped == sdlClipped_ && (!clipped || SDL_RectEquals(&clip, &sdlClip_))) return;
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    ++clipChanges_;
    sdlClipKnown_ = true;
    sdlClipped_ = clipped;
    sdlClip_ = clip;
    batchTexture_ = nullptr;  // a new clip ends SDL's batch
}

void Painter::BeginBatch() {
    // Held back only where no texture is made between the draws (see BeginHash): a texture made or
    // dropped while calls that use it are held would be drawn after it is gone.
    batching_ = !software_ || exact_;
    batchStarted_ = false;
    sdlClipKnown_ = false;  // the target may have changed since the last batch
    held_.clear();
    runs_.clear();
}

void Painter::SubmitBatch() {
    SendHeld();
    batching_ = false;
    batchStarted_ = false;
}

bool Painter::RunsTouch(const Run& a, const Run& b) const {
    if (!SDL_HasIntersection(&a.bounds, &b.bounds)) return false;
    for (int i = a.first; i >= 0; i = held_[static_cast<size_t>(i)].next)
        for (int j = b.first; j >= 0; j = held_[static_cast<size_t>(j)].next)
            if (SDL_HasIntersection(&held_[static_cast<size_t>(i)].reach,
                                    &held_[static_cast<size_t>(j)].reach))
                return true;
    return false;
}

void Painter::SendHeld() {
    // The runs in their order, but when the next one needs another clip, a run under the clip already
    // set goes ahead of the few before it if it touches none of them: fewer changes of clip.
    constexpr size_t LookAhead = 16;
    const auto underSdlClip = [this](const Run& run) {
        return sdlClipKnown_ && run.clipped == sdlClipped_ &&
               (!run.clipped || SDL_RectEquals(&run.clip, &sdlClip_));
    };
    pending_.clear();
    for (size_t r = 0; r < runs_.size(); ++r) pending_.push_back(static_cast<int>(r));
    while (!pending_.empty()) {
        size_t pick = 0;
        if (!underSdlClip(runs_[static_cast<size_t>(pending_[0])])) {
            for (size_t p = 1; p < pending_.size() && p < LookAhead; ++p) {
                const Run& run = runs_[static_cast<size_t>(pending_[p])];
                if (!underSdlClip(run)) continue;
                bool free = true;
                for (size_t q = 0; q < p && free; ++q)
                    free = !RunsTouch(runs_[static_cast<size_t>(pending_[q])], run);
                if (free) {
                    pick = p;
                    break;
                }
            }
        }
        const Run& run = runs_[static_cast<size_t>(pending_[pick])];
        for (int c = run.first; c >= 0; c = held_[static_cast<size_t>(c)].next)
            Send(held_[static_cast<size_t>(c)]);
        pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    held_.clear();
    runs_.clear();
}

void Painter::CountCall(SDL_Texture* texture) {
    ++drawCalls_;
    if (!texture || texture != batchTexture_) {
        ++drawBatches_;
        queue_.Batch();
    }
    batchTexture_ = texture;
}

void Painter::BeginHash() {
    hashing_ = true;
    hash_ = 14695981039346656037ull;  // FNV-1a
    commands_.clear();
    background_ = 0;
    command_ = 0;
    clipped_ = false;
    clipEmpty_ = false;
}

// Only the hash starts over. prints_ and command_ carry on, so prints_ keeps one entry per
// finished command. The folded mark sets the hash apart from one that has just begun.
void Painter::RestartHash() {
    hash_ = 14695981039346656037ull;
    Fold('R');
}

uint64_t Painter::EndHash() {
    hashing_ = false;
    return hash_;
}

bool Painter::BeginCommand() {
    if (depth_++ > 0) return false;
    if (hashing_) {
        own_ = 14695981039346656037ull;
        box_ = SDL_Rect{};
        if (clipped_) Fold(clip_);
        return false;
    }
    if (command_ < from_ || command_ >= to_) return true;
    if (!limited_ || command_ >= commands_.size()) return false;
    const SDL_Rect& box = commands_[command_].box;
    if (box.w <= 0 || box.h <= 0 || !SDL_HasIntersection(&box, &limit_)) return true;
    for (const SDL_Rect& part : parts_)
        if (SDL_HasIntersection(&box, &part)) return false;
    return true;
}

void Painter::EndCommand() {
    if (--depth_ > 0) return;
    if (hashing_) commands_.push_back({own_, box_});
    ++command_;
}

void Painter::LimitTo(const SDL_Rect* rect) {
    limited_ = rect != nullptr;
    parts_.clear();
    if (!rect) return;
    limit_ = *rect;
    parts_.push_back(*rect);
}

void Painter::LimitToParts(const std::vector<SDL_Rect>& parts) {
    parts_.assign(parts.begin(), parts.end());
    limited_ = !parts_.empty();
    if (!limited_) return;
    limit_ = parts_.front();
    for (const SDL_Rect& part : parts_) SDL_UnionRect(&limit_, &part, &limit_);
}

void Painter::DrawCommands(size_t from, size_t to, SDL_Texture* under) {
    from_ = from;
    to_ = to;
    under_ = under;
}

void Painter::StartCounting() {
    drawCalls_ = drawBatches_ = clipChanges_ = wholeCopies_ = 0;
    batchTexture_ = nullptr;
}

void Painter::CopyWhole(SDL_Texture* texture) {
    SendHeld();
    SDL_RenderSetClipRect(renderer_, nullptr);
    sdlClipKnown_ = false;
    SDL_RenderCopy(renderer_, texture, nullptr, nullptr);
    CountCall(texture);
    ++wholeCopies_;
    batchTexture_ = nullptr;
}

void Painter::StartFrame(Color background) {
    const auto byte = [](float v) { return static_cast<Uint8>(v * 255); };
    const Uint8 bg[] = {byte(background.r), byte(background.g), byte(background.b)};
    if (hashing_) {
        Fold(bg);
        background_ = hash_;
        return;
    }
    // A batch of several parts is one frame for the caches: what any part drew stays theirs until sent.
    if (!batching_ || !batchStarted_) BeginFrame();
    batchStarted_ = true;
    if (!batching_) sdlClipKnown_ = false;  // the target may have changed since the last frame
    command_ = 0;
    clipped_ = false;
    clipEmpty_ = false;
    if (under_ || limited_) {
        // The commands below are in `under`: its pixels, copied as they are. Without it only the
        // parts' pixels are drawn again, filled as a clear would, opaque.
        int w = 0, h = 0;
        if (under_) SDL_QueryTexture(under_, nullptr, nullptr, &w, &h);
        const SDL_Rect whole{0, 0, w, h};
        for (size_t i = 0; i < (limited_ ? parts_.size() : 1); ++i) {
            const SDL_Rect& part = limited_ ? parts_[i] : whole;
            const SDL_FRect to{static_cast<float>(part.x), static_cast<float>(part.y),
                               static_cast<float>(part.w), static_cast<float>(part.h)};
            Call call{under_, part, to, 0, SDL_FPoint{}, 0, {255, 255, 255, 255}};
            if (!under_) call.rgba[0] = bg[0], call.rgba[1] = bg[1], call.rgba[2] = bg[2];
            if (!limited_) ++wholeCopies_;
            Issue(call, part);
        }
        return;
    }
    SendHeld();  // a clear comes after everything held
    SDL_SetRenderDrawColor(renderer_, bg[0], bg[1], bg[2], 255);
    SDL_RenderSetClipRect(renderer_, nullptr);
    sdlClipKnown_ = true;
    sdlClipped_ = false;
    SDL_RenderClear(renderer_);
    CountCall(nullptr);
}

void Painter::SetClip(const SDL_Rect& clip) {
    clip_ = clip;
    clipped_ = true;
    if (hashing_) {
        Fold(clip);
        return;
    }
    ApplyClip();
}

void Painter::ApplyClip() {
    // Handed to SDL with the calls that need it (see Issue). SDL takes an empty clip for none at all:
    // nothing is drawn under it instead.
    clipEmpty_ = clip_.w <= 0 || clip_.h <= 0 || (limited_ && !SDL_HasIntersection(&clip_, &limit_));
}

void Painter::EndFrame() {
    clipped_ = false;
    clipEmpty_ = false;
}

void Painter::FoldBytes(const void* data, size_t size) {
    // Eight bytes at a time, each word mixed in with a multiply and a rotation.
    const auto* bytes = static_cast<const unsigned char*>(data);
    while (size > 0) {
        uint64_t word = 0;
        const size_t n = size < 8 ? size : 8;
        std::memcpy(&word, bytes, n);
        hash_ = std::rotl((hash_ ^ word) * 0x9e3779b97f4a7c15ull, 29);
        own_ = std::rotl((own_ ^ word) * 0x9e3779b97f4a7c15ull, 29);
        bytes += n;
        size -= n;
    }
}

void Painter::FoldText(std::string_view text) {
    // The length goes first, since the zero padding would otherwise give a text and the same text
    // with a trailing zero byte equal words.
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

// Moves each channel 70% towards the colour's brightness, then dims it to 80%. Pure red has
// brightness 0.3 and becomes about (0.41, 0.17, 0.17); white becomes 0.8 grey. Alpha is kept.
Color Painter::Greyed(Color c) {
    const float l = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    return {Lerp(c.r, l, 0.7f) * 0.8f, Lerp(c.g, l, 0.7f) * 0.8f, Lerp(c.b, l, 0.7f) * 0.8f, c.a};
}

void Painter::DrawSprite(const Sprite& sprite, Color tint, const Quad& quad, bool greyed) {
    const Command command(*this);
    if (command.skip) return;
    if (hashing_) {
        // What is drawn where, in which colour, is folded by each copy; here the picture itself.
        Fold('S');
        FoldSprite(sprite);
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
        if (FoldedAsAsked(quad, color)) return;
        // A small hard-edged disc comes from the strip of them: the same pixels as its own texture.
        const int side = ShapeCache::Bucket(quad.w);
        const float grow = quad.w > 0 ? static_cast<float>(side) / quad.w : 1;
        if (side <= DiscStrip::MaxSide && side == ShapeCache::Bucket(quad.h) &&
            std::lround(soft * grow * 2) == 0) {
            if (SDL_Texture* strip = discs_.Get(renderer_)) {
                const SDL_Rect cell = DiscStrip::Cell(side);
                Copy(strip, &cell, color, quad);
                return;
            }
        }
        bool quarter = false;
        SDL_Texture* disc =
            shapes_.Get(renderer_, ShapeCache::Outline::Ellipse, quad.w, quad.h, 0, soft, frame_, &quarter);
        Copy(disc, nullptr, color, quad, quarter);
        return;
    }
    const float corner = sprite.kind == Sprite::Kind::Bar ? 0.5f : sprite.corner;
    DrawBox(color, quad, corner * shorter, soft);
}

void Painter::DrawBox(Color color, const Quad& quad, float radiusPixels, float softPixels) {
    const Command command(*this);
    if (command.skip) return;
    if (hashing_) {
        // The corner and blur as the shape cache tells its textures apart: in half pixels.
        Fold('B');
        Fold(std::lround(radiusPixels * 2));
        Fold(std::lround(softPixels * 2));
        if (FoldedAsAsked(quad, color)) return;
    }
    bool quarter = false;
    SDL_Texture* box = shapes_.Get(renderer_, ShapeCache::Outline::RoundedBox, quad.w, quad.h, radiusPixels,
                                   softPixels, frame_, &quarter);
    Copy(box, nullptr, color, quad, quarter);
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
        Fold(style.align);
        Fold(style.bold);
        Fold(style.fitDownTo);
        Fold(style.outline);
        if (FoldedAsAsked(box, style.color)) return;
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
