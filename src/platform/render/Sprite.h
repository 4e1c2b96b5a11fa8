#pragma once
// Sprite: what a renderer draws, described rather than loaded: the game ships no binary art. A sprite
// is an emoji glyph from the colour emoji font (with a coloured-shape fallback carrying a letter), a
// rounded box, a disc, or nothing. The glyph atlas turns glyph sprites into textures once.

#include <string>

#include "platform/core/Math.h"

namespace engine {

struct Sprite {
    enum class Kind { None, Glyph, RoundedBox, Disc, Bar };
    Kind kind = Kind::None;
    std::string glyph;       // UTF-8 emoji for Glyph sprites
    std::string fallback;    // one or two letters drawn on the fallback shape when the emoji font is missing
    Color fill = Color::White();  // shape colour; the fallback shape's colour for glyphs
    float corner = 0.25f;    // corner radius of boxes, as a fraction of the shorter side

    static Sprite Emoji(std::string utf8, std::string fallbackLetters, Color fallbackColor) {
        return Sprite{Kind::Glyph, std::move(utf8), std::move(fallbackLetters), fallbackColor};
    }
    static Sprite Box(Color fill, float corner = 0.25f) { return Sprite{Kind::RoundedBox, "", "", fill, corner}; }
    static Sprite Disc(Color fill) { return Sprite{Kind::Disc, "", "", fill}; }
    // A rounded bar: a box whose corners are half its thickness.
    static Sprite RoundBar(Color fill) { return Sprite{Kind::Bar, "", "", fill, 0.5f}; }
    bool operator==(const Sprite&) const = default;
};

}  // namespace engine
