// The avatar and item catalogues and the bonus text.

#include <gtest/gtest.h>

#include "ProfileTest.h"
#include "profile/Avatars.h"
#include "profile/Bonus.h"
#include "profile/Items.h"
#include "profile/Strings.h"

using namespace tumbleton;

namespace {

// Checks how a bonus turns into its short text, how the avatar and item catalogues load and look
// up records, and what the shipped catalogue files contain. The loader tests write small JSON
// files into the fixture's folder and load them from there, while the last test reads the real
// assets. The two lookups differ on an unknown id: avatars give null, items give the first record.
Bonus MakeBonus(int exp, int gold, int time) {
    Bonus bonus;
    bonus.exp = exp;
    bonus.gold = gold;
    bonus.time = time;
    return bonus;
}

const std::filesystem::path kAssets = TUMBLETON_ASSET_DIR;

// Only a value above zero counts, so -5 exp and -3 gold are passed over and 7 seconds gives "+7s".
// With nothing positive the text is "+0%".
TEST(Bonus, TheFirstOfExpGoldAndTimeDecidesTheText) {
    struct Case {
        int exp, gold, time;
        const char* text;
    };
    const Case cases[] = {
        {20, 30, 5, "+20%exp"}, {0, 30, 5, "+30%Gold"}, {0, 0, 5, "+5s"},    {0, 0, 10, "+10s"},
        {0, 0, 0, "+0%"},       {-5, -3, 7, "+7s"},     {1, 0, 0, "+1%exp"}, {-1, -1, -1, "+0%"},
    };
    for (const auto& c : cases) EXPECT_EQ(MakeBonus(c.exp, c.gold, c.time).ToString(), c.text) << c.text;
}

class CatalogueFileTest : public ProfileTest {};

TEST_F(CatalogueFileTest, LooksUpTheFirstRecordWithAnId) {
    // Of the four entries only the bare 7 is dropped. The two records sharing id 4 both stay in
    // the list, which is why three remain.
    folder->Write("avatars.json", R"({"avatars":[{"id":4,"name":"first"},{"id":4,"name":"second"},
        {"id":13,"name":"Farmer","gold":-1,"bonus":{"time":5}}, 7]})");
    const Avatars avatars = Avatars::Load(folder->File("avatars.json"));
    ASSERT_EQ(avatars.avatars.size(), 3u);  // the entry that is not an object is skipped
    EXPECT_EQ(avatars.GetAvatarById(4)->name, "first");
    EXPECT_EQ(avatars.GetAvatarById(13)->gold, -1);
    EXPECT_EQ(avatars.GetAvatarById(13)->bonus.ToString(), "+5s");
    EXPECT_EQ(avatars.GetAvatarById(4)->description, "");  // not authored
    EXPECT_EQ(avatars.GetAvatarById(99), nullptr);
}

TEST_F(CatalogueFileTest, AnUnknownItemIdGivesTheFirstItem) {
    folder->Write("items.json",
                  R"({"items":[{"id":2,"name":"Bottle","gem":3},{"id":2,"name":"Again"},{"id":5}]})");
    const Items items = Items::Load(folder->File("items.json"));
    EXPECT_EQ(items.GetItemById(2)->name, "Bottle");
    EXPECT_EQ(items.GetItemById(5)->id, 5);
    // The fallback hides a wrong id, so a caller who needs to know must compare the returned id.
    EXPECT_EQ(items.GetItemById(42)->name, "Bottle");
}

TEST_F(CatalogueFileTest, ACatalogueThatCannotBeReadIsEmpty) {
    // An empty catalogue has no first item to fall back on, so even the item lookup can return
    // null.
    EXPECT_EQ(Items::Load(folder->File("missing.json")).GetItemById(1), nullptr);
    // Cut-off text, a missing key, an array at the top level and an object in place of the array
    // all end in the same empty catalogue and the same message.
    for (const char* text : {"{\"items\":[", "{\"other\":[]}", "[1,2]", "{\"items\":{}}"}) {
        folder->Write("items.json", text);
        // Clearing the log makes each case prove its own message rather than find the previous
        // one.
        engine::Log::Clear();
        EXPECT_EQ(Items::Load(folder->File("items.json")).GetItemById(1), nullptr) << text;
        EXPECT_TRUE(engine::Log::Contains("has no \"items\" array")) << text;
    }
}

TEST(ShippedCatalogues, HoldEveryIdTheGameUsesWithTheDefaultLast) {
    const Avatars avatars = Avatars::Load(kAssets / "avatars.json");
    ASSERT_EQ(avatars.avatars.size(), 13u);
    EXPECT_EQ(avatars.avatars.back().id, Strings::DEFAULT_AVATAR);
    // Thirteen records and thirteen ids found mean that each id occurs exactly once.
    for (int id = 1; id <= 13; ++id) {
        const Avatar* avatar = avatars.GetAvatarById(id);
        ASSERT_NE(avatar, nullptr) << id;
        EXPECT_FALSE(avatar->name.empty()) << id;
        EXPECT_FALSE(avatar->description.empty()) << id;
        EXPECT_EQ(avatar->description.find('\n'), std::string::npos) << id;  // one line in the shop
        EXPECT_FALSE(avatar->sprite.empty()) << id;
        // Only the default avatar may come without a price in gold or gems.
        EXPECT_TRUE(avatar->gold > 0 || avatar->gem > 0 || id == Strings::DEFAULT_AVATAR) << id;
    }
    // The bonus texts describe the powers tied to the ids.
    const std::pair<int, const char*> texts[] = {{1, "+5s"},      {2, "+10s"},     {3, "+15s"},
                                                 {4, "+20%exp"},  {5, "+40%exp"},  {6, "+60%exp"},
                                                 {7, "+30%Gold"}, {8, "+50%Gold"}, {13, "+0%"}};
    for (auto [id, text] : texts) EXPECT_EQ(avatars.GetAvatarById(id)->bonus.ToString(), text) << id;

    const Items items = Items::Load(kAssets / "items.json");
    ASSERT_EQ(items.items.size(), 5u);
    EXPECT_EQ(items.items.back().id, Strings::DEFAULT_ITEM);
    for (int id = 1; id <= 5; ++id) {
        // Comparing the id is what detects a missing item, since the lookup would quietly return
        // the first one. The size check above ensures there is a record to read.
        ASSERT_EQ(items.GetItemById(id)->id, id);
        EXPECT_FALSE(items.GetItemById(id)->name.empty()) << id;
        EXPECT_FALSE(items.GetItemById(id)->description.empty()) << id;
        EXPECT_FALSE(items.GetItemById(id)->sprite.empty()) << id;
    }
    // The default item, id 5, is left out of the price check; the others must cost 1 to 3 gems.
    for (int id = 1; id <= 4; ++id) {
        EXPECT_GE(items.GetItemById(id)->gem, 1) << id;
        EXPECT_LE(items.GetItemById(id)->gem, 3) << id;
    }
}

}  // namespace
