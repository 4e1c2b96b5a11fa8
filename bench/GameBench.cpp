// Benchmarks of the game's hot paths, run on the headless backend through the test harness:
// the move search, one clear with its refill, one frame tick of a full board, and a whole round
// played by the bot.
#include <benchmark/benchmark.h>

#include "board/Block.h"
#include "board/BoardManager.h"
#include "board/SuggestionMove.h"
#include "harness/BoardDriver.h"
#include "harness/GameHarness.h"
#include "round/GameManager.h"
#include "scenes/bot/AutoPlayer.h"

namespace {

bool BoardFull() {
    return BoardManager::instance && !BoardManager::instance->IsEmptyBoardGameStatus();
}
bool Playing() {
    return GameManager::instance && GameManager::instance->gameState == GameState::PLAYING;
}

// A round past its countdown, with a full, still board.
void StartRound(harness::GameHarness& game) {
    game.Boot("GamePlay");
    game.StepUntil([] { return BoardFull() && Playing(); });
    game.Step(60);
}

void BM_MoveSearch(benchmark::State& state) {
    harness::GameHarness game({.seed = 5});
    StartRound(game);
    auto* search = BoardManager::instance->gameObject().GetComponent<SuggestionMove>();
    for (auto _ : state) benchmark::DoNotOptimize(search->CheckPath());
}
BENCHMARK(BM_MoveSearch);

void BM_BotPathSearch(benchmark::State& state) {
    harness::GameHarness game({.seed = 5});
    StartRound(game);
    for (auto _ : state) benchmark::DoNotOptimize(AutoPlayer::FindPath());
}
BENCHMARK(BM_BotPathSearch);

// One released path of three, cleared and refilled until the board is still again.
void BM_ClearWithRefill(benchmark::State& state) {
    harness::GameHarness game({.seed = 5});
    StartRound(game);
    harness::BoardDriver board(game);
    for (auto _ : state) {
        state.PauseTiming();
        board.Lay({".......", ".......", ".......", ".......", "AAA....", ".......", "......."});
        state.ResumeTiming();
        board.DragCells({{2, 0}, {2, 1}, {2, 2}});
        game.StepUntilState(GameState::PLAYING, 600);
    }
}
BENCHMARK(BM_ClearWithRefill)->Unit(benchmark::kMicrosecond);

void BM_FrameTickFullBoard(benchmark::State& state) {
    harness::GameHarness game({.seed = 5});
    StartRound(game);
    for (auto _ : state) game.Step();
}
BENCHMARK(BM_FrameTickFullBoard)->Unit(benchmark::kMicrosecond);

// One tick in which the finger sweeps the whole width of the board (one pointer sample seven tiles away),
// so the input step walks the stretch tile by tile; beside BM_FrameTickFullBoard, the walk's cost.
void BM_FastStrokeTick(benchmark::State& state) {
    harness::GameHarness game({.seed = 5});
    StartRound(game);
    harness::BoardDriver board(game);
    board.PressCell({3, 0});
    bool right = true;
    for (auto _ : state) {
        board.MoveToCell({3, right ? 6 : 0});
        right = !right;
    }
}
BENCHMARK(BM_FastStrokeTick)->Unit(benchmark::kMicrosecond);

void BM_WholeRoundByTheBot(benchmark::State& state) {
    harness::GameHarness game({.seed = 5});
    engine::Engine::AddSceneLoadedHook("bench-bot", [](engine::Scene& scene) {
        if (scene.name() == "GamePlay") scene.CreateObject("AutoPlayer").AddComponent<AutoPlayer>();
    });
    for (auto _ : state) {
        AutoPlayer::stats = {};
        AutoPlayer::roundsWanted = 1;
        game.Boot("GamePlay");
        game.StepUntilState(GameState::RESULT, 60 * 300);
    }
    engine::Engine::AddSceneLoadedHook("bench-bot", [](engine::Scene&) {});
}
BENCHMARK(BM_WholeRoundByTheBot)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
