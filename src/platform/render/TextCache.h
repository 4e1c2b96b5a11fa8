#pragma once
// TextCache: label text rendered with SDL_ttf into white textures (the fill and, for outlined text, the
// outline behind it), tinted at draw time so a fading or recoloured label reuses its texture. Entries
// are keyed by (text, pixel size, outline width, weight, alignment); the cache is bounded and drops the
// least recently used entry first. Looking up a cached text allocates nothing.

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

    // nullptr for empty text, or when no font can be opened (logged once).
    const Text* Get(SDL_Renderer* renderer, const Key& key, uint64_t frame);
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::string text;
        Text made;
        uint64_t lastUsed;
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
    void EvictOne();

    std::unordered_map<uint64_t, Entry> entries_;
    std::vector<Font> fonts_;
};

}  // namespace engine
