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
#include "menus/MainMenuControls.h"
#include "menus/PopupController.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

using namespace tumbleton;

namespace {

using Names = std::vector<std::string>;

// Open() sees only the popups listed here, and reports them in this order. The home popup is one
// of them, so "back at home" reads as a list holding just its name.
const char* const Popups[] = {MainMenuControls::SOCIAL_POPUP, MainMenuControls::SHOP_POPUP,
                              MainMenuControls::INVENTORY_POPUP, MainMenuControls::SETTING_POPUP,
                              MainMenuControls::COMING_SOON};

class MenuPopupsTest : public ::testing::Test {
protected:
    // Comparing the result with a one-name list checks two things at once: that popup shows, and
    // the others in Popups do not.
    Names Open() const {
        Names open;
        for (const char* popup : Popups)
            if (menu.Showing(popup)) open.push_back(popup);
        return open;
    }
    // Looks among inactive objects too, because the tests read activeSelf on panels that are
    // hidden. The name must exist in the scene, since the result is dereferenced.
    engine::SceneObject& Panel(const char* name) const { return *game.scene().FindIncludingInactive(name); }

    harness::GameHarness game;
    harness::MenuDriver menu{game};
};

struct Way {
    const char* button;  // on the navigation bar
    const char* popup;
    const char* close;

