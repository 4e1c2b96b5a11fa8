/*
 * Turns text into white SDL textures, a fill and an optional outline, and keeps them in a map
 * keyed by a hash of the request. Get answers from the map or opens a font, renders, evicts until
 * the result fits and stores it. Layout builds on Get, fetching one texture per character and
 * placing them along a pen position. The frame number passed in is the clock: it is stamped on
 * texts and fonts at each use, and EvictOne and Expire read it to choose what goes.
 */
#include "platform/render/TextCache.h"

#include <algorithm>
#include <bit>

#include "platform/core/Log.h"
#include "platform/render/FontFiles.h"
#include "platform/render/Textures.h"

namespace engine {
namespace {

// The surface is only a step on the way and is freed here whether or not the texture could be
// made.
SDL_Texture* WhiteTexture(SDL_Renderer* renderer, TTF_Font* font, const std::string& text) {
    // Wrap length 0 breaks lines only at '\n'.
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (!surface) return nullptr;
    SDL_Texture* texture = Textures::FromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    return texture;
}

int WrappedAlign(TextAlign align) {
    switch (align) {
        case TextAlign::Left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case TextAlign::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        case TextAlign::Center:
            break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

// The handles are left as they were, so the caller must drop or discard the entry straight
// afterwards.
void Destroy(TextCache::Text& text) {
    SDL_DestroyTexture(text.fill);
    if (text.outline) SDL_DestroyTexture(text.outline);
}

// Four bytes a pixel; the outline is larger by its width on both sides. A 100 x 20 fill with an
// outline of 2 counts (100 * 20 + 104 * 24) * 4 = 17984 bytes.
size_t BytesOf(const TextCache::Text& text) {
    const size_t fill = static_cast<size_t>(text.width) * text.height;
    const size_t grown = text.outline ? static_cast<size_t>(text.width + 2 * text.outlinePixels) *
                                            (text.height + 2 * text.outlinePixels)
                                      : 0;
    return (fill + grown) * 4;
}

template <class Map, class Less>
auto Oldest(Map& map, Less less) {
    return std::min_element(map.begin(), map.end(), less);
}

}  // namespace

// The characters a run is made of; each keys its own rendering by a view into this text.
constexpr std::string_view RunCharacters = "0123456789 ,.:+-x%/!";

int TextCache::Bucket(int pixelSize) {
    if (pixelSize <= 48) return pixelSize;
    // The step doubles with each octave: 2 from 49 to 63, 4 from 64 to 127. So 51 becomes 52, and
    // 101 becomes 104.
    const int step = 1 << (std::bit_width(static_cast<unsigned>(pixelSize / 16)) - 1);
    return (pixelSize + step - 1) / step * step;
}

// Newline is not among the run characters, so a run is a single line, and each byte is one
// character.
bool TextCache::IsRun(std::string_view text) {
    if (text.empty() || text.size() > 24) return false;
    return text.find_first_not_of(RunCharacters) == std::string_view::npos;
}

// Expects a text that passed IsRun: for another character the find below gives npos and substr
// throws. On false, the size is not written and the pieces may be incomplete.
bool TextCache::Layout(SDL_Renderer* renderer, const Key& key, uint64_t frame, std::vector<Piece>& pieces,
                       int& width, int& height) {
    pieces.clear();
    TTF_Font* font = FontFor(key.pixelSize, key.bold, frame);
    if (!font) return false;
    int pen = 0;
    Uint32 previous = 0;
    for (char c : key.text) {
        const auto ch = static_cast<Uint32>(static_cast<unsigned char>(c));
        // Kerning moves the pen before the character is placed: after an advance of 10, a kerning
        // of -1 puts the second one at 9.
        if (previous) pen += TTF_GetFontKerningSizeGlyphs32(font, previous, ch);
        previous = ch;
        int advance = 0;
        if (TTF_GlyphMetrics32(font, ch, nullptr, nullptr, nullptr, nullptr, &advance) != 0) return false;
        // A space only moves the pen and gets no piece.
        if (c != ' ') {
            const size_t at = RunCharacters.find(c);
            // A fixed alignment lets labels of every alignment share one rendering of the
            // character.
            const Key one{RunCharacters.substr(at, 1), key.pixelSize, key.outline, key.bold,
                          TextAlign::Center};
            // Get looks up the same size and weight, so it finds the font already open and `font`
            // stays valid. Pieces fetched earlier carry this frame's stamp, so eviction passes
            // them over, and map entries do not move when others are added.
            const Text* made = Get(renderer, one, frame);
            if (!made) return false;
            pieces.push_back({made, pen});
        }
        pen += advance;
    }
    width = pen;
    height = TTF_FontHeight(font);
    return true;
}

void TextCache::Clear() {
    DropTexts();
    for (auto& f : fonts_) TTF_CloseFont(f.font);
    fonts_.clear();
}

void TextCache::DropTexts() {
    for (auto& [hash, entry] : entries_) Destroy(entry.made);
    entries_.clear();
    bytes_ = 0;
}

uint64_t TextCache::Hash(const Key& key) {
    // FNV-1a over the text and the numbers: computed in place, so a lookup allocates nothing.
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](uint64_t byte) {
        h ^= byte;
        h *= 1099511628211ull;
    };
    for (char c : key.text) mix(static_cast<unsigned char>(c));
    // 0xff occurs nowhere in UTF-8, so it marks where the text ends and the numbers begin.
    mix(0xff);
    for (int shift = 0; shift < 32; shift += 8) {
        mix((static_cast<unsigned>(key.pixelSize) >> shift) & 0xff);
        mix((static_cast<unsigned>(key.outline) >> shift) & 0xff);
    }
    mix(key.bold ? 1 : 2);
    mix(static_cast<uint64_t>(key.align) + 3);
    return h;
}

const TextCache::Text* TextCache::Get(SDL_Renderer* renderer, const Key& key, uint64_t frame) {
    if (!renderer || key.text.empty() || key.pixelSize <= 0) return nullptr;
    const uint64_t hash = Hash(key);
    auto it = entries_.find(hash);
    if (it != entries_.end() && it->second.text == key.text) {
        it->second.lastUsed = frame;
        return &it->second.made;
    }
    TTF_Font* font = FontFor(key.pixelSize, key.bold, frame);
    if (!font) return nullptr;
    Text made;
    if (!Render(renderer, key, font, made)) {
        Log::Error(std::string("cannot draw the text \"") + std::string(key.text) + "\": " + TTF_GetError());
        return nullptr;
    }
    if (it != entries_.end()) {  // another text with the same hash: the newer one takes the slot
        Destroy(it->second.made);
        bytes_ -= it->second.bytes;
        entries_.erase(it);
    }
    ++rendered_;
    const size_t bytes = BytesOf(made);
    // Stops early when all that remains was used in this frame, so the cache may exceed its limits
    // for a while rather than lose a texture about to be drawn.
    while ((entries_.size() >= Capacity || bytes_ + bytes > Budget) && EvictOne(frame)) {
    }
    auto [placed, ok] = entries_.emplace(hash, Entry{std::string(key.text), made, frame, bytes});
    bytes_ += bytes;
    return &placed->second.made;
}

bool TextCache::Render(SDL_Renderer* renderer, const Key& key, TTF_Font* font, Text& out) {
    const std::string text(key.text);
    // Alignment and outline are state of the font, which all keys of this size and weight share.
    // Alignment is therefore set before each rendering, and the outline goes back to 0 for later
    // fills and for Layout's metrics.
    TTF_SetFontWrappedAlign(font, WrappedAlign(key.align));
    out.fill = WhiteTexture(renderer, font, text);
    if (!out.fill) return false;
    SDL_QueryTexture(out.fill, nullptr, nullptr, &out.width, &out.height);
    if (key.outline > 0) {
        TTF_SetFontOutline(font, key.outline);
        out.outline = WhiteTexture(renderer, font, text);
        TTF_SetFontOutline(font, 0);
        // A failed outline does not fail the text: it is kept with its fill alone and an outline
        // width of 0.
        out.outlinePixels = out.outline ? key.outline : 0;
    }
    return true;
}

TTF_Font* TextCache::FontFor(int pixelSize, bool bold, uint64_t frame) {
    for (auto& f : fonts_)
        if (f.pixelSize == pixelSize && f.bold == bold) {
            f.lastUsed = frame;
            return f.font;
        }
    if (!FontFiles::StartTtf()) return nullptr;
    const auto path = FontFiles::Text(bold);
    if (!path) return nullptr;
    TTF_Font* font = FontFiles::Open(*path, pixelSize);
    if (!font) {
        Log::Error("cannot open the font " + path->string() + ": " + TTF_GetError());
        return nullptr;
    }
    // Room is made only once the new font is open, so a failure leaves the list unchanged.
    // Textures already rendered do not depend on their font staying open.
    if (fonts_.size() >= FontCapacity) {
        auto oldest = Oldest(fonts_, [](const Font& a, const Font& b) { return a.lastUsed < b.lastUsed; });
        TTF_CloseFont(oldest->font);
        fonts_.erase(oldest);
    }
    fonts_.push_back({pixelSize, bold, font, frame});
    return font;
}

void TextCache::Expire(uint64_t frame, uint64_t age) {
    // The frame numbers are unsigned, so frame - age would wrap round to a huge value early on and
    // everything would be dropped.
    if (frame <= age) return;
    std::erase_if(entries_, [&](const auto& entry) {
        if (entry.second.lastUsed >= frame - age) return false;
        Text made = entry.second.made;  // the textures' handles; the entry goes
        Destroy(made);
        bytes_ -= entry.second.bytes;
        return true;
    });
    std::erase_if(fonts_, [&](const Font& f) {
        if (f.lastUsed >= frame - age) return false;
        TTF_CloseFont(f.font);
        return true;
    });
}

bool TextCache::EvictOne(uint64_t frame) {
    if (entries_.empty()) return false;
    auto oldest =
        Oldest(entries_, [](const auto& a, const auto& b) { return a.second.lastUsed < b.second.lastUsed; });
    // If even the oldest entry was used in this frame, all were, and none may go.
    if (oldest->second.lastUsed >= frame) return false;
    Destroy(oldest->second.made);
    bytes_ -= oldest->second.bytes;
    entries_.erase(oldest);
    return true;
}

}  // namespace engine
