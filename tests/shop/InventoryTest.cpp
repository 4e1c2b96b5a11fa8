// The inventory of the real main menu, through the player's taps: what it lists and in which order,
// equipping from a row, purchases that reach an open inventory at once, and ids the catalogue lacks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/GameHarness.h"
#include "harness/MenuDriver.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"
#include "profile/Attributes.h"
#include "profile/utils/DataManager.h"

using namespace tumbleton;

namespace {

using Names = std::vector<std::string>;

class InventoryTest : public ::testing::Test {
protected:
    // Buys through the shop's rows (the shop left open on its last tab).
    void BuyInShop(const Names& avatars, const Names& items) {
        ASSERT_TRUE(menu.Tap("ShopButton"));
        ASSERT_TRUE(menu.Tap("Avatars"));
        for (const auto& name : avatars) {
            engine::SceneObject* row = menu.ShopRow(name);
            ASSERT_TRUE(row && menu.TapInList(*row, *row->FindDeep("GoldSide"))) << name;
        }
        ASSERT_TRUE(menu.Tap("Items"));
        for (const auto& name : items) {
            engine::SceneObject* row = menu.ShopRow(name);
            ASSERT_TRUE(row && menu.TapInList(*row, *row->FindDeep("Price"))) << name;
        }
    }
    std::string Slot(const char* slot) {
        return game.scene().Find(slot)->Find("Name")->GetComponent<engine::Label>()->text();
    }

    harness::GameHarness game;
    harness::MenuDriver menu{game};
};

TEST_F(InventoryTest, PurchasesAreListedInTheirOrderAndATapOnARowEquipsIt) {
    Attributes::AddGold(1000);
    Attributes::AddGem(10);
    menu.Open();
    BuyInShop({"Hen", "Bear"}, {"Scythe", "Tractor"});
    ASSERT_TRUE(menu.Tap("InventoryButton"));
    EXPECT_FALSE(menu.Showing("ShopPopup"));
    EXPECT_EQ(menu.RowNames("AvatarColumn"), (Names{"Hen", "Bear"}));
    EXPECT_EQ(menu.RowNames("ItemColumn"), (Names{"Scythe", "Tractor"}));
    EXPECT_EQ(Slot("AvatarSlot"), "Farmer");
    EXPECT_EQ(Slot("ItemSlot"), "Basket");

    ASSERT_TRUE(menu.Tap(*menu.OwnedRow("Bear")));
    EXPECT_EQ(Slot("AvatarSlot"), "Bear");
    EXPECT_EQ(static_cast<int>(Attributes::selectedAvatar), 7);
    EXPECT_EQ(Tessel::Utils::DataManager::instance().GetInt("current_avatar"), 7);
    EXPECT_TRUE(engine::Log::Contains("Active avatar: 7"));
    EXPECT_TRUE(menu.OwnedRow("Bear")->Find("Equipped")->activeSelf());
    EXPECT_FALSE(menu.OwnedRow("Hen")->Find("Equipped")->activeSelf());
    EXPECT_EQ(menu.RowNames("AvatarColumn"), (Names{"Hen", "Bear"})) << "equipping keeps the rows";

    ASSERT_TRUE(menu.Tap(*menu.OwnedRow("Tractor")));
    EXPECT_EQ(Slot("ItemSlot"), "Tractor");
    EXPECT_EQ(static_cast<int>(Attributes::selectedItem), 1);
    EXPECT_EQ(Tessel::Utils::DataManager::instance().GetInt("current_item"), 1);
}

TEST_F(InventoryTest, AFreshInventoryIsEmptyAndAPurchaseReachesItAtOnce) {
    Attributes::AddGold(100);
    Attributes::AddGem(3);
    menu.Open();
    ASSERT_TRUE(menu.Tap("InventoryButton"));
    EXPECT_TRUE(menu.RowNames("AvatarColumn").empty());
    EXPECT_TRUE(menu.RowNames("ItemColumn").empty());
    EXPECT_EQ(Slot("AvatarSlot"), "Farmer");
    EXPECT_EQ(Slot("ItemSlot"), "Basket");

    BuyInShop({"Cow"}, {"Bottle"});
    ASSERT_TRUE(menu.Tap("InventoryButton"));
    EXPECT_EQ(menu.RowNames("AvatarColumn"), Names{"Cow"}) << "added by the purchase, once";
    EXPECT_EQ(menu.RowNames("ItemColumn"), Names{"Bottle"});
}

TEST_F(InventoryTest, AnIdTheCatalogueLacksIsNotShownAsAnotherAndTheDefaultIsEquipped) {
    Attributes::PurchaseAvatar(77);
    Attributes::PurchaseAvatar(2);
    Attributes::PurchaseItem(42);
    Attributes::ActiveAvatar(99);
    Attributes::ActiveItem(42);
    menu.Open();
    ASSERT_TRUE(menu.Tap("InventoryButton"));
    EXPECT_EQ(menu.RowNames("AvatarColumn"), Names{"Pig"});
    EXPECT_TRUE(menu.RowNames("ItemColumn").empty()) << "not the catalogue's first item in its place";
    EXPECT_EQ(Slot("AvatarSlot"), "Farmer");
    EXPECT_EQ(Slot("ItemSlot"), "Basket");
    EXPECT_EQ(static_cast<int>(Attributes::selectedAvatar), 13);
    EXPECT_EQ(static_cast<int>(Attributes::selectedItem), 5);
    EXPECT_TRUE(
        engine::Log::Contains("Equipped avatar 99 is not in the catalogue; the default avatar is equipped"));
    EXPECT_TRUE(
        engine::Log::Contains("Equipped item 42 is not in the catalogue; the default item is equipped"));
    EXPECT_TRUE(engine::Log::Contains("Bought avatar 77 is not in the catalogue; it is not listed"));
}

}  // namespace
