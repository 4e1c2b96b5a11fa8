#pragma once
// WebLoop: the SDL loop in a browser page. The browser calls the game once per animation frame, after
// main has returned, so the loop cannot be a loop there: each frame runs one SdlLoop::Step (the due
// ticks, the last of them drawn). When the run is over (the player quit, the frame limit) the frames
// stop, `ended` runs, and the page is told (Module.gameEnded) so that it can say so.
//
//   engine::SdlLoop::Open(why);
//   engine::Engine::LoadScene("Story");
//   engine::WebLoop::Start(0, [] { /* the end of the run */ });
//   return 0;   // from main; the page keeps running the game
//
// The page tells the game when it is hidden (tumbleton_page_shown, called from the page's script): the
// browser then runs no frames, so the game takes one step at once to pause as a hidden window does.
// Only in the web build (Emscripten); elsewhere Start is not defined.

#include <functional>

namespace engine {

class WebLoop final {
public:
    static void Start(long maxFrames, std::function<void()> ended);
};

}  // namespace engine
