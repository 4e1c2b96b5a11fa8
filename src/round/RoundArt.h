#pragma once
// Pictures of the round's screens. Catalogue records name their picture by its emoji; the HUD and the
// result draw it as a glyph sprite whose fallback (no emoji font) is a coloured disc with a letter.

#include <string>

#include "platform/render/Sprite.h"

namespace RoundArt {

inline engine::Sprite Picture(const std::string& emoji) {
    return engine::Sprite::Emoji(emoji, "?", engine::Color::Hex(0xffc83d));
}

}  // namespace RoundArt
