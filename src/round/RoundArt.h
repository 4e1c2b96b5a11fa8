#pragma once
// Small art helpers of the round's screens.

#include <string>

#include "platform/render/Sprite.h"

namespace engine {
class SceneObject;
}

namespace RoundArt {

// Catalogue records name their picture by its emoji; drawn as a glyph whose fallback (no emoji font)
// is a gold disc with a question mark.
inline engine::Sprite Picture(const std::string& emoji) {
    return engine::Sprite::Emoji(emoji, "?", engine::Color::Hex(0xffc83d));
}

// The text broken at blanks into lines of at most `lineLength` characters (a longer word keeps its own
// line); 0 leaves it as it is. Labels draw only the line breaks they are given.
std::string WrapWords(const std::string& text, size_t lineLength);

// Plays the object's animation from the start of its entry state: showing a message or a banner again
// must replay it, not resume it where it stopped.
void RestartAnimation(engine::SceneObject& object);

}  // namespace RoundArt
