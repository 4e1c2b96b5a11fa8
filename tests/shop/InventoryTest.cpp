// The inventory of the real main menu, through the player's taps: what it lists and in which order,
// equipping from a row, purchases that reach an open inventory at once, and ids the catalogue lacks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/GameHarness.h"
#include "harness/MenuDriver.h"
#include "menus/MainMenuControls.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"
#include "profile/Attributes.h"
#include "profile/Avatars.h"
#include "profile/Items.h"
#include "profile/utils/DataManager.h"
#include "social/Toast.h"

using namespace tumbleton;

namespace {

using Names = std::vector<std::string>;

// Drives the real main menu by taps and checks what the inventory lists, what its two slots show
// and what the profile keeps. Each test first fills the profile through Attributes, then opens the
// menu, and from there compares the labels with Attributes, the saved values and the log. With
// nothing else on, the slots fall back to avatar 13, the Farmer, and item 5, the Basket, so those
// ids return throughout. The harness must stay declared before the driver, which is built from it.
class InventoryTest : public ::testing::Test {
protected:
    // Buys through the shop's rows (the shop left open on its last tab).
    void BuyInShop(const Names& avatars, const Names& items) {
        // A failed ASSERT leaves only this helper, so the test that called it still runs on.
        ASSERT_TRUE(menu.Tap(MainMenuControls::SHOP_BUTTON));
        ASSERT_TRUE(menu.Tap(MainMenuControls::AVATARS_TAB_BUTTON));
        for (const auto& name : avatars) {
            engine::SceneObject* row = menu.ShopRow(name);
            // Avatars are paid on their gold side, so a name passed here needs a gold price. The
            // row is checked first because the button is looked up inside it.
            ASSERT_TRUE(row && menu.TapInList(*row, *row->FindDeep(MainMenuControls::GOLD_SIDE))) << name;
        }
        ASSERT_TRUE(menu.Tap(MainMenuControls::ITEMS_TAB_BUTTON));
        for (const auto& name : items) {
            engine::SceneObject* row = menu.ShopRow(name);
            ASSERT_TRUE(row && menu.TapInList(*row, *row->FindDeep(MainMenuControls::PRICE))) << name;
        }
    }
    // Call it with the inventory open: it follows the lookups straight down to the name label.
    std::string Slot(const char* slot) {
        return game.scene()
            .Find(slot)
            ->Find(MainMenuControls::ROW_NAME)
            ->GetComponent<engine::Label>()
            ->text();
    }

