// The main menu: Play, the start overlay, the back key and the exit dialog, the top bar.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenusTest.h"
#include "harness/GameHarness.h"
#include "menus/MainMenu.h"
#include "menus/MainMenuControls.h"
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

// GoogleTest builds a new fixture, and so a new harness, for each test. No scene is booted until
// OpenMenu, which leaves room to set up the profile first.
class MainMenuTest : public ::testing::Test {
protected:
    void OpenMenu() {
        game.Boot("MainMenu");
        game.Step();
    }
    // Relies on Find passing over hidden objects, so a control that is built but inactive counts
    // as not showing.
    bool Showing(const char* object) { return game.scene().Find(object) != nullptr; }
    // Goes through the named counter to its own VALUE child, a name the counters share. The menu
    // must be open first, as both lookups are dereferenced at once.
    std::string Figure(const char* name) {
        return game.scene().Find(name)->Find(MainMenuControls::VALUE)->GetComponent<engine::Label>()->text();
    }

    harness::GameHarness game;
};

TEST_F(MainMenuTest, PlayGoesToTheRoundThroughTheLoadingScreen) {
    OpenMenu();
    ASSERT_TRUE(game.TapControl(MainMenuControls::START_BUTTON));
    ASSERT_TRUE(game.TapControl(MainMenuControls::PLAY));
    ASSERT_TRUE(game.StepUntilScene("GamePlay", 600));
    // The log keeps the whole path, so this proves Loading came in between; the showing scene
    // alone would tell only where it ended.
    EXPECT_EQ(LoadedScenes(), (Scenes{"MainMenu", "Loading", "GamePlay"}));
}

TEST_F(MainMenuTest, TheStartOverlayTakesTheTapsMeantForPlay) {
    OpenMenu();
    ASSERT_TRUE(Showing(MainMenuControls::START_OBJECT));
    // The tap's result is not checked because only its effect matters; the ten steps give a
    // started load time to show.
    game.TapControl(MainMenuControls::PLAY);
    game.Step(10);
    EXPECT_EQ(ShowingScene(), "MainMenu");
}

TEST_F(MainMenuTest, TheBackKeyOnTheOverlayAsksToLeaveAndQuitEndsTheApp) {
    OpenMenu();
    ASSERT_TRUE(Showing(MainMenuControls::START_OBJECT));
    EXPECT_FALSE(Showing(MainMenuControls::EXIT_CONFIRM_DIALOG));
    game.PressBack();
    ASSERT_TRUE(Showing(MainMenuControls::EXIT_CONFIRM_DIALOG));
    EXPECT_TRUE(Showing(MainMenuControls::START_OBJECT)) << "the overlay stays under the dialog";
    // Asking is not leaving: the request may come only once Quit is tapped.
    EXPECT_FALSE(engine::Device::QuitRequested());
    ASSERT_TRUE(game.TapControl(MainMenuControls::QUIT));
    EXPECT_TRUE(engine::Device::QuitRequested());
}

TEST_F(MainMenuTest, ContinueHidesTheExitDialogAndTheAppGoesOn) {
    OpenMenu();
    game.PressBack();
    ASSERT_TRUE(game.TapControl(MainMenuControls::CONTINUE));
    EXPECT_FALSE(Showing(MainMenuControls::EXIT_CONFIRM_DIALOG));
    EXPECT_FALSE(engine::Device::QuitRequested());
    EXPECT_EQ(ShowingScene(), "MainMenu");
}

TEST_F(MainMenuTest, KeysAnswerTheTopMostDialog) {
    OpenMenu();
    game.PressBack();
    ASSERT_TRUE(Showing(MainMenuControls::EXIT_CONFIRM_DIALOG));
    // Each key goes to whatever is on top, so the order matters: back closes the dialog, Enter
    // dismisses the greeting, back restores it, back asks again and Enter quits.
    game.PressBack();
    EXPECT_FALSE(Showing(MainMenuControls::EXIT_CONFIRM_DIALOG))
        << "Escape takes the question back, as Stay does";
    EXPECT_TRUE(Showing(MainMenuControls::START_OBJECT));
    game.PressKey(engine::Key::Confirm);
    EXPECT_FALSE(Showing(MainMenuControls::START_OBJECT)) << "Enter presses the greeting's Let's go!";
    game.PressBack();
    ASSERT_TRUE(Showing(MainMenuControls::START_OBJECT)) << "the back key brings the greeting back first";
    game.PressBack();
    ASSERT_TRUE(Showing(MainMenuControls::EXIT_CONFIRM_DIALOG));
    game.PressKey(engine::Key::Confirm);
    EXPECT_TRUE(engine::Device::QuitRequested()) << "Enter answers the question: Quit";
}

TEST_F(MainMenuTest, AfterTheFirstShowingTheBackKeyFirstBringsBackTheOverlay) {
    OpenMenu();
    // The dismissal has to outlive the scene, because the next Boot builds a new one.
    game.TapControl(MainMenuControls::START_BUTTON);
    // Back from a round: the same run of the app, the menu built anew.
    game.Boot("MainMenu");
    game.Step();
    EXPECT_FALSE(Showing(MainMenuControls::START_OBJECT));
    game.PressBack();
    EXPECT_TRUE(Showing(MainMenuControls::START_OBJECT));
    EXPECT_FALSE(Showing(MainMenuControls::EXIT_CONFIRM_DIALOG));
    game.PressBack();
    EXPECT_TRUE(Showing(MainMenuControls::EXIT_CONFIRM_DIALOG));
}

TEST_F(MainMenuTest, TheOverlayGreetsAgainAfterARestart) {
    OpenMenu();
    game.TapControl(MainMenuControls::START_BUTTON);
    // Unlike a second Boot alone, this ends the run that remembered the dismissal.
    game.SimulateRestart();
    OpenMenu();
    EXPECT_TRUE(Showing(MainMenuControls::START_OBJECT));
}

TEST_F(MainMenuTest, TheTopBarShowsLevelGoldAndGemsFromTheProfile) {
    // Filled before the menu opens, so the labels must come from the profile. A single SetLevelUp
    // takes level 1 to the 2 expected below.
    Attributes::AddGold(1250);
    Attributes::AddGem(7);
    Attributes::SetLevelUp();
    OpenMenu();
    EXPECT_EQ(Figure(MainMenuControls::LEVEL), "2");
    EXPECT_EQ(Attributes::GetCurrentLevel(), 2);
    EXPECT_EQ(Figure(MainMenuControls::GOLD), "1250");
    EXPECT_EQ(Figure(MainMenuControls::GEMS), "7");
}

}  // namespace
