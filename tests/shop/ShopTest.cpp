// The shop of the real main menu, through the player's taps: what each tab offers, what a purchase
// takes and records, owned rows, and the scrolling list.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "harness/GameHarness.h"
#include "harness/MenuDriver.h"
#include "menus/MainMenuControls.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/device/AtomicFile.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/VerticalList.h"
#include "profile/Attributes.h"
#include "profile/Avatar.h"
#include "profile/Avatars.h"
#include "profile/Items.h"
#include "shop/PriceDim.h"
#include "shop/ShopAvatarEntry.h"
#include "shop/ShopItemEntry.h"
#include "social/Toast.h"

using namespace tumbleton;

namespace {

// Plays the shop as a player would and compares the rows, the status bar and the toasts with the
// balances and purchases in Attributes. A test sets the balances, opens the shop, finds a row by
// its shown name and taps its price. Expected amounts mostly come from the catalogue, so that
// prices can be tuned without touching the cases. Some tests call an entry's Buy directly, to get
// past a button that is hidden or to stop a purchase halfway. Restarts are simulated to tell what
// was saved from what was only in memory.
class ShopTest : public ::testing::Test {
protected:
    // Opens the menu as well, so it also serves after a simulated restart.
    void OpenShop() {
        menu.Open();
        ASSERT_TRUE(menu.Tap(MainMenuControls::SHOP_BUTTON));
    }
    // Taps the row's buy button on whichever side it shows.
    bool Buy(const std::string& name) {
        engine::SceneObject* row = menu.ShopRow(name);
        // False means there is no such row or no price showing on it, as on an owned row. True
        // says only that the tap was made: a purchase refused for a short balance returns true as
        // well.
        if (!row) return false;
        // The two sides are tried before PRICE because avatar rows have a PRICE of their own,
        // which ShowsOwned reads. The first one active in the hierarchy wins.
        for (const char* side :
             {MainMenuControls::GOLD_SIDE, MainMenuControls::GEM_SIDE, MainMenuControls::PRICE})
            if (engine::SceneObject* button = row->FindDeep(side); button && button->activeInHierarchy())
                return menu.TapInList(*row, *button);
        return false;
    }
    // Both halves must hold: the owned mark is on and the price is off. A missing row counts as
    // not owned.
    bool ShowsOwned(const std::string& name) {
        engine::SceneObject* row = menu.ShopRow(name);
        return row && row->Find(MainMenuControls::OWNED)->activeSelf() &&
               !row->Find(MainMenuControls::PRICE)->activeSelf();
    }
    // Reads the label in the status bar, which is what the player sees, rather than the balance in
    // Attributes.
    std::string Figure(const char* name) {
        return game.scene()
            .Find(MainMenuControls::TOP_BAR)
            ->Find(name)
            ->Find(MainMenuControls::VALUE)
            ->GetComponent<engine::Label>()
            ->text();
    }

    harness::GameHarness game;
    harness::MenuDriver menu{game};
};

// Takes either catalogue list. Writing i + 1 < size() instead of i < size() - 1 keeps an empty
// list from wrapping round to a huge unsigned bound.
std::vector<std::string> NamesOfAllButTheLast(const auto& records) {
    std::vector<std::string> names;
    for (size_t i = 0; i + 1 < records.size(); ++i) names.push_back(records[i].name);
    return names;
}

TEST_F(ShopTest, EachTabOffersItsCatalogueInOrderButNotTheLastRecord) {
    OpenShop();
    // The sizes are pinned so that an added or removed record shows up here first: 13 avatars give
    // 12 rows, 5 items give 4.
    ASSERT_EQ(Avatars::Shared().avatars.size(), 13u);
    ASSERT_EQ(Items::Shared().items.size(), 5u);
    EXPECT_EQ(menu.RowNames(MainMenuControls::AVATAR_SHELF), NamesOfAllButTheLast(Avatars::Shared().avatars));
    EXPECT_FALSE(menu.Showing(MainMenuControls::ITEM_SHELF)) << "the shop opens on the avatars tab";
    ASSERT_TRUE(menu.Tap(MainMenuControls::ITEMS_TAB_BUTTON));
    EXPECT_EQ(menu.RowNames(MainMenuControls::ITEM_SHELF), NamesOfAllButTheLast(Items::Shared().items));
    EXPECT_FALSE(menu.Showing(MainMenuControls::AVATAR_SHELF));
    // Closing and opening again starts on the avatars (TheShopOpensOnTheAvatarsAtTheTopEachTime), and
    // the rows are not built twice.
    ASSERT_TRUE(menu.Tap(MainMenuControls::CLOSE_SHOP));
    ASSERT_TRUE(menu.Tap(MainMenuControls::SHOP_BUTTON));
    ASSERT_TRUE(menu.Tap(MainMenuControls::ITEMS_TAB_BUTTON));
    // Rows built again on the second opening would make this 8.
    EXPECT_EQ(menu.Rows(MainMenuControls::ITEM_SHELF).size(), 4u);
}

// One case of the table. An amount is a difference from the row's price, except that left is the
// plain balance when the purchase goes through. If the Cow cost 100, balance -1 would mean 99 gold
// before and left -1 the same 99 after.
struct Purchase {
    const char* what;
    const char* row;
    bool gems;    // paid in gems (an item), else gold
    int balance;  // before, more than the row's price (negative: less)
    bool bought;
    int left;            // after, more than nothing
    const char* logged;  // the line a short balance writes, or nullptr
    const char* told;    // what a short balance tells the player, before how much more is needed

