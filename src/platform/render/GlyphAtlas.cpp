#include "platform/render/GlyphAtlas.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/FontFiles.h"
#include "platform/render/Textures.h"

namespace engine {
namespace {

// Whether a rendered glyph has colour in it (some opaque pixel whose channels differ): a FreeType
// without colour-bitmap support draws the emoji as a grey silhouette, which would read as broken art.
bool HasColour(SDL_Surface* surface) {
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                            y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            const uint32_t p = row[x];
            const int a = p >> 24, r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            if (a > 128 && (std::abs(r - g) > 24 || std::abs(g - b) > 24)) return true;
        }
    }
    return false;
}

// The code points of UTF-8 text; a broken sequence reads as U+FFFD, which no emoji font has.
std::vector<uint32_t> CodePoints(std::string_view utf8) {
    std::vector<uint32_t> points;
    size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<uint8_t>(utf8[i++]);
        int extra = 0;
        uint32_t point = lead;
        if (lead >= 0xF0) {
            extra = 3;
            point = lead & 0x07;
        } else if (lead >= 0xE0) {
            extra = 2;
            point = lead & 0x0F;
        } else if (lead >= 0xC0) {
            extra = 1;
            point = lead & 0x1F;
        } else if (lead >= 0x80) {
            points.push_back(0xFFFD);  // a continuation byte without its lead
            continue;
        }
        for (; extra > 0 && i < utf8.size() && (static_cast<uint8_t>(utf8[i]) & 0xC0) == 0x80; --extra)
            point = (point << 6) | (static_cast<uint8_t>(utf8[i++]) & 0x3F);
        points.push_back(extra == 0 ? point : 0xFFFD);
    }
    return points;
}

// Whether the font has a glyph for every character of an emoji; the joiner and the variation selectors
// only shape the characters around them. Without this a missing one is drawn as the font's empty box.
bool Provides(TTF_Font* font, std::string_view utf8) {
    for (const uint32_t point : CodePoints(utf8)) {
        if (point == 0x200D || point == 0xFE0E || point == 0xFE0F) continue;
        if (!TTF_GlyphIsProvided32(font, point)) return false;
    }
    return true;
}

}  // namespace

void GlyphAtlas::Clear() {
    DropPages();
    glyphs_.clear();
    if (font_) TTF_CloseFont(font_);
    font_ = nullptr;
    tried_ = usable_ = false;
}

void GlyphAtlas::DropPages() {
    for (const Page& page : pages_) SDL_DestroyTexture(page.texture);
    pages_.clear();
    // An emoji that cannot be drawn keeps its entry, so that it is not tried (and logged) again.
    std::erase_if(glyphs_, [](const auto& entry) { return entry.second.page != nullptr; });
    freeCells_.clear();
    nextCell_ = 0;
}

bool GlyphAtlas::available() {
    return Open();
}

bool GlyphAtlas::Open() {
    if (tried_) return usable_;
    tried_ = true;
    if (!FontFiles::StartTtf()) return false;
    const auto path = FontFiles::Emoji();
    if (!path) return false;
    font_ = FontFiles::Open(*path, FontFiles::EmojiPointSize);
    if (!font_) {
        Log::Error("cannot open the emoji font " + path->string() + ": " + TTF_GetError() +
                   " (tiles are drawn as coloured shapes with letters)");
        return false;
    }
    // Colour support is the font library's, so one colourful glyph tells for all: a glyph of its own
    // may be grey by design (the sheep, the ghost) and must not be judged alone.
    SDL_Surface* probe = TTF_RenderUTF8_Blended(font_, "\U0001F34E", SDL_Color{255, 255, 255, 255});
    const bool colour = probe && HasColour(probe);
    if (probe) SDL_FreeSurface(probe);
    if (!colour) {
        Log::Error(
            "the emoji font renders without colour (FreeType lacks colour bitmaps?): tiles are drawn"
            " as coloured shapes with letters");
        TTF_CloseFont(font_);
        font_ = nullptr;
        return false;
    }
    usable_ = true;
    return true;
}

