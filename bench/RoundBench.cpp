// Ticks of the game: a busy board, a fast stroke, an idle menu, and a whole round played by the bot.
#include <benchmark/benchmark.h>

#include "BenchRound.h"
#include "harness/BoardDriver.h"
#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"
#include "scenes/bot/AutoPlayer.h"

using namespace tumbleton;

namespace {

void BM_FrameTickFullBoard(benchmark::State& state) {
    harness::GameHarness game({.seed = 5});
    bench::StartRound(game);
    for (auto _ : state) game.Step();
}
BENCHMARK(BM_FrameTickFullBoard)->Unit(benchmark::kMicrosecond);

// One tick in which the finger sweeps the whole width of the board (one pointer sample seven tiles away),
// so the input step walks the stretch tile by tile; beside BM_FrameTickFullBoard, the walk's cost.
void BM_FastStrokeTick(benchmark::State& state) {
    harness::GameHarness game({.seed = 5});
    bench::StartRound(game);
    harness::BoardDriver board(game);
    board.PressCell({3, 0});
    bool right = true;
    for (auto _ : state) {
        board.MoveToCell({3, right ? 6 : 0});
        right = !right;
    }
}
BENCHMARK(BM_FastStrokeTick)->Unit(benchmark::kMicrosecond);

// The untouched main menu: a tick, and a tick with the frame's fingerprint as the window takes it (a
// still screen is not drawn again, so that is all an idle window frame costs).
void BM_IdleMenuTick(benchmark::State& state) {
    harness::GameHarness game({.seed = 5});
    game.Boot("MainMenu");
    game.Step(120);
    const bool drawing = state.range(0) != 0;
    engine::Engine::SetDrawing(drawing);
    if (drawing) game.Step(2);  // the first frame drawn once
    const uint64_t drawn = engine::Renderer::framesDrawn();
    for (auto _ : state) game.Step();
    engine::Engine::SetDrawing(false);
    if (engine::Renderer::framesDrawn() != drawn) state.SkipWithError("the still menu was drawn again");
}
BENCHMARK(BM_IdleMenuTick)->ArgName("fingerprinted")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_WholeRoundByTheBot(benchmark::State& state) {
    harness::GameHarness game({.seed = 5});
    engine::Engine::AddSceneLoadedHook("bench-bot", [](engine::Scene& scene) {
        if (scene.name() == "GamePlay") scene.CreateObject("AutoPlayer").AddComponent<AutoPlayer>();
    });
    for (auto _ : state) {
        AutoPlayer::stats = {};
        AutoPlayer::roundsWanted = 1;
        game.Boot("GamePlay");
        if (!game.StepUntilState(GameState::RESULT, 60 * 300)) {
            state.SkipWithError("the bot's round did not reach its result");
            break;
        }
    }
    engine::Engine::AddSceneLoadedHook("bench-bot", [](engine::Scene&) {});
}
BENCHMARK(BM_WholeRoundByTheBot)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
