// A frame of a round in a real window: the tick, the draw and the present, with the board's tiles
// breathing (so every frame is drawn, over the kept still bottom of the frame). Real time, because the
// renderer's own threads and the wait for them in the present are the frame's cost; the present's wait
// for the display's refresh is not, so vsync is off here. Needs a display (run it under xvfb-run);
// without one it is skipped with an error.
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

void BM_WindowFrameWithBoard(benchmark::State& state) {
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
    bench::StartRound(game);
    SDL_RenderSetVSync(SDL_GetRenderer(engine::SdlWindow::get()), 0);
    engine::Engine::SetDrawing(true);
    long presented = 0;
    for (auto _ : state) {
        engine::Engine::Tick();
        presented += engine::Renderer::Present() ? 1 : 0;
    }
    engine::Engine::SetDrawing(false);
    state.counters["presented"] =
        benchmark::Counter(static_cast<double>(presented), benchmark::Counter::kAvgIterations);
    engine::Engine::Shutdown();
    engine::SdlLoop::Close();
}
BENCHMARK(BM_WindowFrameWithBoard)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