    // GoogleTest finds this by argument lookup and prints the sentence for a failing case instead
    // of raw bytes.
    friend void PrintTo(const Purchase& p, std::ostream* out) { *out << p.what; }
};

// The balances are counted from the row's price in the catalogue (the Cow's in gold, the items' in gems),
// so the cases hold whatever the prices are tuned to; "a negative balance" starts at -5.
constexpr int BelowNothing = -1000000;
// Each refused case has left equal to balance, since a refusal must not change the amount.
const Purchase Purchases[] = {
    {"exactly the gold price leaves 0", "Cow", false, 0, true, 0, nullptr, nullptr},
    {"one gold short changes nothing", "Cow", false, -1, false, -1, "Not enough resouces", "Not enough gold"},
    {"a negative balance buys nothing", "Cow", false, BelowNothing, false, BelowNothing,
     "Not enough resouces", "Not enough gold"},
    {"exactly the gem price leaves 0", "Tractor", true, 0, true, 0, nullptr, nullptr},
    {"one gem short changes nothing", "Bottle", true, -1, false, -1, "Not enough gem", "Not enough gems"},
};

// Gives gold for an avatar and gems for an item. Avatars are searched first, so a name used in
// both lists would get the avatar's price; an unknown name gives 0.
int PriceOf(const std::string& row) {
    for (const Avatar& avatar : Avatars::Shared().avatars)
        if (avatar.name == row) return avatar.gold;
    for (const Item& item : Items::Shared().items)
        if (item.name == row) return item.gem;
    return 0;
}

// A balance of the table: the price and the difference, or -5 for the case below nothing.
int Balance(const Purchase& p, int amount) {
    // BelowNothing is a marker compared exactly, not an amount to add to the price.
    return amount == BelowNothing ? -5 : PriceOf(p.row) + amount;
}

// ShopTest is already a test fixture, so only the parameter interface is added to it.
class ShopPurchaseTest : public ShopTest, public ::testing::WithParamInterface<Purchase> {};

TEST_P(ShopPurchaseTest, TakesThePriceOnlyWhenTheBalanceCoversIt) {
    const Purchase& p = GetParam();
    const int balance = Balance(p, p.balance);
    // After a purchase left is used as it stands; after a refusal it is turned into a balance the
    // same way as the starting one.
    const int left = p.bought ? p.left : Balance(p, p.left);
    // A new profile holds nothing, so adding the amount makes it the whole balance, the -5
    // included.
    p.gems ? Attributes::AddGem(balance) : Attributes::AddGold(balance);
    OpenShop();
    if (p.gems) {
        ASSERT_TRUE(menu.Tap(MainMenuControls::ITEMS_TAB_BUTTON));
    }
    // The tap must land in every case, also when the balance is too small, because the refusal has
    // to come from the purchase itself.
    ASSERT_TRUE(Buy(p.row));
    EXPECT_EQ(p.gems ? Attributes::GetGem() : Attributes::GetGold(), left);
    const auto bought = p.gems ? Attributes::GetPurchasedItemsId() : Attributes::GetPurchasedAvatarsId();
    EXPECT_EQ(bought.size(), p.bought ? 1u : 0u);
    EXPECT_EQ(ShowsOwned(p.row), p.bought);
    // "Not enough" begins both refusal lines, so the count catches either one, and a second line
    // for the same tap as well.
    EXPECT_EQ(engine::Log::Count("Not enough"), p.logged ? 1 : 0);
    if (p.logged) {
        EXPECT_TRUE(engine::Log::Contains(p.logged));
    }
    // The shortfall is the price less the balance: one gold short asks for 1 more, and at -5 a
    // price of 100 would ask for 105.
    const std::string told =
        p.told ? std::string(p.told) + ": you need " + std::to_string(PriceOf(p.row) - balance) + " more"
               : "";
    EXPECT_EQ(Toast::Showing() ? Toast::Showing()->text() : "", told)
        << "the player sees why nothing happened";
    // The status bar is read a frame after the purchase.
    game.Step();
    EXPECT_EQ(Figure(p.gems ? MainMenuControls::GEMS : MainMenuControls::GOLD), std::to_string(left))
        << "the status bar shows it at once";
}

INSTANTIATE_TEST_SUITE_P(Cases, ShopPurchaseTest, ::testing::ValuesIn(Purchases));

TEST_F(ShopTest, AnOwnedRowIsNotPaidForTwiceAndStaysOwnedAfterReopeningAndARestart) {
    Attributes::AddGold(200);
    // The Tractor takes one gem, so the four left would pay for it again; only its being owned can
    // keep the balance at 4.
    Attributes::AddGem(5);
    OpenShop();
    ASSERT_TRUE(Buy("Cow"));
    const int cow = PriceOf("Cow");
    ASSERT_EQ(Attributes::GetGold(), 200 - cow);
    EXPECT_FALSE(menu.ShopRow("Cow")
                     ->FindDeep(MainMenuControls::GOLD_SIDE)
                     ->GetComponent<engine::Button>()
                     ->interactable);
    // The price is gone from the row; a second purchase, as a double tap in one frame would make.
    EXPECT_FALSE(Buy("Cow"));
    // Calls the entry directly, since the hidden price can no longer be tapped.
    menu.ShopRow("Cow")->GetComponent<ShopAvatarEntry>()->Buy();
    EXPECT_EQ(Attributes::GetGold(), 200 - cow);
    // The id stands in the list once, so the second call recorded nothing either.
    EXPECT_EQ(Attributes::GetPurchasedAvatarsId(), std::vector<int>{1});
    ASSERT_TRUE(menu.Tap(MainMenuControls::ITEMS_TAB_BUTTON));
    ASSERT_TRUE(Buy("Tractor"));
    menu.ShopRow("Tractor")->GetComponent<ShopItemEntry>()->Buy();
    EXPECT_EQ(Attributes::GetGem(), 4);

    ASSERT_TRUE(menu.Tap(MainMenuControls::CLOSE_SHOP));
    ASSERT_TRUE(menu.Tap(MainMenuControls::SHOP_BUTTON));
    ASSERT_TRUE(menu.Tap(MainMenuControls::ITEMS_TAB_BUTTON));
    EXPECT_TRUE(ShowsOwned("Tractor"));
    // From here the owned state has to come from the saved profile. The Pig, never bought, shows
    // that rows are not simply all marked as owned.
    game.SimulateRestart();
    OpenShop();
    EXPECT_TRUE(ShowsOwned("Cow"));
    EXPECT_FALSE(ShowsOwned("Pig"));
    EXPECT_FALSE(menu.ShopRow("Cow")
                     ->FindDeep(MainMenuControls::GOLD_SIDE)
                     ->GetComponent<engine::Button>()
                     ->interactable);
    ASSERT_TRUE(menu.Tap(MainMenuControls::ITEMS_TAB_BUTTON));
    EXPECT_TRUE(ShowsOwned("Tractor"));
    EXPECT_FALSE(menu.ShopRow("Tractor")
                     ->FindDeep(MainMenuControls::PRICE)
                     ->GetComponent<engine::Button>()
                     ->interactable)
        << "an item owned from an earlier visit cannot be bought again either";
    menu.ShopRow("Tractor")->GetComponent<ShopItemEntry>()->Buy();
    EXPECT_EQ(Attributes::GetGem(), 4);
}

TEST_F(ShopTest, APurchaseStoppedAtAnyWriteLeavesThePriceAndTheAvatarTogether) {
    // A type of its own, so that the catch below takes only the planned stop and lets other
    // exceptions fail the test.
    struct Stop {};
    for (int stopAt = 1; stopAt <= 3; ++stopAt) {
        game.SimulateRestart();
        // Brings the balance to exactly 200 whatever the last round left: with 200 already there
        // it adds 0.
        Attributes::AddGold(200 - Attributes::GetGold());
        OpenShop();
        int renames = 0;
        engine::AtomicFile::SetBeforeRenameHookForTests([&](const std::filesystem::path&) {
            // Throws before the rename, so the write with this number never replaces its file,
            // while the earlier ones already have.
            if (++renames == stopAt) throw Stop();
        });
        try {
            // Called directly rather than tapped, so that the exception comes straight up to this
            // try.
            menu.ShopRow("Cow")->GetComponent<ShopAvatarEntry>()->Buy();
        } catch (const Stop&) {
        }
        // The hook must be gone before the restart, or later writes would be counted and could
        // throw outside the try. It also refers to renames, which ends with this round.
        engine::AtomicFile::SetBeforeRenameHookForTests({});
        game.SimulateRestart();
        // Read after the restart, so this is what reached the disk. Either the Cow is owned and
        // paid for, or it is not owned and all 200 gold is there.
        const bool owned = Attributes::GetPurchasedAvatarsId() == std::vector<int>{1};
        EXPECT_EQ(Attributes::GetGold(), owned ? 200 - PriceOf("Cow") : 200) << "stopped at write " << stopAt;
        // An owned Cow cannot be bought again, so further rounds would have nothing to stop. This
        // ends the loop when the purchase takes fewer writes than the three tried.
        if (owned) break;
    }
}

TEST_F(ShopTest, TheAvatarListScrollsToItsLastRowAndNoFurtherAndThatRowCanBeBought) {
    Attributes::AddGold(1000);
    OpenShop();
    auto* list =
        game.scene().Find(MainMenuControls::AVATAR_SHELF)->GetComponentInChildren<engine::VerticalList>();
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->maxScroll(), 0) << "twelve rows do not fit at once";
    const engine::Vector2 centre = list->CanvasCenter();
    // Far more than the list holds, in a player's strokes.
    for (int stroke = 0; stroke < 6; ++stroke)
        menu.Drag({centre.x, centre.y + 300}, {centre.x, centre.y - 300});
    // The strokes ask for more than the list has, so it must stop at its limit and not run past
    // it.
    EXPECT_FLOAT_EQ(list->scroll(), list->maxScroll());
    // The Koala is the last avatar on offer, id 12, so its row is the one that shows the end was
    // reached.
    engine::SceneObject* last = menu.ShopRow("Koala");
    ASSERT_NE(last, nullptr);
    const engine::CanvasRect row = last->GetComponent<engine::UiElement>()->Rect();
    // Both edges are compared, since a row half cut off at the bottom would still be found. Canvas
    // y grows downwards here, so bottom is the larger value.
    EXPECT_LE(row.bottom, list->Rect().bottom);
    EXPECT_GE(row.top, list->Rect().top);
    EXPECT_EQ(Attributes::GetGold(), 1000) << "the drags bought nothing";
    ASSERT_TRUE(Buy("Koala"));
    EXPECT_EQ(Attributes::GetPurchasedAvatarsId(), std::vector<int>{12});
}

