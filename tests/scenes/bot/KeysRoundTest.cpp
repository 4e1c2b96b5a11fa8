// A round played by the keys alone, through the real input path (the keys queued as the keyboard's are,
// the board cursor, Confirm to start and let go): it reaches the result, and at the same pace it scores
// in the range the finger scores in.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "harness/GameHarness.h"
#include "platform/core/Engine.h"
#include "round/ScoreCalculator.h"
#include "scenes/bot/AutoPlayer.h"

using namespace tumbleton;

namespace {

// The round's score with the bot playing through `input`, or -1 when it did not reach the result.
int PlayedScore(uint64_t seed, BotInput input) {
    harness::GameHarness game({.seed = seed, .hour = 10});
    AutoPlayer::roundsWanted = 1;
    AutoPlayer::input = input;
    engine::Engine::AddSceneLoadedHook("keys-round-test", [](engine::Scene& scene) {
        if (scene.name() == "GamePlay") scene.CreateObject("AutoPlayer").AddComponent<AutoPlayer>();
    });
    game.Boot("GamePlay");
    const bool reached = game.StepUntilState(GameState::RESULT, 60 * 200);
    const int score = reached && ScoreCalculator::instance ? ScoreCalculator::instance->GetScore() : -1;
    engine::Engine::AddSceneLoadedHook("keys-round-test", [](engine::Scene&) {});
    return score;
}

// The keys must get within this share of the finger's range: the cursor walks to where a path starts,
// which a finger does not, and the bot moves it while it looks the board over as a person would.
constexpr double Slack = 0.3;

TEST(KeysRound, ASeededRoundByKeysAloneReachesTheResultWithAScoreInTheFingersRange) {
    const std::vector<uint64_t> seeds{3, 11, 17};
    std::vector<int> pointer, keys;
    for (uint64_t seed : seeds) {
        pointer.push_back(PlayedScore(seed, BotInput::Pointer));
        keys.push_back(PlayedScore(seed, BotInput::Keys));
    }
    const int low = *std::min_element(pointer.begin(), pointer.end());
    const int high = *std::max_element(pointer.begin(), pointer.end());
    ASSERT_GT(low, 0) << "every pointer round reached its result with points";
    for (size_t i = 0; i < seeds.size(); ++i) {
        EXPECT_GT(keys[i], 0) << "seed " << seeds[i] << ": the keys' round reached its result with points";
        EXPECT_GE(keys[i], low * (1 - Slack))
            << "seed " << seeds[i] << ", finger's range " << low << "-" << high;
        EXPECT_LE(keys[i], high * (1 + Slack))
            << "seed " << seeds[i] << ", finger's range " << low << "-" << high;
    }
}

}  // namespace
