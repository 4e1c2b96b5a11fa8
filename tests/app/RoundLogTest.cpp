// The round's figures for --json: how long a board at rest in play gave the player no move a finger could
// make (what the balance run's "no round with more than 3 s without a move" is read from).

#include <gtest/gtest.h>

#include "RoundLog.h"
#include "harness/BoardDriver.h"
#include "harness/GameHarness.h"
#include "round/GameManager.h"

using namespace tumbleton;

namespace {

TEST(RoundLog, CountsThePlayInWhichTheBoardAtRestLeavesNoMove) {
    harness::GameHarness game{{.seed = 3, .hour = 10}};
    harness::BoardDriver board{game};
    RoundLog::Arm();
    game.Boot("GamePlay");
    ASSERT_TRUE(game.StepUntilState(GameState::PLAYING, 600));
    ASSERT_TRUE(game.StepUntilStill());
    game.StepSeconds(1);  // a board with moves on it: nothing counts
    // No two touching tiles of one kind, diagonals included: nothing to drag, nothing to tap.
    board.Lay({"ACACACA", "TOTOTOT", "ACACACA", "TOTOTOT", "ACACACA", "TOTOTOT", "ACACACA"});
    game.StepSeconds(2);
    board.Lay({"AAACACA", "TOTOTOT", "ACACACA", "TOTOTOT", "ACACACA", "TOTOTOT", "ACACACA"});
    game.StepSeconds(1.5f);
    board.Lay({"ACACACA", "TOTOTOT", "ACACACA", "TOTOTOT", "ACACACA", "TOTOTOT", "ACACACA"});
    game.StepSeconds(0.5f);
    GameManager::instance->SetGameState(GameState::RESULT);
    game.Step();
    RoundLog::Disarm();
    ASSERT_EQ(RoundLog::Rounds().size(), 1u);
    const RoundLog::Round& round = RoundLog::Rounds().front();
    EXPECT_NEAR(round.secondsWithoutAMove, 2.5, 0.05) << "both stretches";
    EXPECT_NEAR(round.longestWithoutAMove, 2.0, 0.05) << "the longer one";
}

}  // namespace
