// The main menu's popups through the player's taps: one open at a time, every close back to the home
// popup on its first tab; and the two switchboards' panels.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "MenusTest.h"
#include "harness/GameHarness.h"
#include "harness/MenuDriver.h"
#include "menus/ButtonController.h"
#include "menus/MainMenu.h"
#include "menus/PopupController.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

using namespace tumbleton;

namespace {

using Names = std::vector<std::string>;

const char* const Popups[] = {"SocialPopup", "ShopPopup", "InventoryPopup", "SettingPopup", "ComingSoon"};

class MenuPopupsTest : public ::testing::Test {
protected:
    Names Open() const {
        Names open;
        for (const char* popup : Popups)
            if (menu.Showing(popup)) open.push_back(popup);
        return open;
    }
    engine::SceneObject& Panel(const char* name) const { return *game.scene().FindIncludingInactive(name); }

    harness::GameHarness game;
    harness::MenuDriver menu{game};
};

struct Way {
    const char* button;  // on the navigation bar
    const char* popup;
    const char* close;

    friend void PrintTo(const Way& w, std::ostream* out) { *out << w.popup; }
};

const Way Ways[] = {
    {"ShopButton", "ShopPopup", "CloseShop"},
    {"InventoryButton", "InventoryPopup", "CloseInventory"},
    {"SettingsButton", "SettingPopup", "CloseSettings"},
};

class MenuPopupWay : public MenuPopupsTest, public ::testing::WithParamInterface<Way> {};

TEST_P(MenuPopupWay, OpensAloneAndItsCloseComesBackHomeOnTheFirstTab) {
    const Way& w = GetParam();
    menu.Open();
    EXPECT_EQ(Open(), Names{"SocialPopup"}) << "the menu starts at home";
    ASSERT_TRUE(menu.Tap(w.button));
    EXPECT_EQ(Open(), Names{w.popup});
    EXPECT_FALSE(menu.Tap("Play")) << "home and its Play are closed";
    ASSERT_TRUE(menu.Tap(w.close));
    EXPECT_EQ(Open(), Names{"SocialPopup"});
    EXPECT_TRUE(menu.Showing("TopTab"));
    EXPECT_TRUE(menu.Showing("MenuPopup")) << "the navigation bar stays";
    EXPECT_TRUE(menu.Showing("TopBar"));
}

INSTANTIATE_TEST_SUITE_P(Popups, MenuPopupWay, ::testing::ValuesIn(Ways));

TEST_F(MenuPopupsTest, OpeningOnePopupFromAnotherLeavesOnlyTheNewOneAndTheNoticeHoldsTheBar) {
    menu.Open();
    for (const Way& w : Ways) {
        ASSERT_TRUE(menu.Tap(w.button)) << w.button;
        EXPECT_EQ(Open(), Names{w.popup});
    }
    // The coming-soon notice (no button of the menu opens it today) lies on a shade: the navigation bar
    // waits for its OK.
    MainMenu::instance->OpenCommingSoom();
    game.Step();
    EXPECT_EQ(Open(), Names{"ComingSoon"});
    ASSERT_TRUE(menu.Tap("HomeButton"));
    EXPECT_EQ(Open(), Names{"ComingSoon"});
    ASSERT_TRUE(menu.Tap("CloseComingSoon"));
    ASSERT_TRUE(menu.Tap("ShopButton"));
    ASSERT_TRUE(menu.Tap("HomeButton"));
    EXPECT_EQ(Open(), Names{"SocialPopup"});
}

TEST_F(MenuPopupsTest, TheFriendsButtonOpensHomeOnTheFriendsTab) {
    menu.Open();
    ASSERT_TRUE(menu.Tap("ShopButton"));
    ASSERT_TRUE(menu.Tap("FriendsButton"));
    EXPECT_EQ(Open(), Names{"SocialPopup"});
    EXPECT_TRUE(menu.Showing("FriendsTab"));
    EXPECT_FALSE(menu.Showing("TopTab"));
    ASSERT_TRUE(menu.Tap("HomeButton"));
    EXPECT_TRUE(menu.Showing("TopTab")) << "home opens on the leaderboard";
}

TEST_F(MenuPopupsTest, CloseIventoryLeavesTheSocialPanelHiddenWhileCloseShopShowsIt) {
    menu.Open();
    ButtonController& buttons = *ButtonController::instance;
    engine::SceneObject& social = Panel("SocialPopup");
    social.SetActive(false);
    buttons.GoIventory();
    buttons.CloseIventory();
    EXPECT_FALSE(social.activeSelf());
    EXPECT_FALSE(Panel("InventoryPopup").activeSelf());
    for (const char* shown : {"MenuPopup", "Background", "TopBar"})
        EXPECT_TRUE(Panel(shown).activeSelf()) << shown;
    buttons.GoShop();
    buttons.CloseShop();
    EXPECT_TRUE(social.activeSelf());
    EXPECT_FALSE(Panel("ShopPopup").activeSelf());
}

TEST_F(MenuPopupsTest, ActiveMenuPopupLeavesTheSettingsPanelThatActiveSettingPopupShowed) {
    menu.Open();
    PopupController& panels = *PopupController::instance;
    panels.ActiveSettingPopup();
    EXPECT_TRUE(Panel("SettingPopup").activeSelf());
    EXPECT_FALSE(Panel("MenuPopup").activeSelf());
    panels.ActiveMenuPopup();
    EXPECT_TRUE(Panel("MenuPopup").activeSelf());
    EXPECT_TRUE(Panel("SettingPopup").activeSelf()) << "the reset does not hide the settings panel";
    panels.ActiveShopPopup();
    EXPECT_TRUE(Panel("ShopPopup").activeSelf());
    EXPECT_TRUE(Panel("MenuPopup").activeSelf());
    panels.ActiveIventoryPopup();
    EXPECT_FALSE(Panel("ShopPopup").activeSelf());
    EXPECT_TRUE(Panel("InventoryPopup").activeSelf());
}

}  // namespace
