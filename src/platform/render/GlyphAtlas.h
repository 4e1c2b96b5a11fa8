#pragma once
// GlyphAtlas: the emoji art. Each emoji (a single code point or a joined sequence such as the farmer)
// is rendered once from Noto Color Emoji with SDL_ttf into a cell of an atlas page, the first time it
// is drawn, so start-up never waits for the 10 MB font. Pages are made as emoji are added, each larger
// than the one before (4, 7, 14, 28, then 56 cells of PageSize square), so a screen with three emoji
// holds a page of four cells, not 4 MiB. An emoji
// not drawn for a while gives its cell back (Expire) to the next new one. When the font is missing, or
// renders without colour, Get answers nullptr and the caller draws the sprite's fallback shape.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class GlyphAtlas final {
public:
    // The largest page side: a page holds as many cells across as fit in it, and at most as many rows.
    static constexpr int PageSize = 1024;

    struct Glyph {
        SDL_Texture* page = nullptr;
        SDL_Rect rect{};  // the glyph's pixels in its page
        uint64_t lastUsed = 0;
        size_t pageIndex = 0;
    };

    GlyphAtlas() = default;
    ~GlyphAtlas() { Clear(); }
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // Pages belong to the SDL renderer they were made with: Clear before using another.
    // Drops the pages and closes the font; the next Get opens it again.
    void Clear();
    // Lets go of every page and the emoji on them, keeping the font open (a screen was left): the next
    // emoji drawn start a first page again.
    void DropPages();

    // The glyph for a UTF-8 emoji, rendering it on first use; nullptr when the font is unusable (missing,
    // or drawing without colour) or cannot draw this one.
    // `frame` counts the drawn frames, for Expire.
    const Glyph* Get(SDL_Renderer* renderer, std::string_view utf8, uint64_t frame = 0);
    // Forgets the emoji not drawn since `frame` - `age`: their cells take the next new emoji.
    void Expire(uint64_t frame, uint64_t age);
    bool available();  // opens the font if not yet tried
    size_t glyphCount() const { return glyphs_.size(); }
    size_t pageCount() const { return pages_.size(); }
    // The texture memory of the pages (32-bit pixels).
    size_t bytes() const;

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    bool Open();
    bool Place(SDL_Renderer* renderer, SDL_Surface* glyph, Glyph& out);
    // Adds the next page, larger than the one before; false when the renderer cannot.
    bool AddPage(SDL_Renderer* renderer);

    struct Page {
        SDL_Texture* texture = nullptr;
        int columns = 0, rows = 0;
    };

    TTF_Font* font_ = nullptr;
    bool tried_ = false;
    bool usable_ = false;
    std::unordered_map<std::string, Glyph, Hash, std::equal_to<>> glyphs_;
    std::vector<Page> pages_;
    int cellWidth_ = 0, cellHeight_ = 0;
    int nextCell_ = 0;  // in the last page, row by row
    struct Cell {
        size_t page;
        SDL_Rect rect;
    };
    std::vector<Cell> freeCells_;  // given back by Expire
};

}  // namespace engine
