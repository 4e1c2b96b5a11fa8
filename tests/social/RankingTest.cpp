// A round's score reaches the ranking when its result is shown, once per result.

#include <gtest/gtest.h>

#include <vector>

#include "harness/GameHarness.h"
#include "platform/core/Log.h"
#include "round/GameManager.h"
#include "round/ScoreCalculator.h"
#include "social/RankingController.h"

using namespace tumbleton;

namespace {

// Boots a round, gives it a known score and moves it to its result, then reads what the ranking
// received. The list is checked to be empty first, and no frame is stepped after the change of
// state, so the report must be made within SetGameState itself.
TEST(Ranking, TheResultHandsTheRoundsScoreToTheRanking) {
    harness::GameHarness game{{.seed = 3}};
    game.Boot("GamePlay");
    game.Step();
    ASSERT_TRUE(ScoreCalculator::instance);
    EXPECT_TRUE(RankingController::instance().reported().empty()) << "nothing before the result";
    ScoreCalculator::instance->SetScore(48200);
    GameManager::instance->SetGameState(GameState::RESULT);
    EXPECT_EQ(RankingController::instance().reported(), std::vector<int>{48200});
    EXPECT_EQ(RankingController::instance().best(), 48200);
    EXPECT_TRUE(engine::Log::Contains("Ranking: score 48200"));
}

}  // namespace
