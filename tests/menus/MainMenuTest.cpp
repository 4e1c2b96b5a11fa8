// The main menu: Play, the start overlay, the back key and the exit dialog, the top bar.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenusTest.h"
#include "harness/GameHarness.h"
#include "menus/MainMenu.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Device.h"
#include "platform/ui/Label.h"
#include "profile/Attributes.h"

using namespace tumbleton;

namespace {

using menus_test::LoadedScenes;
using menus_test::ShowingScene;
using Scenes = std::vector<std::string>;

class MainMenuTest : public ::testing::Test {
protected:
    void OpenMenu() {
        game.Boot("MainMenu");
        game.Step();
    }
    bool Showing(const char* object) { return game.scene().Find(object) != nullptr; }
    std::string Figure(const char* name) {
        return game.scene().Find(name)->Find("Value")->GetComponent<engine::Label>()->text();
    }

    harness::GameHarness game;
};

TEST_F(MainMenuTest, PlayGoesToTheRoundThroughTheLoadingScreen) {
    OpenMenu();
    ASSERT_TRUE(game.TapControl("StartButton"));
    ASSERT_TRUE(game.TapControl("Play"));
    ASSERT_TRUE(game.StepUntilScene("GamePlay", 600));
    EXPECT_EQ(LoadedScenes(), (Scenes{"MainMenu", "Loading", "GamePlay"}));
}

TEST_F(MainMenuTest, TheStartOverlayTakesTheTapsMeantForPlay) {
    OpenMenu();
    ASSERT_TRUE(Showing("StartObject"));
    game.TapControl("Play");
    game.Step(10);
    EXPECT_EQ(ShowingScene(), "MainMenu");
}

TEST_F(MainMenuTest, TheBackKeyOnTheOverlayAsksToLeaveAndQuitEndsTheApp) {
    OpenMenu();
    ASSERT_TRUE(Showing("StartObject"));
    EXPECT_FALSE(Showing("ExitConfirmDialog"));
    game.PressBack();
    ASSERT_TRUE(Showing("ExitConfirmDialog"));
    EXPECT_TRUE(Showing("StartObject")) << "the overlay stays under the dialog";
    EXPECT_FALSE(engine::Device::QuitRequested());
    ASSERT_TRUE(game.TapControl("Quit"));
    EXPECT_TRUE(engine::Device::QuitRequested());
}

TEST_F(MainMenuTest, ContinueHidesTheExitDialogAndTheAppGoesOn) {
    OpenMenu();
    game.PressBack();
    ASSERT_TRUE(game.TapControl("Continue"));
    EXPECT_FALSE(Showing("ExitConfirmDialog"));
    EXPECT_FALSE(engine::Device::QuitRequested());
    EXPECT_EQ(ShowingScene(), "MainMenu");
}

TEST_F(MainMenuTest, KeysAnswerTheTopMostDialog) {
    OpenMenu();
    game.PressBack();
    ASSERT_TRUE(Showing("ExitConfirmDialog"));
    game.PressBack();
    EXPECT_FALSE(Showing("ExitConfirmDialog")) << "Escape takes the question back, as Stay does";
    EXPECT_TRUE(Showing("StartObject"));
    game.PressKey(engine::Key::Confirm);
    EXPECT_FALSE(Showing("StartObject")) << "Enter presses the greeting's Let's go!";
    game.PressBack();
    ASSERT_TRUE(Showing("StartObject")) << "the back key brings the greeting back first";
    game.PressBack();
    ASSERT_TRUE(Showing("ExitConfirmDialog"));
    game.PressKey(engine::Key::Confirm);
    EXPECT_TRUE(engine::Device::QuitRequested()) << "Enter answers the question: Quit";
}

TEST_F(MainMenuTest, AfterTheFirstShowingTheBackKeyFirstBringsBackTheOverlay) {
    OpenMenu();
    game.TapControl("StartButton");
    // Back from a round: the same run of the app, the menu built anew.
    game.Boot("MainMenu");
    game.Step();
    EXPECT_FALSE(Showing("StartObject"));
    game.PressBack();
    EXPECT_TRUE(Showing("StartObject"));
    EXPECT_FALSE(Showing("ExitConfirmDialog"));
    game.PressBack();
    EXPECT_TRUE(Showing("ExitConfirmDialog"));
}

TEST_F(MainMenuTest, TheOverlayGreetsAgainAfterARestart) {
    OpenMenu();
    game.TapControl("StartButton");
    game.SimulateRestart();
    OpenMenu();
    EXPECT_TRUE(Showing("StartObject"));
}

TEST_F(MainMenuTest, TheTopBarShowsLevelGoldAndGemsFromTheProfile) {
    Attributes::AddGold(1250);
    Attributes::AddGem(7);
    Attributes::SetLevelUp();
    OpenMenu();
    EXPECT_EQ(Figure("Level"), "2");
    EXPECT_EQ(Attributes::GetCurrentLevel(), 2);
    EXPECT_EQ(Figure("Gold"), "1250");
    EXPECT_EQ(Figure("Gems"), "7");
}

}  // namespace
