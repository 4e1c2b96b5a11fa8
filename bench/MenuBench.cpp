// Benchmarks of the main menu on the headless backend: building the scene, an idle frame (the status
// bar refreshes every frame), the shop's first opening (its twelve avatar rows made in one frame), and
// a drawn frame of the shop's clipped, scrolling list, a drawn frame of the home's leaderboard, and a
// shared picture of the screen (the capture of a drawn frame, its PNG and its Base64 text).
#include <benchmark/benchmark.h>

#include "BenchRound.h"
#include "harness/GameHarness.h"
#include "harness/MenuDriver.h"
#include "menus/MainMenuControls.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/Renderer.h"
#include "shop/TopBarStatus.h"
#include "social/NativeFacebook.h"

using namespace tumbleton;

namespace {

// Building the menu scene and its first tick, with that frame drawn off-screen.
void BM_MenuBuildAndFirstDrawnFrame(benchmark::State& state) {
    harness::GameHarness game({.seed = 5});
    engine::Renderer::UseOffscreen();
    engine::Engine::SetDrawing(true);
    bench::DrawnFrames drawn(state);
    for (auto _ : state) {
        game.Boot("MainMenu");
        engine::Renderer::Invalidate();  // a new scene is a new picture, whatever its fingerprint says
        game.Step();
    }
    engine::Engine::SetDrawing(false);
    drawn.Report();
}
BENCHMARK(BM_MenuBuildAndFirstDrawnFrame)->Unit(benchmark::kMicrosecond);

void BM_MenuIdleFrame(benchmark::State& state) {
    harness::GameHarness game({.seed = 5});
    harness::MenuDriver menu(game);
    menu.Open();
    if (!TopBarStatus::instance) state.SkipWithError("the menu has no status bar");
    for (auto _ : state) game.Step();
}
BENCHMARK(BM_MenuIdleFrame)->Unit(benchmark::kMicrosecond);

void BM_ShopFirstOpening(benchmark::State& state) {
    harness::GameHarness game({.seed = 5});
    harness::MenuDriver menu(game);
    for (auto _ : state) {
        state.PauseTiming();
        menu.Open();
        state.ResumeTiming();
        menu.Tap(MainMenuControls::SHOP_BUTTON);
    }
}
BENCHMARK(BM_ShopFirstOpening)->Unit(benchmark::kMicrosecond);

void BM_ShopDrawnFrame(benchmark::State& state) {
    harness::GameHarness game({.seed = 5});
    harness::MenuDriver menu(game);
    menu.Open();
    menu.Tap(MainMenuControls::SHOP_BUTTON);
    engine::Renderer::UseOffscreen();
    engine::Engine::SetDrawing(true);
    game.Step();  // the caches filled once
    bench::DrawnFrames drawn(state);
    for (auto _ : state) {
        engine::Renderer::Invalidate();  // a still screen is not drawn again unless forced
        game.Step();
    }
    engine::Engine::SetDrawing(false);
    drawn.Report();
}
BENCHMARK(BM_ShopDrawnFrame)->Unit(benchmark::kMicrosecond);

void BM_LeaderboardDrawnFrame(benchmark::State& state) {
    harness::GameHarness game({.seed = 5});
    harness::MenuDriver menu(game);
    menu.Open();
    engine::Renderer::UseOffscreen();
    engine::Engine::SetDrawing(true);
    game.Step();
    bench::DrawnFrames drawn(state);
    for (auto _ : state) {
        engine::Renderer::Invalidate();  // a still screen is not drawn again unless forced
        game.Step();
    }
    engine::Engine::SetDrawing(false);
    drawn.Report();
}
BENCHMARK(BM_LeaderboardDrawnFrame)->Unit(benchmark::kMicrosecond);

// The capture runs at the end of the frame it was asked in: one tick that draws the frame, reads it back
// and encodes it, against BM_LeaderboardDrawnFrame's drawing alone.
void BM_ShareCapture(benchmark::State& state) {
    harness::GameHarness game({.seed = 5});
    harness::MenuDriver menu(game);
    menu.Open();
    engine::Renderer::UseOffscreen(state.range(0), state.range(0) * 16 / 9);
    engine::Engine::SetDrawing(true);
    game.Step();
    NativeFacebook* facebook = game.scene().FindObjectOfType<NativeFacebook>();
    for (auto _ : state) {
        facebook->TakeScreenshot();
        game.Step();
    }
    engine::Engine::SetDrawing(false);
    state.counters["base64Bytes"] = static_cast<double>(facebook->imageData.size());
}
BENCHMARK(BM_ShareCapture)->ArgName("width")->Arg(720)->Arg(1080)->Unit(benchmark::kMillisecond);

}  // namespace