// Every opening starts where a player expects: the avatars, from the top.
TEST_F(ShopTest, TheShopOpensOnTheAvatarsAtTheTopEachTime) {
    OpenShop();
    auto* list =
        game.scene().Find(MainMenuControls::AVATAR_SHELF)->GetComponentInChildren<engine::VerticalList>();
    ASSERT_NE(list, nullptr);
    // Leaves the avatar list at its end and the shop on the other tab, so that reopening has both
    // to put back. The same list object is read again afterwards.
    list->ScrollTo(list->maxScroll());
    ASSERT_TRUE(menu.Tap(MainMenuControls::ITEMS_TAB_BUTTON));
    ASSERT_TRUE(menu.Tap(MainMenuControls::CLOSE_SHOP));
    ASSERT_TRUE(menu.Tap(MainMenuControls::SHOP_BUTTON));
    EXPECT_TRUE(menu.Showing(MainMenuControls::AVATAR_SHELF)) << "the avatars again";
    EXPECT_FALSE(menu.Showing(MainMenuControls::ITEM_SHELF));
    EXPECT_FLOAT_EQ(list->scroll(), 0) << "from the top";
}

// A price the balance cannot pay looks so, and its tap still answers.
TEST_F(ShopTest, APriceThePlayerCannotPayIsFadedAndStillTappable) {
    // The cheapest avatar within reach, a dearer one not.
    const auto& all = Avatars::Shared().avatars;
    const Avatar* cheap = nullptr;
    const Avatar* dear = nullptr;
    // Stops before the last record, which has no row in the shop, and passes over avatars without
    // a gold price.
    for (size_t i = 0; i + 1 < all.size(); ++i)
        if (all[i].gold > 0 && (!cheap || all[i].gold < cheap->gold)) cheap = &all[i];
    // Finds the next price above the cheapest. With prices 50, 80 and 120, cheap would be the 50
    // and dear the 80, and a balance of 50 pays for just the first. Equal prices do not count as
    // dearer.
    for (size_t i = 0; i + 1 < all.size(); ++i)
        if (cheap && all[i].gold > cheap->gold && (!dear || all[i].gold < dear->gold)) dear = &all[i];
    ASSERT_TRUE(cheap && dear);
    Attributes::AddGold(cheap->gold);
    OpenShop();
    game.Step();
    const auto side = [this](const std::string& row) {
        return menu.ShopRow(row)->FindDeep(MainMenuControls::GOLD_SIDE);
    };
    const auto alpha = [&side](const std::string& row) {
        return side(row)->GetComponent<engine::Image>()->color.a;
    };
    // The affordable row gives the full brightness to compare with, so the check does not depend
    // on the button's own colour.
    const float bright = alpha(cheap->name);
    EXPECT_NEAR(alpha(dear->name), bright * PriceDim::Faded, 1e-4f);
    EXPECT_TRUE(side(dear->name)->GetComponent<engine::Button>()->interactable);
    ASSERT_TRUE(Buy(dear->name)) << "still tappable";
    // The refused tap took nothing, so the gold for the cheap one is still there.
    EXPECT_EQ(Attributes::GetGold(), cheap->gold);
    ASSERT_NE(Toast::Showing(), nullptr);
    // rfind with position 0 matches only at the very start, so this checks how the text begins and
    // leaves the amount open.
    EXPECT_EQ(Toast::Showing()->text().rfind("Not enough gold: you need", 0), 0u) << Toast::Showing()->text();
    // The balance is now the sum of both prices, which covers the dearer one without a purchase in
    // between.
    Attributes::AddGold(dear->gold);
    game.Step();
    EXPECT_NEAR(alpha(dear->name), bright, 1e-4f) << "affordable now: as bright as the rest";
}

