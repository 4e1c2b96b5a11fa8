#pragma once
// SdlLoop: the game in a window. A 540 x 960 resizable window with a vsynced renderer; the loop
// accumulates real time and runs fixed 60 Hz engine ticks, at most MaxCatchUp per pass (a stall drops
// time instead of racing to catch up), drawing the last tick of each batch and presenting it.
//
//   std::string why;
//   if (!engine::SdlLoop::Open(why)) { print why; return 1; }
//   engine::Engine::LoadScene("Story");
//   engine::SdlLoop::Run(0);   // until the window closes or the game quits
//   engine::SdlLoop::Close();

#include <string>

namespace engine {

class SdlLoop final {
public:
    static constexpr int WindowWidth = 540;
    static constexpr int WindowHeight = 960;
    static constexpr int MaxCatchUp = 5;

    // Whether a display seems to be there (on the Linux desktop: DISPLAY or WAYLAND_DISPLAY is set, or
    // SDL_VIDEODRIVER names a driver). Cheap; lets the app tell a player early. Open checks it too.
    static bool DisplayAvailable(std::string& why);
    // Starts SDL video, opens the window and its renderer, and the sound card (silent when there is
    // none). False, with a message for the player in `why`, when there is no display to open it on.
    static bool Open(std::string& why);
    // Runs until the window is closed, the game asks to quit, or `maxFrames` ticks have run (0: no limit).
    // Returns the ticks run.
    static long Run(long maxFrames);
    // Closes the window and SDL. Safe to call when Open failed.
    static void Close();
};

}  // namespace engine
