#ifdef __EMSCRIPTEN__
#include "platform/sdl/WebLoop.h"

#include <emscripten.h>

#include <utility>

#include "platform/sdl/SdlLoop.h"

namespace engine {
namespace {

std::function<void()> runEnded;

void Frame() {
    if (SdlLoop::Step()) return;
    emscripten_cancel_main_loop();
    std::function<void()> ended = std::exchange(runEnded, nullptr);
    if (ended) ended();
    EM_ASM({
        if (Module["gameEnded"]) Module["gameEnded"]();
    });
}

}  // namespace

void WebLoop::Start(long maxFrames, std::function<void()> ended) {
    runEnded = std::move(ended);
    SdlLoop::Begin(maxFrames);
    // 0 frames per second: the browser's animation frames, which it also pauses in a hidden tab. The
    // call returns at once (no simulated endless loop), so main ends normally.
    emscripten_set_main_loop(Frame, 0, false);
}

}  // namespace engine
#endif
