// The farm: decorations as authored (out of form ones left out), those a level brings, and buying with
// gold, which opens only once the whole collection has been played.

#include <gtest/gtest.h>

#include "farm/Farm.h"
#include "farm/FarmTable.h"
#include "harness/TestCore.h"
#include "profile/Attributes.h"
#include "profile/CatalogueFile.h"

using namespace tumbleton;

namespace {

// GoogleTest builds a new fixture for each test, so every test starts with its own TestCore and
// its own copy of the table.
class FarmTest : public ::testing::Test {
protected:
    harness::TestCore core;
    // The numbers after the emoji are level, gold, x, y and size. At level 1 the House is shown,
    // the Barn waits for level 5 or 50 gold, and the Castle's gold of 0 means it is not for sale.
    FarmTable table{{{1, "House", "H", 1, 0, 0, 0, 100},
                     {2, "Barn", "B", 5, 50, 10, 10, 100},
                     {3, "Castle", "C", 30, 0, 20, 20, 100}}};
};

TEST_F(FarmTest, DecorationsOutOfFormAreLeftOut) {
    core.folder.Write("farm.json", R"({"decorations": [
        {"id": 1, "name": "House", "emoji": "🏡", "level": 1, "x": 0, "y": 100, "size": 120},
        {"id": 2, "name": "Off", "emoji": "🏡", "level": 1, "x": 900, "y": 0},
        {"id": 3, "name": "Nowhere", "emoji": "🏡", "level": 1},
        {"id": 4, "name": "Blank", "level": 1, "x": 0, "y": 0},
        {"id": 5, "name": "Early", "emoji": "🐄", "level": 0, "x": 0, "y": 0},
        {"id": 1, "name": "Again", "emoji": "🐄", "level": 2, "x": 0, "y": 0},
        {"id": 6, "name": "Tiny", "emoji": "🐄", "level": 2, "x": 0, "y": 0, "size": 5},
        {"id": 7, "name": "Cow", "emoji": "🐄", "level": 3, "gold": 70, "x": -10.5, "y": 0}
    ]})");
    const FarmTable t = FarmTable::Read(CatalogueFile::Records(core.folder.File("farm.json"), "decorations"));
    // House and Cow remain. The others fall to an x of 900, no position, no emoji, level 0, an id
    // used twice and a size of 5. Cow gives no size and is still kept, so the size may be left
    // out.
    ASSERT_EQ(t.decorations.size(), 2u);
    EXPECT_EQ(t.decorations[1].name, "Cow");
    EXPECT_FLOAT_EQ(t.decorations[1].x, -10.5f);
    const FarmTable shipped = FarmTable::Load(std::filesystem::path(TUMBLETON_ASSET_DIR) / "farm.json");
    EXPECT_GE(shipped.decorations.size(), 20u);
}

TEST_F(FarmTest, TheFarmGrowsWithTheLevel) {
    EXPECT_EQ(Farm::Shown(table).size(), 1u);
    // Four steps up from level 1 reach exactly level 5; the Castle at 30 stays hidden.
    for (int i = 0; i < 4; ++i) Attributes::SetLevelUp();
    EXPECT_EQ(Farm::Shown(table).size(), 2u) << "level 5 brings the barn";
    EXPECT_EQ(Farm::CanBuy(table.decorations[1]), Farm::Offer::Owned);
}

TEST_F(FarmTest, BuyingOpensOnceTheCollectionHasBeenPlayed) {
    Farm::SetCollection({1, 2}, {1});
    const Decoration& barn = table.decorations[1];
    // 60 gold covers the Barn's 50, so the refusal below can come only from the unplayed
    // collection.
    Attributes::AddGold(60);
    EXPECT_EQ(Farm::CanBuy(barn), Farm::Offer::AfterCollection);
    // Between them these two calls name 1 and 2 first and 1 second, which are the ids in the two
    // lists given to SetCollection.
    Farm::Tried(1, 5);
    Farm::Tried(2, 1);
    Farm::Tried(13, 5);  // the defaults count for nothing
    EXPECT_TRUE(Farm::CollectionComplete());
    EXPECT_EQ(Farm::CanBuy(table.decorations[2]), Farm::Offer::NotForSale);
    // This leaves 40 gold against a price of 50, and the refused purchase must not take any of it.
    Attributes::AddGold(-20);
    EXPECT_EQ(Farm::CanBuy(barn), Farm::Offer::TooDear);
    EXPECT_FALSE(Farm::Buy(barn));
    EXPECT_EQ(Attributes::GetGold(), 40);
    // Now the gold equals the price exactly: 50 is enough and 0 remains. The Barn then shows
    // although the level is still 1.
    Attributes::AddGold(10);
    EXPECT_TRUE(Farm::Buy(barn));
    EXPECT_EQ(Attributes::GetGold(), 0);
    EXPECT_EQ(Farm::Shown(table).size(), 2u);
    EXPECT_EQ(Farm::CanBuy(barn), Farm::Offer::Owned);
}

}  // namespace