// A bought row offers "Equip" at once; equipped, it says so, and the bag agrees.
TEST_F(ShopTest, ABoughtRowOffersEquipAndEquippedItSaysSo) {
    Attributes::AddGold(1000);
    Attributes::AddGem(10);
    OpenShop();
    // Looks the row up afresh on each call, so that it can be used before and after the purchase
    // and on either tab.
    const auto equip = [this](const char* row) {
        return menu.ShopRow(row)->FindDeep(MainMenuControls::EQUIP);
    };
    EXPECT_FALSE(equip("Bear")->activeInHierarchy()) << "nothing to equip before it is bought";
    ASSERT_TRUE(Buy("Bear"));
    game.Step();
    ASSERT_TRUE(equip("Bear")->activeInHierarchy());
    ASSERT_TRUE(menu.TapInList(*menu.ShopRow("Bear"), *equip("Bear")));
    EXPECT_EQ(static_cast<int>(Attributes::selectedAvatar), 7);
    EXPECT_TRUE(engine::Log::Contains("Active avatar: 7"));
    game.Step();
    EXPECT_FALSE(equip("Bear")->activeInHierarchy());
    // The owned mark stays and only its text changes, so this reads the label inside it.
    EXPECT_EQ(menu.ShopRow("Bear")
                  ->Find(MainMenuControls::OWNED)
                  ->Find("Text")
                  ->GetComponent<engine::Label>()
                  ->text(),
              "Equipped");

    ASSERT_TRUE(menu.Tap(MainMenuControls::ITEMS_TAB_BUTTON));
    ASSERT_TRUE(Buy("Tractor"));
    game.Step();
    ASSERT_TRUE(menu.TapInList(*menu.ShopRow("Tractor"), *equip("Tractor")));
    EXPECT_EQ(static_cast<int>(Attributes::selectedItem), 1);
}

