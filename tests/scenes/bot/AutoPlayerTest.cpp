#include <gtest/gtest.h>

#include "board/BoardManager.h"
#include "harness/BoardDriver.h"
#include "harness/GameHarness.h"
#include "platform/core/Log.h"
#include "round/GameManager.h"
#include "round/ScoreCalculator.h"
#include "scenes/bot/AutoPlayer.h"

namespace {

TEST(AutoPlayer, FindsTheLongestPathThroughASun) {
    harness::GameHarness game({.seed = 3});
    game.Boot("GamePlay");
    ASSERT_TRUE(game.StepUntil(
        [] { return BoardManager::instance && !BoardManager::instance->IsEmptyBoardGameStatus(); }, 60 * 120,
        "the board was filled"));
    harness::BoardDriver board(game);
    // No two neighbours share a kind except along row 1, where a sun joins four apples.
    board.Lay({"CTCTCTC", "WOWOWOW", "CTCTCTC", "WOWOWOW", "CTCTCTC", "AASAAOW", "CTCTCTC"});
    auto path = AutoPlayer::FindPath();
    ASSERT_EQ(path.size(), 5u);
    for (const auto& cell : path) EXPECT_EQ(cell.x, 1);  // all on row 1
}

TEST(AutoPlayer, PlaysASeededRoundThroughThePointerToTheResult) {
    harness::GameHarness game({.seed = 11});
    AutoPlayer::roundsWanted = 1;
    bool finished = false;
    AutoPlayer::onFinished = [&] { finished = true; };
    engine::Engine::AddSceneLoadedHook("autoplay-test", [](engine::Scene& scene) {
        if (scene.name() == "GamePlay") scene.CreateObject("AutoPlayer").AddComponent<AutoPlayer>();
    });
    game.Boot("GamePlay");
    ASSERT_TRUE(game.StepUntilState(GameState::RESULT, 60 * 200));
    game.Step(2);
    EXPECT_TRUE(finished);
    EXPECT_EQ(AutoPlayer::stats.roundsPlayed, 1);
    EXPECT_GT(AutoPlayer::stats.paths, 5);
    EXPECT_GT(ScoreCalculator::instance->GetScore(), 0);
}

}  // namespace
