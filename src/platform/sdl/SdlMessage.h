#pragma once
// A plain message in a window of its own, for a game that cannot start: the player reads why and closes
// it. Needs no game window and no renderer.
//
//   engine::SdlMessage::Show("Tumbleton", "the game's data cannot be used: ...");

#include <string>

namespace engine {

class SdlMessage final {
public:
    // Shows the message and waits until the player closes it. False when no window could show it (the
    // caller has printed the text elsewhere too).
    static bool Show(const std::string& title, const std::string& text);
};

}  // namespace engine