// The Shop button's badge: on the first time something can be paid for, gone for good once the shop
// has been opened with it on.
TEST_F(ShopTest, TheShopButtonShowsABadgeTheFirstTimeSomethingCanBeBought) {
    // The badge may be switched off, so the lookup includes inactive objects; no badge at all
    // counts as not shown.
    const auto badge = [this] {
        const auto* mark = game.scene().FindIncludingInactive(MainMenuControls::SHOP_BADGE);
        return mark && mark->activeInHierarchy();
    };
    menu.Open();
    game.Step();
    EXPECT_FALSE(badge()) << "nothing can be paid for with nothing";
    Attributes::AddGold(1000);
    game.Step();
    EXPECT_TRUE(badge());
    // The shop is opened while the badge is on, which is what uses it up. The opening buys
    // nothing, so the gold stays.
    ASSERT_TRUE(menu.Tap(MainMenuControls::SHOP_BUTTON));
    ASSERT_TRUE(menu.Tap(MainMenuControls::CLOSE_SHOP));
    game.Step();
    EXPECT_FALSE(badge()) << "seen";
    // The 1000 gold is still there after the restart, so a missing badge can only mean that its
    // having been seen was saved.
    game.SimulateRestart();
    menu.Open();
    game.Step();
    EXPECT_FALSE(badge()) << "the first time only";
}

