// From a new profile through played rounds to the shop and back into a round: the gold the rounds paid
// buys an avatar, the inventory equips it, and the next round starts with its picture and its power.

#include <gtest/gtest.h>

#include <string>

#include "MenusTest.h"
#include "harness/GameHarness.h"
#include "harness/MenuDriver.h"
#include "menus/GamePlayControls.h"
#include "menus/MainMenuControls.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "profile/Attributes.h"
#include "profile/Avatar.h"
#include "profile/Avatars.h"
#include "round/GameManager.h"
#include "round/HUDController.h"
#include "round/LoadTime.h"
#include "scenes/bot/AutoPlayer.h"

using namespace tumbleton;

namespace {

bool InState(GameState state) {
    return GameManager::instance && GameManager::instance->gameState == state;
}

class EconomyRoundTripTest : public ::testing::Test {
protected:
    void SetUp() override {
        AutoPlayer::roundsWanted = 1;
        AutoPlayer::onFinished = [] {};
        // The bot plays the first rounds; the player takes over after them.
        engine::Engine::AddSceneLoadedHook("economy-bot", [this](engine::Scene& scene) {
            if (scene.name() == "GamePlay" && botPlays)
                scene.CreateObject("AutoPlayer").AddComponent<AutoPlayer>();
        });
    }

    // Closes the result popups one after another until the menu shows again.
    void BackToTheMenu() {
        // A round lasts as long as the clears it earns time with keep it going.
        ASSERT_TRUE(game.StepUntil([] { return InState(GameState::RESULT); }, 60 * 900));
        for (int i = 0; i < 6 && menus_test::ShowingScene() == "GamePlay"; ++i) {
            for (const char* ok : {GamePlayControls::LEVEL_UP_OK, GamePlayControls::HIGH_SCORE_OK,
                                   GamePlayControls::RESULT_OK})
                menu.Tap(ok);
            game.Step();
        }
        ASSERT_TRUE(game.StepUntilScene("MainMenu"));
        game.Step();
    }

    bool botPlays = true;
    harness::GameHarness game{{.seed = 11, .hour = 10}};
    harness::MenuDriver menu{game};
};

TEST_F(EconomyRoundTripTest, ANewPlayersFirstRoundsPayForAnAvatarWhosePowerShowsInTheNextRound) {
    // The cow, the cheapest avatar, adds five seconds to the round.
    const int price = Avatars::Shared().GetAvatarById(1)->gold;
    menu.Open();
    ASSERT_EQ(Attributes::GetGold(), 0);
    float plainTime = 0;
    int rounds = 0;
    while (Attributes::GetGold() < price && rounds < 5) {
        ASSERT_TRUE(menu.Tap(MainMenuControls::PLAY));
        ASSERT_TRUE(game.StepUntil([] { return InState(GameState::PLAYING); }));
        plainTime = LoadTime::instance->time;
        BackToTheMenu();
        ++rounds;
        EXPECT_FALSE(menu.Showing(MainMenuControls::START_OBJECT)) << "no greeting after a round";
    }
    botPlays = false;
    EXPECT_GE(rounds, 2) << "a round does not pay for an avatar on its own";
    EXPECT_LE(rounds, 3) << "a few rounds pay for the cheapest avatar";

    const int gold = Attributes::GetGold();
    ASSERT_TRUE(menu.Tap(MainMenuControls::SHOP_BUTTON));
    engine::SceneObject* cow = menu.ShopRow("Cow");
    ASSERT_NE(cow, nullptr);
    ASSERT_TRUE(menu.TapInList(*cow, *cow->FindDeep(MainMenuControls::GOLD_SIDE)));
    EXPECT_EQ(Attributes::GetGold(), gold - price);
    ASSERT_TRUE(menu.Tap(MainMenuControls::INVENTORY_BUTTON));
    ASSERT_NE(menu.OwnedRow("Cow"), nullptr);
    ASSERT_TRUE(menu.Tap(*menu.OwnedRow("Cow")));
    ASSERT_EQ(static_cast<int>(Attributes::selectedAvatar), 1);

    ASSERT_TRUE(menu.Tap(MainMenuControls::HOME_BUTTON));
    ASSERT_TRUE(menu.Tap(MainMenuControls::PLAY));
    ASSERT_TRUE(game.StepUntil([] { return InState(GameState::PLAYING); }));
    ASSERT_NE(GameManager::instance->selectedAvatar, nullptr);
    EXPECT_EQ(GameManager::instance->selectedAvatar->id, 1);
    EXPECT_EQ(game.scene().FindObjectOfType<HUDController>()->avatar->sprite.glyph, "🐮");
    EXPECT_FLOAT_EQ(LoadTime::instance->time, plainTime + 5) << "the cow's five seconds";
}

}  // namespace
