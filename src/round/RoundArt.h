#pragma once
// Small helpers of the round's screens: text wrapping and replaying an animation.

#include <string>

namespace engine {
class SceneObject;
}

namespace tumbleton {

namespace RoundArt {

// The text broken at blanks into lines of at most `lineLength` characters (a longer word keeps its own
// line); 0 leaves it as it is. Labels draw only the line breaks they are given.
std::string WrapWords(const std::string& text, size_t lineLength);

// Plays the object's animation from the start of its entry state: showing a message or a banner again
// must replay it, not resume it where it stopped.
void RestartAnimation(engine::SceneObject& object);

}  // namespace RoundArt

}  // namespace tumbleton