// One sale of an avatar priced in gems. Unlike in Purchase, the amounts here are plain numbers,
// since the test makes the record itself.
struct GemSale {
    const char* what;
    int gemPrice;
    int gems;  // before
    bool bought;
    const char* logged;

    friend void PrintTo(const GemSale& g, std::ostream* out) { *out << g.what; }
};

// In the last case 5 gems would cover a price of 0 by a plain comparison, so the entry has to
// refuse a missing price by itself.
const GemSale GemSales[] = {
    {"enough gems", 3, 3, true, nullptr},
    {"one gem short", 3, 2, false, "Not enough gem"},
    {"no price at all is not a gift", 0, 5, false, "Avatar 21 has no price and is not sold"},
};

class ShopGemSaleTest : public ShopTest, public ::testing::WithParamInterface<GemSale> {};

// No avatar of the shipped catalogue is sold for gems, so the row shows a record of the test's own.
TEST_P(ShopGemSaleTest, AnAvatarWithoutAGoldPriceShowsItsGemSideAndIsSoldForItsGems) {
    const GemSale& sale = GetParam();
    Attributes::AddGem(sale.gems);
    // Enough gold to show up any payment taken from the wrong balance.
    Attributes::AddGold(1000);
    OpenShop();
    Avatar goat;
    goat.id = 21;
    goat.name = "Goat";
    goat.gem = sale.gemPrice;
    goat.sprite = "🐐";
    // Borrows the Cow's row and loads the goat into it. From then on the row is found as "Goat",
    // because rows are looked up by the name they show.
    auto* entry = menu.ShopRow("Cow")->GetComponent<ShopAvatarEntry>();
    entry->LoadAvatar(goat);
    entry->CheckActiveMoney();
    engine::SceneObject* row = menu.ShopRow("Goat");
    ASSERT_NE(row, nullptr);
    ASSERT_FALSE(row->FindDeep(MainMenuControls::GOLD_SIDE)->activeSelf());
    ASSERT_TRUE(row->FindDeep(MainMenuControls::GEM_SIDE)->activeSelf());
    EXPECT_EQ(row->FindDeep(MainMenuControls::GEM_SIDE)
                  ->Find(MainMenuControls::AMOUNT)
                  ->GetComponent<engine::Label>()
                  ->text(),
              std::to_string(sale.gemPrice));
    ASSERT_TRUE(Buy("Goat"));
    // The one case that sells has 3 gems for a price of 3, hence 0 left. A new case with gems to
    // spare would need its own expected amount.
    EXPECT_EQ(Attributes::GetGem(), sale.bought ? 0 : sale.gems);
    EXPECT_EQ(Attributes::GetGold(), 1000) << "never paid in gold";
    EXPECT_EQ(Attributes::GetPurchasedAvatarsId(), sale.bought ? std::vector<int>{21} : std::vector<int>{});
    EXPECT_EQ(ShowsOwned("Goat"), sale.bought);
    if (sale.logged) {
        EXPECT_TRUE(engine::Log::Contains(sale.logged));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ShopGemSaleTest, ::testing::ValuesIn(GemSales));

}  // namespace