    // GoogleTest finds this by argument lookup and names a failing case by its popup instead of
    // dumping the struct's bytes.
    friend void PrintTo(const Way& w, std::ostream* out) { *out << w.popup; }
};

const Way Ways[] = {
    {MainMenuControls::SHOP_BUTTON, MainMenuControls::SHOP_POPUP, MainMenuControls::CLOSE_SHOP},
    {MainMenuControls::INVENTORY_BUTTON, MainMenuControls::INVENTORY_POPUP,
     MainMenuControls::CLOSE_INVENTORY},
    {MainMenuControls::SETTINGS_BUTTON, MainMenuControls::SETTING_POPUP, MainMenuControls::CLOSE_SETTINGS},
};

// MenuPopupsTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class MenuPopupWay : public MenuPopupsTest, public ::testing::WithParamInterface<Way> {};

TEST_P(MenuPopupWay, OpensAloneAndItsCloseComesBackHomeOnTheFirstTab) {
    const Way& w = GetParam();
    menu.Open();
    EXPECT_EQ(Open(), Names{MainMenuControls::SOCIAL_POPUP}) << "the menu starts at home";
    ASSERT_TRUE(menu.Tap(w.button));
    EXPECT_EQ(Open(), Names{w.popup});
    // Tap returns false for a control that is not showing, which is how a closed home is told
    // here.
    EXPECT_FALSE(menu.Tap(MainMenuControls::PLAY)) << "home and its Play are closed";
    ASSERT_TRUE(menu.Tap(w.close));
    EXPECT_EQ(Open(), Names{MainMenuControls::SOCIAL_POPUP});
    EXPECT_TRUE(menu.Showing(MainMenuControls::TOP_TAB));
    EXPECT_TRUE(menu.Showing(MainMenuControls::MENU_POPUP)) << "the navigation bar stays";
    EXPECT_TRUE(menu.Showing(MainMenuControls::TOP_BAR));
}

INSTANTIATE_TEST_SUITE_P(Popups, MenuPopupWay, ::testing::ValuesIn(Ways));

TEST_F(MenuPopupsTest, OpeningOnePopupFromAnotherLeavesOnlyTheNewOneAndTheNoticeHoldsTheBar) {
    menu.Open();
    // Nothing is closed between rounds, so each popup opens from the one before: shop from home,
    // inventory from shop, settings from inventory.
    for (const Way& w : Ways) {
        ASSERT_TRUE(menu.Tap(w.button)) << w.button;
        EXPECT_EQ(Open(), Names{w.popup});
    }
    // The coming-soon notice (no button of the menu opens it today) lies on a shade: the navigation bar
    // waits for its OK.
    MainMenu::instance->OpenCommingSoom();
    game.Step();
    EXPECT_EQ(Open(), Names{MainMenuControls::COMING_SOON});
    // Tap succeeds because the button is showing, even though the shade takes the press; the
    // unchanged Open() below is what proves the bar is held.
    ASSERT_TRUE(menu.Tap(MainMenuControls::HOME_BUTTON));
    EXPECT_EQ(Open(), Names{MainMenuControls::COMING_SOON});
    ASSERT_TRUE(menu.Tap(MainMenuControls::CLOSE_COMING_SOON));
    ASSERT_TRUE(menu.Tap(MainMenuControls::SHOP_BUTTON));
    ASSERT_TRUE(menu.Tap(MainMenuControls::HOME_BUTTON));
    EXPECT_EQ(Open(), Names{MainMenuControls::SOCIAL_POPUP});
}

TEST_F(MenuPopupsTest, TheFriendsButtonOpensHomeOnTheFriendsTab) {
    menu.Open();
    // Leaves home first, so the Friends button has to bring the home popup back as well as choose
    // its tab.
    ASSERT_TRUE(menu.Tap(MainMenuControls::SHOP_BUTTON));
    ASSERT_TRUE(menu.Tap(MainMenuControls::FRIENDS_BUTTON));
    EXPECT_EQ(Open(), Names{MainMenuControls::SOCIAL_POPUP});
    EXPECT_TRUE(menu.Showing(MainMenuControls::FRIENDS_TAB));
    EXPECT_FALSE(menu.Showing(MainMenuControls::TOP_TAB));
    ASSERT_TRUE(menu.Tap(MainMenuControls::HOME_BUTTON));
    EXPECT_TRUE(menu.Showing(MainMenuControls::TOP_TAB)) << "home opens on the leaderboard";
}

TEST_F(MenuPopupsTest, CloseIventoryLeavesTheSocialPanelHiddenWhileCloseShopShowsIt) {
    menu.Open();
    ButtonController& buttons = *ButtonController::instance;
    engine::SceneObject& social = Panel(MainMenuControls::SOCIAL_POPUP);
    // Hidden by hand, so that a close which shows the panel can be told from one that leaves it
    // alone.
    social.SetActive(false);
    buttons.GoIventory();
    buttons.CloseIventory();
    EXPECT_FALSE(social.activeSelf());
    EXPECT_FALSE(Panel(MainMenuControls::INVENTORY_POPUP).activeSelf());
    for (const char* shown :
         {MainMenuControls::MENU_POPUP, MainMenuControls::BACKGROUND, MainMenuControls::TOP_BAR})
        EXPECT_TRUE(Panel(shown).activeSelf()) << shown;
    // The social panel is still hidden from the steps above, so CloseShop alone accounts for it
    // showing afterwards.
    buttons.GoShop();
    buttons.CloseShop();
    EXPECT_TRUE(social.activeSelf());
    EXPECT_FALSE(Panel(MainMenuControls::SHOP_POPUP).activeSelf());
}

TEST_F(MenuPopupsTest, ActiveMenuPopupLeavesTheSettingsPanelThatActiveSettingPopupShowed) {
    menu.Open();
    // Calls the panel switches directly, without the menu's rule of one popup at a time, so panels
    // can stay on together and each step builds on the last.
    PopupController& panels = *PopupController::instance;
    panels.ActiveSettingPopup();
    EXPECT_TRUE(Panel(MainMenuControls::SETTING_POPUP).activeSelf());
    EXPECT_FALSE(Panel(MainMenuControls::MENU_POPUP).activeSelf());
    panels.ActiveMenuPopup();
    EXPECT_TRUE(Panel(MainMenuControls::MENU_POPUP).activeSelf());
    EXPECT_TRUE(Panel(MainMenuControls::SETTING_POPUP).activeSelf())
        << "the reset does not hide the settings panel";
    panels.ActiveShopPopup();
    EXPECT_TRUE(Panel(MainMenuControls::SHOP_POPUP).activeSelf());
    // The shop is shown beside the menu panel, whereas ActiveSettingPopup hid that panel.
    EXPECT_TRUE(Panel(MainMenuControls::MENU_POPUP).activeSelf());
    panels.ActiveIventoryPopup();
    EXPECT_FALSE(Panel(MainMenuControls::SHOP_POPUP).activeSelf());
    EXPECT_TRUE(Panel(MainMenuControls::INVENTORY_POPUP).activeSelf());
}

}  // namespace
