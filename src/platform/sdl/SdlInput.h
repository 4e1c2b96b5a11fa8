#pragma once
// SdlInput: turns SDL events into the engine's input queue. Mouse and touch positions are mapped from
// the window through the letterbox into canvas units; only the first finger down is the pointer (the
// game is played with one finger). Escape and the Android back key queue Key::Escape, Enter and Space
// Key::Confirm, M Key::Mute, the arrows and WASD the four directions, Q, E, Z and C the diagonals, Tab
// and Shift+Tab Key::Tab and Key::BackTab (without Ctrl, Alt or the system key, and not when a held key
// repeats); the directions also queue their release. Game controller events go to SdlGamepad.

#include <SDL.h>

namespace engine {

class SdlInput final {
public:
    // Asks SDL not to turn touches into mouse events and back, so each touch is seen once.
    static void Configure();
    // Handles one event for a window of that size (SDL window coordinates). False for a quit request.
    static bool Handle(const SDL_Event& event, int windowWidth, int windowHeight);
};

}  // namespace engine
