// A first start through to a new best on the leaderboard, as a player goes: the intro, the title, the
// menu, Play through the advert, a round (played by the bot through the pointer), its game-over advert
// and result, and back in the menu the player's own row with the new high score.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/GameHarness.h"
#include "harness/MenuDriver.h"
#include "menus/GamePlayControls.h"
#include "menus/LoginControls.h"
#include "menus/MainMenuControls.h"
#include "menus/StoryControls.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"
#include "profile/Attributes.h"
#include "round/GameManager.h"
#include "round/ScoreCalculator.h"
#include "scenes/advert/DesktopServices.h"
#include "scenes/bot/AutoPlayer.h"
#include "social/RankingController.h"
#include "social/TopController.h"

using namespace tumbleton;

namespace {

bool InState(GameState state) {
    return GameManager::instance && GameManager::instance->gameState == state;
}

// The score the player's own leaderboard row shows.
std::string OwnScore(engine::Scene& scene) {
    const TopController* top = scene.FindObjectOfType<TopController>();
    if (!top || !top->me) return "(no leaderboard)";
    const std::vector<engine::SceneObject*>& rows = top->topContainer->children();
    const size_t place = static_cast<size_t>(top->me->medal);
    if (place < 1 || place > rows.size()) return "(no row)";
    return rows[place - 1]->Find(MainMenuControls::ROW_SCORE)->GetComponent<engine::Label>()->text();
}

// A new player meets no advert: the client's caps hold them back in a profile's first rounds, and the
// game's readiness check says so.
TEST(SocialEndToEnd, AFirstStartPlaysWithoutAdvertsToANewBestOnTheLeaderboard) {
    harness::GameHarness game{{.seed = 17, .hour = 10}};
    harness::MenuDriver menu{game};
    DesktopServices{.adsOn = true, .adSeconds = 1, .savePictures = false}.Install();
    AutoPlayer::roundsWanted = 1;
    AutoPlayer::onFinished = [] {};
    std::vector<std::string> loaded;
    engine::Engine::AddSceneLoadedHook("social-e2e-bot", [&loaded](engine::Scene& scene) {
        loaded.push_back(scene.name());
        if (scene.name() == "GamePlay") scene.CreateObject("AutoPlayer").AddComponent<AutoPlayer>();
    });

    game.Boot("Story");
    game.Step();
    for (int tap = 0; tap < 5; ++tap) ASSERT_TRUE(game.TapControl(StoryControls::NEXT));
    ASSERT_TRUE(game.StepUntilScene("Login", 600));
    game.Step();
    ASSERT_TRUE(game.TapControl(LoginControls::TAP_TO_START));
    ASSERT_TRUE(game.StepUntilScene("MainMenu", 600));
    game.Step();
    ASSERT_TRUE(menu.Tap(MainMenuControls::START_BUTTON));
    EXPECT_EQ(OwnScore(game.scene()), "0");

    // The menu's advert has loaded by the time the player presses Play, and is held back.
    game.StepSeconds(1.5f);
    ASSERT_TRUE(menu.Tap(MainMenuControls::PLAY));
    EXPECT_EQ(engine::Engine::Cover(), nullptr) << "no advert before the first round";
    EXPECT_TRUE(engine::Log::Contains("held back: round 1 is one of the profile's first 3"));
    EXPECT_TRUE(engine::Log::Contains("Interstitial is not ready yet"));
    ASSERT_TRUE(game.StepUntilScene("GamePlay"));

    // The bot plays; game over comes without an advert either.
    bool covered = false;
    ASSERT_TRUE(game.StepUntil(
        [&covered] {
            covered = covered || engine::Engine::Cover();
            return InState(GameState::RESULT);
        },
        60 * 900, "the result"));
    EXPECT_FALSE(covered);
    const int score = ScoreCalculator::instance->GetScore();
    ASSERT_GT(score, 0);
    for (int i = 0; i < 6 && game.scene().name() == "GamePlay"; ++i) {
        for (const char* ok :
             {GamePlayControls::LEVEL_UP_OK, GamePlayControls::HIGH_SCORE_OK, GamePlayControls::RESULT_OK})
            menu.Tap(ok);
        game.Step();
    }
    ASSERT_TRUE(game.StepUntilScene("MainMenu"));
    game.Step();

    EXPECT_EQ(RankingController::instance().reported(), std::vector<int>{score});
    EXPECT_EQ(Attributes::GetHighScore(), score);
    EXPECT_EQ(OwnScore(game.scene()), std::to_string(score)) << "the new best on the player's row";
    EXPECT_EQ(loaded, (std::vector<std::string>{"Story", "Loading", "Login", "Loading", "MainMenu", "Loading",
                                                "GamePlay", "Loading", "MainMenu"}));
}

}  // namespace
