#pragma once
// Sprite: what a renderer draws, described rather than loaded: the game ships no binary art. A sprite
// is an emoji glyph from the colour emoji font (with a coloured-shape fallback carrying a letter), a
// rounded box, a disc, a rounded bar, or nothing. Shapes are drawn white and tinted, so `fill` and the
// renderer's colour multiply. The glyph atlas turns glyph sprites into textures once.

#include <string>

#include "platform/core/Math.h"

namespace engine {

struct Sprite {
    enum class Kind { None, Glyph, RoundedBox, Disc, Bar };
    Kind kind = Kind::None;
    std::string glyph;     // UTF-8 emoji for Glyph sprites
    std::string fallback;  // one or two letters drawn on the fallback shape when the emoji font is missing
    Color fill = Color::White();  // shape colour; the fallback shape's colour for glyphs
    float corner = 0.25f;         // corner radius of boxes, as a fraction of the shorter side
    float softness = 0;           // edge blur of shapes, as a fraction of the shorter side (soft shadows)

    static Sprite Emoji(std::string utf8, std::string fallbackLetters, Color fallbackColor) {
        return Sprite{Kind::Glyph, std::move(utf8), std::move(fallbackLetters), fallbackColor};
    }
    static Sprite Box(Color fill, float corner = 0.25f) {
        return Sprite{Kind::RoundedBox, "", "", fill, corner};
    }
    static Sprite Disc(Color fill) { return Sprite{Kind::Disc, "", "", fill}; }
    // A rounded bar: a box whose corners are half its thickness.
    static Sprite RoundBar(Color fill) { return Sprite{Kind::Bar, "", "", fill, 0.5f}; }
    // The same shape with a blurred edge, for soft shadows: RoundBar(Color::Black()).Soft(0.5f).
    Sprite Soft(float edge) const {
        Sprite s = *this;
        s.softness = edge;
        return s;
    }
    bool operator==(const Sprite&) const = default;
};

}  // namespace engine
