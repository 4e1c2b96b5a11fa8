#ifdef __EMSCRIPTEN__
#include "platform/sdl/WebLoop.h"

#include <emscripten.h>

#include <utility>

#include "platform/sdl/SdlLoop.h"

namespace engine {
namespace {

std::function<void()> runEnded;

bool drawn = false;  // the first frame has been drawn

void Frame() {
    const bool going = SdlLoop::Step();
    if (!drawn && SdlLoop::ticksRun() > 0) {
        // The page shows "Starting…" until the game's first picture is there.
        drawn = true;
        EM_ASM({
            if (Module["firstFrame"]) Module["firstFrame"]();
        });
    }
    if (going) return;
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
    // On the page's clock: what the game did before its first frame ends here (bench/measure-web.mjs).
    EM_ASM({ performance.mark("tumbleton-loop"); });
    SdlLoop::Begin(maxFrames);
    // 0 frames per second: the browser's animation frames, which it also pauses in a hidden tab. The
    // call returns at once (no simulated endless loop), so main ends normally.
    emscripten_set_main_loop(Frame, 0, false);
}

}  // namespace engine

// The page calls this when it is hidden or shown again (web/shell.html, after SDL has queued its own
// window event). A hidden page gets no more animation frames, so the game takes one step at once and
// hears of the hidden window as the desktop game does: the round pauses and the sound holds.
extern "C" EMSCRIPTEN_KEEPALIVE void tumbleton_page_shown(int shown) {
    if (!shown) engine::SdlLoop::StepNow();
}
#endif
