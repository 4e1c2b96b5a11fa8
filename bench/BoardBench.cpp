// The board's own work: the move search (on a board with moves and on one without), the bot's choice
// of path, and one clear with its refill until the board is still again.
#include <benchmark/benchmark.h>

#include "BenchRound.h"
#include "board/SuggestionMove.h"
#include "harness/BoardDriver.h"
#include "round/LoadTime.h"
#include "scenes/bot/AutoPlayer.h"

using namespace tumbleton;

namespace {

SuggestionMove& Search() {
    return *BoardManager::instance->gameObject().GetComponent<SuggestionMove>();
}

void BM_MoveSearch(benchmark::State& state) {
    harness::GameHarness game({.seed = 5});
    bench::StartRound(game);
    for (auto _ : state) benchmark::DoNotOptimize(Search().CheckPath());
}
BENCHMARK(BM_MoveSearch);

// No two touching tiles of one kind, diagonals included: the search has to look at every start.
void BM_MoveSearchNoMove(benchmark::State& state) {
    harness::GameHarness game({.seed = 5});
    bench::StartRound(game);
    harness::BoardDriver board(game);
    board.Lay({"ACACACA", "TWTWTWT", "ACACACA", "TWTWTWT", "ACACACA", "TWTWTWT", "ACACACA"});
    if (Search().CheckPath()) {
        state.SkipWithError("the laid board has a move, so this would not time the search without one");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(Search().CheckPath());
}
BENCHMARK(BM_MoveSearchNoMove);

void BM_BotPathSearch(benchmark::State& state) {
    harness::GameHarness game({.seed = 5});
    bench::StartRound(game);
    for (auto _ : state) benchmark::DoNotOptimize(AutoPlayer::FindPath());
}
BENCHMARK(BM_BotPathSearch);

// One released path of three, cleared and refilled until play goes on. A fresh round is started
// (untimed) before the clock can run out, and a clear that does not happen or does not land ends the
// benchmark with an error instead of timing ticks of a round that is over.
void BM_ClearWithRefill(benchmark::State& state) {
    harness::GameHarness game({.seed = 5});
    bench::StartRound(game);
    harness::BoardDriver board(game);
    for (auto _ : state) {
        state.PauseTiming();
        if (!LoadTime::instance || LoadTime::instance->timeOver < 10) bench::StartRound(game);
        board.Lay({".......", ".......", ".......", ".......", "AAA....", ".......", "......."});
        state.ResumeTiming();
        board.DragCells({{2, 0}, {2, 1}, {2, 2}});
        if (bench::Playing()) {
            state.SkipWithError("the path of three did not clear");
            break;
        }
        if (!game.StepUntilState(GameState::PLAYING, 600)) {
            state.SkipWithError("the clear did not land within 600 ticks");
            break;
        }
    }
}
BENCHMARK(BM_ClearWithRefill)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
