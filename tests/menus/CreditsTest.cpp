// The credits, as a player finds them: the last row of the settings opens them, they name the game's
// authors and licence and the fonts' makers and licences, and their X brings back the home.

#include <gtest/gtest.h>

#include <string>

#include "harness/GameHarness.h"
#include "harness/MenuDriver.h"
#include "menus/MainMenu.h"
#include "menus/MainMenuControls.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"

using namespace tumbleton;

namespace {

// Every text under an object, one line of the result each.
std::string TextsUnder(engine::SceneObject& object) {
    std::string all;
    if (auto* label = object.GetComponent<engine::Label>()) all += label->text() + "\n";
    for (engine::SceneObject* child : object.children()) all += TextsUnder(*child);
    return all;
}

TEST(Credits, TheLastRowOfTheSettingsOpensThemAndTheirXGoesHome) {
    harness::GameHarness game;
    harness::MenuDriver menu(game);
    menu.Open();
    ASSERT_TRUE(menu.Tap(MainMenuControls::SETTINGS_BUTTON));
    EXPECT_TRUE(game.Screenshot(::testing::TempDir() + "settings.png"));
    // The last row, below the switches: scrolled to as a player would.
    engine::SceneObject* credits = game.scene().Find(MainMenuControls::CREDITS_BUTTON);
    ASSERT_NE(credits, nullptr);
    ASSERT_TRUE(menu.TapInList(*credits, *credits));
    ASSERT_EQ(MainMenu::instance->Showing(), MainMenuControls::CREDITS_POPUP);
    EXPECT_TRUE(game.Screenshot(::testing::TempDir() + "credits.png"));

    const std::string texts = TextsUnder(*game.scene().Find(MainMenuControls::CREDITS_POPUP));
    for (const char* said : {"the Tumbleton authors", "MIT licence", "Quicksand", "Noto Color Emoji",
                             "SIL Open Font License 1.1"})
        EXPECT_NE(texts.find(said), std::string::npos) << said;

    ASSERT_TRUE(menu.Tap(MainMenuControls::CLOSE_CREDITS));
    EXPECT_EQ(MainMenu::instance->Showing(), MainMenuControls::SOCIAL_POPUP);
}

}  // namespace
