// One tick of a round in play in a real window, as the window's loop does it: the tick, then the draw of
// what changed and the present when anything did. A tick whose picture did not change (the board's
// breath below a pixel) draws and presents nothing, as in the game, so the share of ticks that were
// presented is reported beside the time (presented), and no present at all is an error. Every timed tick
// is in play: a round whose clock ran out is started again untimed. Real time, because the renderer's
// own threads and the wait for them in the present are the frame's cost; the present's wait for the
// display's refresh is not, so vsync is off here. Needs a display (run it under xvfb-run); without one
// it is skipped with an error.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>

#include "BenchRound.h"
#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/sdl/SdlLoop.h"
#include "platform/sdl/SdlWindow.h"

using namespace tumbleton;

namespace {

void BM_WindowTickInPlay(benchmark::State& state) {
    std::string why;
    if (!engine::SdlLoop::DisplayAvailable(why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    harness::GameHarness game({.seed = 5});
    if (!engine::SdlLoop::Open(why)) {
        engine::SdlLoop::Close();
        state.SkipWithError(why.c_str());
        return;
    }
    bench::RoundInPlay round(game, state);
    SDL_RenderSetVSync(SDL_GetRenderer(engine::SdlWindow::get()), 0);
    engine::Engine::SetDrawing(true);
    long presented = 0;
    for (auto _ : state) {
        round.Keep();
        engine::Engine::Tick();
        presented += engine::Renderer::Present() ? 1 : 0;
    }
    engine::Engine::SetDrawing(false);
    state.counters["presented"] =
        benchmark::Counter(static_cast<double>(presented), benchmark::Counter::kAvgIterations);
    round.Report();
    if (presented == 0) state.SkipWithError("no frame was presented");
    engine::Engine::Shutdown();
    engine::SdlLoop::Close();
}
BENCHMARK(BM_WindowTickInPlay)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
