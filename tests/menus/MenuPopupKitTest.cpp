// A popup added the way docs/ARCHITECTURE.md's "Adding a popup" says: a builder of its own with the kit
// of scenes/mainmenu/MenuPopups.h, built with the menu's listed popups, and nothing else of the menu
// edited. The switchboard keeps it the only popup open, whichever popup it is opened from, and its X,
// Escape and every other popup's opening bring the menu back to the home.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "art/ScreenArt.h"
#include "harness/GameHarness.h"
#include "harness/MenuDriver.h"
#include "menus/MainMenu.h"
#include "menus/MainMenuControls.h"
#include "menus/Scenes.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "scenes/mainmenu/MainMenuParts.h"
#include "scenes/mainmenu/MenuPopups.h"

using namespace tumbleton;

namespace {
namespace Controls = tumbleton::MainMenuControls;
namespace MenuPopups = tumbleton::MenuPopups;

// Step 1 would put these two in MainMenuControls.h; a test's own popup keeps them here.
constexpr const char* LOST_AND_FOUND = "LostAndFound";
constexpr const char* CLOSE_LOST_AND_FOUND = "CloseLostAndFound";

// Step 2: the popup's own builder.
void BuildLostAndFound(MainMenuContext& context) {
    auto& popup = MenuPopups::Add(
        context, {.name = LOST_AND_FOUND, .title = "Lost and found", .closeButton = CLOSE_LOST_AND_FOUND});
    ScreenArt::Emoji(context.scene, "Glove", popup, {0, -120}, 160, "🧤", "G", Palette::AccentGold);
    ScreenArt::Text(context.scene, "Line", popup, {0, 60}, "A glove, a hoe and a hen.", 36,
                    ScreenArt::OnPanel);
}

// Step 3 is its line in MenuPopupList.h; the scene builds a test's popups at the same place.
constexpr std::array<MenuPart, 1> Extra = {BuildLostAndFound};

class MenuPopupKitTest : public ::testing::Test {
protected:
    MenuPopupKitTest() {
        engine::Engine::RegisterScene(Scenes::MAIN_MENU,
                                      [](engine::Scene& scene) { BuildMainMenu(scene, Extra); });
        menu.Open();
    }
    static MainMenu& Menu() { return *MainMenu::instance; }
    // The popups whose panels show, by name.
    static std::string Shown() {
        std::string shown;
        for (std::string_view name : Menu().PopupNames())
            if (Menu().IsOpen(name)) shown += std::string(shown.empty() ? "" : " ") + std::string(name);
        return shown;
    }

    harness::GameHarness game;
    harness::MenuDriver menu{game};
};

TEST_F(MenuPopupKitTest, TheNewPopupIsRegisteredClosedAfterTheListedOnes) {
    const auto names = Menu().PopupNames();
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names.front(), Controls::SOCIAL_POPUP) << "the home, built before the listed popups";
    EXPECT_EQ(names.back(), LOST_AND_FOUND);
    EXPECT_EQ(Shown(), Controls::SOCIAL_POPUP) << "the menu starts at home";
}

TEST_F(MenuPopupKitTest, ItOpensAloneFromEveryPopupAndItsXComesBackHome) {
    for (std::string_view from : Menu().PopupNames()) {
        Menu().Open(from);
        game.Step();
        ASSERT_EQ(Shown(), from);
        Menu().Open(LOST_AND_FOUND);
        game.Step();
        EXPECT_EQ(Shown(), LOST_AND_FOUND) << "opened from " << from;
        EXPECT_EQ(Menu().Showing(), LOST_AND_FOUND);
        ASSERT_TRUE(menu.Tap(CLOSE_LOST_AND_FOUND)) << "its X";
        EXPECT_EQ(Shown(), Controls::SOCIAL_POPUP);
        EXPECT_TRUE(menu.Showing(Controls::TOP_TAB)) << "home on its first tab";
    }
}

TEST_F(MenuPopupKitTest, EscapeClosesItAsItsXDoesAndAnotherPopupReplacesIt) {
    Menu().Open(LOST_AND_FOUND);
    game.Step();
    game.PressBack();
    game.Step();
    EXPECT_EQ(Shown(), Controls::SOCIAL_POPUP);
    EXPECT_FALSE(menu.Showing(Controls::START_OBJECT)) << "Escape went to the popup, not to the menu";

    Menu().Open(LOST_AND_FOUND);
    game.Step();
    ASSERT_TRUE(menu.Tap(Controls::SHOP_BUTTON)) << "the navigation bar stays usable";
    EXPECT_EQ(Shown(), Controls::SHOP_POPUP);
    ASSERT_TRUE(menu.Tap(Controls::CLOSE_SHOP));
    EXPECT_EQ(Shown(), Controls::SOCIAL_POPUP);
}

TEST_F(MenuPopupKitTest, TheSwitchboardRefusesATwinAndOpensNothingForAnUnknownName) {
    const size_t registered = Menu().PopupNames().size();
    engine::SceneObject& twin = game.scene().CreateObject("Twin");
    Menu().Register({.name = LOST_AND_FOUND, .panel = twin});
    EXPECT_TRUE(engine::Log::Contains("the menu already has a popup named LostAndFound"));
    EXPECT_EQ(Menu().PopupNames().size(), registered);
    EXPECT_TRUE(twin.activeSelf()) << "a refused panel is left as it was";

    Menu().Open("NoSuchPopup");
    EXPECT_TRUE(engine::Log::Contains("the menu has no popup named NoSuchPopup"));
    EXPECT_EQ(Shown(), Controls::SOCIAL_POPUP) << "an unknown name closes nothing either";
}

TEST_F(MenuPopupKitTest, ItLooksLikeTheMenusOwnPopups) {
    Menu().Open(LOST_AND_FOUND);
    game.Step();
    EXPECT_TRUE(game.Screenshot(::testing::TempDir() + "lost-and-found.png"));
}

}  // namespace