const GlyphAtlas::Glyph* GlyphAtlas::Get(SDL_Renderer* renderer, std::string_view utf8, uint64_t frame) {
    if (auto it = glyphs_.find(utf8); it != glyphs_.end()) {
        it->second.lastUsed = frame;
        return it->second.page ? &it->second : nullptr;
    }
    if (!renderer || utf8.empty() || !Open()) return nullptr;
    const std::string text(utf8);
    Glyph glyph;  // stays without a page when it cannot be drawn, so it is not tried every frame
    if (!Provides(font_, text)) {
        // An old font, or one cut down to the game's own emoji (the web page's), may lack one.
        Log::Error("the emoji font has no glyph for " + text + " (drawn as its coloured shape)");
    } else if (SDL_Surface* surface =
                   TTF_RenderUTF8_Blended(font_, text.c_str(), SDL_Color{255, 255, 255, 255})) {
        if (!Place(renderer, surface, glyph)) {
            Log::Error(std::string("cannot add an emoji to the atlas: ") + SDL_GetError());
        }
        SDL_FreeSurface(surface);
        // SDL_ttf keeps every glyph it drew in its own cache (70 KB a colour emoji); the atlas holds the
        // picture now, so that copy goes (setting the size again empties the cache).
        TTF_SetFontSize(font_, FontFiles::EmojiPointSize);
    } else {
        Log::Error("the emoji font cannot draw " + text + ": " + TTF_GetError());
    }
    glyph.lastUsed = frame;
    auto [placed, ok] = glyphs_.emplace(text, glyph);
    return placed->second.page ? &placed->second : nullptr;
}

void GlyphAtlas::Expire(uint64_t frame, uint64_t age) {
    if (frame <= age) return;
    // An emoji that cannot be drawn keeps its entry, so that it is not tried (and logged) again.
    std::erase_if(glyphs_, [&](const auto& entry) {
        const Glyph& glyph = entry.second;
        if (!glyph.page || glyph.lastUsed >= frame - age) return false;
        freeCells_.push_back({glyph.pageIndex, glyph.rect});
        return true;
    });
}

size_t GlyphAtlas::bytes() const {
    size_t total = 0;
    for (const Page& page : pages_) {
        int w = 0, h = 0;
        SDL_QueryTexture(page.texture, nullptr, nullptr, &w, &h);
        total += static_cast<size_t>(w) * h * 4;
    }
    return total;
}

bool GlyphAtlas::AddPage(SDL_Renderer* renderer) {
    // Pages of 4, 7, 14, 28 and then 56 cells: what is drawn takes at most about twice its cells. A page
    // never grows: a texture copied into a larger one would need a render target, and a GL driver keeps
    // the storage of a render target that is gone while its framebuffer is kept for the next of its size.
    const int most = PageSize / cellWidth_, tallest = PageSize / cellHeight_;
    const size_t n = pages_.size();
    const int columns = n == 0 ? std::min(4, most) : most;
    const int rows = n < 2 ? 1 : std::min(tallest, 1 << (n - 1));
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             columns * cellWidth_, rows * cellHeight_);
    if (!texture) return false;
    Textures::Prepare(texture);
    pages_.push_back({texture, columns, rows});
    nextCell_ = 0;
    return true;
}

bool GlyphAtlas::Place(SDL_Renderer* renderer, SDL_Surface* surface, Glyph& out) {
    if (cellWidth_ == 0) {
        // The font has one strike, so every glyph comes out the size of the first one (136 x 128).
        cellWidth_ = std::min(surface->w, PageSize);
        cellHeight_ = std::min(surface->h, PageSize);
    }
    if (surface->w == cellWidth_ && surface->h == cellHeight_ && !freeCells_.empty()) {
        // A cell given back: the new emoji covers it whole.
        const Cell cell = freeCells_.back();
        SDL_Texture* page = pages_[cell.page].texture;
        if (SDL_UpdateTexture(page, &cell.rect, surface->pixels, surface->pitch) != 0) return false;
        freeCells_.pop_back();
        out = {page, cell.rect, 0, cell.page};
        return true;
    }
    if ((pages_.empty() || nextCell_ >= pages_.back().columns * pages_.back().rows) && !AddPage(renderer))
        return false;
    const Page& last = pages_.back();
    SDL_Texture* page = last.texture;
    SDL_Rect rect{(nextCell_ % last.columns) * cellWidth_, (nextCell_ / last.columns) * cellHeight_,
                  cellWidth_, cellHeight_};
    SDL_Surface* cell = surface;
    if (surface->w != cellWidth_ || surface->h != cellHeight_) {
        // A glyph of another size (a wide sequence): fitted into the cell.
        cell = SDL_CreateRGBSurfaceWithFormat(0, cellWidth_, cellHeight_, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!cell) return false;
        SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
        SDL_BlitScaled(surface, nullptr, cell, nullptr);
    }
    const bool updated = SDL_UpdateTexture(page, &rect, cell->pixels, cell->pitch) == 0;
    if (cell != surface) SDL_FreeSurface(cell);
    if (!updated) return false;
    ++nextCell_;
    out = {page, rect, 0, pages_.size() - 1};
    return true;
}

}  // namespace engine
