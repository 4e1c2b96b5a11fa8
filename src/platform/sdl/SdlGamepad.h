#pragma once
// SdlGamepad: game controllers through SDL's game controller API, as keys of the engine's input queue.
// The d-pad and the left stick are the four directions (the stick past a third of its travel; both
// axes at once make a diagonal), A is Confirm, B is Escape (back), Start is Pause, the shoulder
// buttons are BackTab and Tab. Controllers plugged in or out while the game runs are opened and closed
// as they come and go; with none connected nothing happens and nothing is written.
//
//   SdlGamepad::Open();                          // after SDL is up; quietly does nothing without support
//   if (SdlGamepad::Handle(event)) continue;     // in the event loop, before the other input
//   SdlGamepad::Close();

#include <SDL.h>

namespace engine {

class SdlGamepad final {
public:
    // The stick counts as pushed past this share of its travel, and as back once under half of it (so
    // a stick resting near the line does not chatter).
    static constexpr float StickPress = 0.35f;

    static void Open();
    // Handles a controller event (true), or leaves it to others (false).
    static bool Handle(const SDL_Event& event);
    // The controllers open now.
    static int connected();
    static void Close();
};

}  // namespace engine