    harness::GameHarness game;
    harness::MenuDriver menu{game};
};

TEST_F(InventoryTest, PurchasesAreListedInTheirOrderAndATapOnARowEquipsIt) {
    Attributes::AddGold(1000);
    Attributes::AddGem(10);
    menu.Open();
    BuyInShop({"Hen", "Bear"}, {"Scythe", "Tractor"});
    // Tapped with the shop still open, so the inventory has to take the shop's place.
    ASSERT_TRUE(menu.Tap(MainMenuControls::INVENTORY_BUTTON));
    EXPECT_FALSE(menu.Showing(MainMenuControls::SHOP_POPUP));
    EXPECT_EQ(menu.RowNames(MainMenuControls::AVATAR_COLUMN), (Names{"Hen", "Bear"}));
    // The Scythe has id 3 and the Tractor id 1, so a list sorted by id would come out the other
    // way round.
    EXPECT_EQ(menu.RowNames(MainMenuControls::ITEM_COLUMN), (Names{"Scythe", "Tractor"}));
    EXPECT_EQ(Slot(MainMenuControls::AVATAR_SLOT), "Farmer");
    EXPECT_EQ(Slot(MainMenuControls::ITEM_SLOT), "Basket");

    ASSERT_TRUE(menu.Tap(*menu.OwnedRow("Bear")));
    EXPECT_EQ(Slot(MainMenuControls::AVATAR_SLOT), "Bear");
    // The choice is checked in memory and in the saved value, since a slot label alone would not
    // show that it is kept.
    EXPECT_EQ(static_cast<int>(Attributes::selectedAvatar), 7);
    EXPECT_EQ(Tessel::Utils::DataManager::instance().GetInt("current_avatar"), 7);
    EXPECT_TRUE(engine::Log::Contains("Active avatar: 7"));
    EXPECT_TRUE(menu.OwnedRow("Bear")->Find(MainMenuControls::EQUIPPED)->activeSelf());
    EXPECT_FALSE(menu.OwnedRow("Hen")->Find(MainMenuControls::EQUIPPED)->activeSelf());
    EXPECT_EQ(menu.RowNames(MainMenuControls::AVATAR_COLUMN), (Names{"Hen", "Bear"}))
        << "equipping keeps the rows";

    ASSERT_TRUE(menu.Tap(*menu.OwnedRow("Tractor")));
    EXPECT_EQ(Slot(MainMenuControls::ITEM_SLOT), "Tractor");
    EXPECT_EQ(static_cast<int>(Attributes::selectedItem), 1);
    EXPECT_EQ(Tessel::Utils::DataManager::instance().GetInt("current_item"), 1);

    // A tap on the equipped one takes it off: the defaults go back on and the rows stay.
    const auto told = [] { return Toast::Showing() ? Toast::Showing()->text() : std::string(); };
    // The description is read from the catalogue, so rewording it there does not break this check.
    EXPECT_EQ(told(), "Tractor equipped: " + Items::Shared().GetItemById(1)->description)
        << "the bag tells what the one put on does";
    // The Bear comes off while the Tractor stays on, so the two columns are shown to be
    // independent.
    ASSERT_TRUE(menu.Tap(*menu.OwnedRow("Bear")));
    EXPECT_EQ(Slot(MainMenuControls::AVATAR_SLOT), "Farmer");
    // The message names the default that comes back, not the avatar taken off.
    EXPECT_EQ(told(), "Farmer is back: " + Avatars::Shared().GetAvatarById(13)->description);
    EXPECT_EQ(static_cast<int>(Attributes::selectedAvatar), 13);
    EXPECT_TRUE(engine::Log::Contains("Active avatar: 13"));
    game.Step();
    EXPECT_FALSE(menu.OwnedRow("Bear")->Find(MainMenuControls::EQUIPPED)->activeSelf());
    ASSERT_TRUE(menu.Tap(*menu.OwnedRow("Tractor")));
    EXPECT_EQ(Slot(MainMenuControls::ITEM_SLOT), "Basket");
    EXPECT_EQ(static_cast<int>(Attributes::selectedItem), 5);
    EXPECT_EQ(menu.RowNames(MainMenuControls::AVATAR_COLUMN), (Names{"Hen", "Bear"}));
    EXPECT_EQ(Attributes::GetPurchasedItemsId(), (std::vector<int>{3, 1})) << "taken off, still owned";
}

TEST_F(InventoryTest, AFreshInventoryIsEmptyAndAPurchaseReachesItAtOnce) {
    Attributes::AddGold(100);
    Attributes::AddGem(3);
    menu.Open();
    // The inventory is opened once before anything is bought, so the later purchase has to reach
    // one that was already shown empty.
    ASSERT_TRUE(menu.Tap(MainMenuControls::INVENTORY_BUTTON));
    EXPECT_TRUE(menu.RowNames(MainMenuControls::AVATAR_COLUMN).empty());
    EXPECT_TRUE(menu.RowNames(MainMenuControls::ITEM_COLUMN).empty());
    EXPECT_EQ(Slot(MainMenuControls::AVATAR_SLOT), "Farmer");
    EXPECT_EQ(Slot(MainMenuControls::ITEM_SLOT), "Basket");
    // The column is looked up even when inactive. A missing hint also counts as not shown, so the
    // two EXPECT_TRUE below are what prove that it exists.
    const auto hintShown = [this](const char* column) {
        auto* hint = game.scene().FindIncludingInactive(column)->FindDeep("Empty");
        return hint && hint->activeInHierarchy();
    };
    EXPECT_TRUE(hintShown(MainMenuControls::AVATAR_COLUMN));
    EXPECT_TRUE(hintShown(MainMenuControls::ITEM_COLUMN));

    BuyInShop({"Cow"}, {"Bottle"});
    // The second opening would list the Cow twice if the purchase and the opening each added a
    // row.
    ASSERT_TRUE(menu.Tap(MainMenuControls::INVENTORY_BUTTON));
    EXPECT_EQ(menu.RowNames(MainMenuControls::AVATAR_COLUMN), Names{"Cow"}) << "added by the purchase, once";
    EXPECT_EQ(menu.RowNames(MainMenuControls::ITEM_COLUMN), Names{"Bottle"});
    game.Step();
    EXPECT_FALSE(hintShown(MainMenuControls::AVATAR_COLUMN)) << "\"Nothing yet\" goes with the first row";
    EXPECT_FALSE(hintShown(MainMenuControls::ITEM_COLUMN));
}

TEST_F(InventoryTest, AnIdTheCatalogueLacksIsNotShownAsAnotherAndTheDefaultIsEquipped) {
    // The ids go straight into the profile because the shop has no rows for 77 or 42. Only avatar
    // 2, the Pig, is in the catalogue, so it alone may be listed.
    Attributes::PurchaseAvatar(77);
    Attributes::PurchaseAvatar(2);
    Attributes::PurchaseItem(42);
    // Avatar 99 is neither bought nor known, while item 42 is bought but unknown; both must end at
    // the default.
    Attributes::ActiveAvatar(99);
    Attributes::ActiveItem(42);
    menu.Open();
    ASSERT_TRUE(menu.Tap(MainMenuControls::INVENTORY_BUTTON));
    EXPECT_EQ(menu.RowNames(MainMenuControls::AVATAR_COLUMN), Names{"Pig"});
    EXPECT_TRUE(menu.RowNames(MainMenuControls::ITEM_COLUMN).empty())
        << "not the catalogue's first item in its place";
    EXPECT_EQ(Slot(MainMenuControls::AVATAR_SLOT), "Farmer");
    EXPECT_EQ(Slot(MainMenuControls::ITEM_SLOT), "Basket");
    // The default replaces the unknown id in Attributes too, not only in the slot's label.
    EXPECT_EQ(static_cast<int>(Attributes::selectedAvatar), 13);
    EXPECT_EQ(static_cast<int>(Attributes::selectedItem), 5);
    EXPECT_TRUE(
        engine::Log::Contains("Equipped avatar 99 is not in the catalogue; the default avatar is equipped"));
    EXPECT_TRUE(
        engine::Log::Contains("Equipped item 42 is not in the catalogue; the default item is equipped"));
    EXPECT_TRUE(engine::Log::Contains("Bought avatar 77 is not in the catalogue; it is not listed"));
}

}  // namespace
