// Ticks of the game: a busy board, a fast stroke, an idle menu, and a whole round played by the bot.
#include <benchmark/benchmark.h>

#include "BenchRound.h"
#include "harness/BoardDriver.h"
#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"
#include "scenes/bot/AutoPlayer.h"

using namespace tumbleton;

namespace {

// A tick of a round in play on a full board (the tiles breathing, the clock and the hint timer running),
// the round started again, untimed, whenever its clock runs out.
void BM_FrameTickInPlay(benchmark::State& state) {
    harness::GameHarness game({.seed = 5});
    bench::RoundInPlay round(game, state);
    for (auto _ : state) {
        round.Keep();
        game.Step();
    }
    round.Report();
}
BENCHMARK(BM_FrameTickInPlay)->Unit(benchmark::kMicrosecond);

// A tick of a round in play in which the finger sweeps the whole width of the board (one pointer sample
// seven tiles away), so the input step walks the stretch tile by tile; beside BM_FrameTickInPlay, the
// walk's cost. The finger is pressed again after each restart.
void BM_FastStrokeTickInPlay(benchmark::State& state) {
    harness::GameHarness game({.seed = 5});
    harness::BoardDriver board(game);
    bool right = true;
    bench::RoundInPlay round(game, state, [&] {
        board.PressCell({3, 0});
        right = true;
    });
    for (auto _ : state) {
        round.Keep();
        board.MoveToCell({3, right ? 6 : 0});
        right = !right;
    }
    round.Report();
}
BENCHMARK(BM_FastStrokeTickInPlay)->Unit(benchmark::kMicrosecond);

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
    game.LessonDone();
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
