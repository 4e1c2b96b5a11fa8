/*
 * Checks the board-playing bot twice over: its path search alone on a board laid by hand, and
 * whole seeded rounds stepped frame by frame until the result. For the rounds, PlayWithTheBot sets
 * the bot's static fields and the scene hook before it boots GamePlay, because the hook adds the
 * AutoPlayer when that scene loads. The pause test then breaks into such a round with lost focus
 * and the back key.
 */
#include <gtest/gtest.h>

#include "board/BoardManager.h"
#include "harness/BoardDriver.h"
#include "harness/GameHarness.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "round/GameManager.h"
#include "round/ScoreCalculator.h"
#include "scenes/bot/AutoPlayer.h"

using namespace tumbleton;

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
    // Lay's last string is row 0, so AASAAOW is row 1: the search must cross the sun at column 2
    // and stop before the O, which makes five cells, columns 0 to 4.
    auto path = AutoPlayer::FindPath();
    ASSERT_EQ(path.size(), 5u);
    for (const auto& cell : path) EXPECT_EQ(cell.x, 1);  // all on row 1
}

void PlayWithTheBot(harness::GameHarness& game, bool& finished) {
    AutoPlayer::roundsWanted = 1;
    // The callback keeps a reference to the caller's flag, which must stay alive while the bot
    // plays.
    AutoPlayer::onFinished = [&finished] { finished = true; };
    engine::Engine::AddSceneLoadedHook("autoplay-test", [](engine::Scene& scene) {
        if (scene.name() == "GamePlay") scene.CreateObject("AutoPlayer").AddComponent<AutoPlayer>();
    });
    game.Boot("GamePlay");
}

bool Paused() {
    return GameManager::instance && GameManager::instance->IsPaused();
}

TEST(AutoPlayer, PlaysASeededRoundThroughThePointerToTheResult) {
    harness::GameHarness game({.seed = 11});
    bool finished = false;
    PlayWithTheBot(game, finished);
    ASSERT_TRUE(game.StepUntilState(GameState::RESULT, 60 * 200));
    game.Step(2);
    EXPECT_TRUE(finished);
    EXPECT_EQ(AutoPlayer::stats.roundsPlayed, 1);
    EXPECT_GT(AutoPlayer::stats.paths, 5);
    EXPECT_GT(ScoreCalculator::instance->GetScore(), 0);
}

// In a window the round also pauses when the window loses its focus, or when someone presses the back key
// in it; without random pauses nothing but the bot can go on from there.
TEST(AutoPlayer, GoesOnFromAPauseItDidNotMakeOnceTheWindowIsBack) {
    harness::GameHarness game({.seed = 11});
    bool finished = false;
    PlayWithTheBot(game, finished);
    ASSERT_TRUE(game.StepUntilState(GameState::PLAYING, 600));
    game.Step(150);
    engine::Input::QueueFocus(false);
    game.Step();
    ASSERT_TRUE(Paused());
    // Four of the bot's shortest thinks: long enough to show a tap on Continue if it made one
    // without the focus.
    game.Step(AutoPlayer::pace.thinkMinFrames * 4);
    EXPECT_TRUE(Paused()) << "nobody is looking: the round waits";
    engine::Input::QueueFocus(true);
    EXPECT_TRUE(game.StepUntil([] { return !Paused(); }, AutoPlayer::pace.thinkMinFrames + 2,
                               "the bot tapped Continue"));
    game.Step(90);
    // This time the window keeps its focus, so the bot may go on after a single think.
    game.PressBack();
    ASSERT_TRUE(Paused());
    EXPECT_TRUE(game.StepUntil([] { return !Paused(); }, AutoPlayer::pace.thinkMinFrames + 2,
                               "the bot tapped Continue"));
    ASSERT_TRUE(game.StepUntilState(GameState::RESULT, 60 * 200));
    game.Step(2);
    EXPECT_TRUE(finished);
}

}  // namespace
