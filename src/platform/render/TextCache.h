#pragma once
// TextCache: label text rendered with SDL_ttf into white textures (the fill and, for outlined text, the
// outline behind it), tinted at draw time so a fading or recoloured label reuses its texture. Entries
// are keyed by (text, pixel size, outline width, weight, alignment); the cache is bounded and drops the
// least recently used entry first. Looking up a cached text allocates nothing.
//
// Two things keep a changing label from making textures every frame. Large sizes are rendered at a few
// bucketed sizes and drawn scaled (a label whose size animates reuses them). And a run of digits and
// number signs (a rolling score, the clock, "x3") is drawn a character at a time from renderings of each
// character, laid out with the font's advances and kerning.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/ui/Label.h"

namespace engine {

class TextCache final {
public:
    static constexpr size_t Capacity = 256;
    // The most texture memory kept (32-bit pixels, fills and outlines): beyond it the least recently
    // used texts go, but never one drawn in the current frame. A screen's own texts take well under
    // 1 MiB; a title popping in is made at each of its sizes on the way (the round's "Time's up!" at
    // 14, 2.9 MB), which need not stay.
    static constexpr size_t Budget = 3u << 19;
    static constexpr size_t FontCapacity = 24;

    struct Key {
        std::string_view text;
        int pixelSize;
        int outline;  // pixels; 0 for none
        bool bold;
        TextAlign align;  // lines of wrapped text line up this way
    };
    struct Text {
        SDL_Texture* fill = nullptr;
        SDL_Texture* outline = nullptr;  // outline pixels larger on every side, or nullptr
        int width = 0, height = 0;       // of the fill
        int outlinePixels = 0;
    };

    TextCache() = default;
    ~TextCache() { Clear(); }
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Textures belong to the SDL renderer they were made with: Clear before using another.
    void Clear();  // textures and fonts
    // Lets go of every text's textures, keeping the fonts open (a screen was left).
    void DropTexts();

    // nullptr for empty text, or when no font can be opened (logged once).
    const Text* Get(SDL_Renderer* renderer, const Key& key, uint64_t frame);

    // The size a text is rendered at for a wanted pixel size: exact up to 48, above it in 16 steps per
    // octave, rounded up (so drawn at most about 4 % smaller than rendered).
    static int Bucket(int pixelSize);
    // Whether a text is drawn a character at a time: one line of digits and the signs of numbers.
    static bool IsRun(std::string_view text);
    // One character of a run: its rendering (key.text is that character) and its left edge in the run.
    struct Piece {
        const Text* made;
        int x;
    };
    // Lays out a run (IsRun) of `key`: `pieces` gets one entry per character; `width` and `height` the
    // run's size in rendered pixels. False when the font or a character's rendering is missing.
    bool Layout(SDL_Renderer* renderer, const Key& key, uint64_t frame, std::vector<Piece>& pieces,
                int& width, int& height);
    size_t size() const { return entries_.size(); }
    size_t bytes() const { return bytes_; }
    // Drops the texts and fonts not used since `frame` - `age` (those of a screen left a while ago).
    void Expire(uint64_t frame, uint64_t age);
    // Texts rendered since the cache was made (each a miss: tests check what is made again).
    uint64_t rendered() const { return rendered_; }

private:
    struct Entry {
        std::string text;
        Text made;
        uint64_t lastUsed;
        size_t bytes;
    };
    struct Font {
        int pixelSize;
        bool bold;
        TTF_Font* font;
        uint64_t lastUsed;
    };
    static uint64_t Hash(const Key& key);
    TTF_Font* FontFor(int pixelSize, bool bold, uint64_t frame);
    static bool Render(SDL_Renderer* renderer, const Key& key, TTF_Font* font, Text& out);
    // Drops the least recently used text unless it was drawn in `frame`; false when none went.
    bool EvictOne(uint64_t frame);

    std::unordered_map<uint64_t, Entry> entries_;
    size_t bytes_ = 0;
    uint64_t rendered_ = 0;
    std::vector<Font> fonts_;
};

}  // namespace engine
