// The player profile: fields, defaults, where each value is stored, levels, purchases and their use.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <ostream>

#include "ProfileTest.h"
#include "platform/core/Scene.h"
#include "platform/device/AtomicFile.h"
#include "platform/device/FileFaults.h"
#include "platform/device/SaveHealth.h"
#include "platform/device/SettingsStore.h"
#include "profile/Attributes.h"
#include "profile/Strings.h"
#include "profile/utils/DataManager.h"

using namespace tumbleton;

namespace {

using engine::SettingsStore;
using Tessel::Utils::DataManager;

// Exercises the static player profile through its fields and setters, then checks what reached the
// two stores behind it, the settings and the JSON save file. The profile lives in static state, so
// the tests depend on the fixture's fresh folder, and on Restart() to drop what is in memory and
// make the next read come from disk. To prove that a call writes or does not write, several tests
// delete the save file first and look whether it comes back. Settling a round is also interrupted
// at each of its file writes in turn.
constexpr const char* kDataFile = "game_data.xml";

DataManager& Data() {
    return DataManager::instance();
}

class AttributesTest : public ProfileTest {};

TEST_F(AttributesTest, AFreshInstallStartsFromTheDefaults) {
    EXPECT_EQ(Attributes::isPlayed, 0);
    EXPECT_EQ(Attributes::selectedAvatar, 13);
    EXPECT_EQ(Attributes::selectedItem, 5);
    EXPECT_EQ(Attributes::currentExp, 0);
    EXPECT_EQ(Attributes::currentLevel, 1);
    EXPECT_EQ(Attributes::GetGold(), 0);
    EXPECT_EQ(Attributes::GetGem(), 0);
    EXPECT_EQ(Attributes::GetHighScore(), 0);
    EXPECT_EQ(Attributes::backgroundMusic, Attributes::IS_ON);
    EXPECT_EQ(Attributes::effect, Attributes::IS_ON);  // a fresh install's clears sound
    EXPECT_EQ(Attributes::vibrate, Attributes::IS_ON);
    EXPECT_EQ(Attributes::notification, Attributes::IS_OFF);
    EXPECT_FALSE(Attributes::IsLogginFacebook());
    EXPECT_FALSE(Attributes::IsPlayed());
    EXPECT_TRUE(Attributes::GetPurchasedAvatarsId().empty());
    // Reading writes nothing.
    EXPECT_FALSE(folder->Exists(kDataFile));
    EXPECT_FALSE(folder->Exists("settings.txt"));
}

TEST_F(AttributesTest, TheFirstLoadInitDataWritesTheDefaultAvatar) {
    Attributes::LoadInitData();
    // The save is JSON in spite of its file name. The store adds a suffix for the type of the
    // value, so current_avatar becomes current_avatar_intdata.
    EXPECT_EQ(folder->Read(kDataFile), R"({"current_avatar_intdata":13})");
}

TEST_F(AttributesTest, TheFirstUseOfAnyFieldLoadsTheWholeProfile) {
    // These values go straight into the stores, past the profile, so the fields can show them only
    // after a load.
    SettingsStore::SetInt("secured_data_gold", 40);
    SettingsStore::SetInt("effect", 1);
    Data().AddInt("current_level", 7);
    Data().AddInt("current_avatar", 4);
    Restart();
    const int level = Attributes::currentLevel;  // a field read comes first
    EXPECT_EQ(level, 7);
    EXPECT_EQ(Attributes::GetGold(), 40);
    EXPECT_EQ(Attributes::effect, Attributes::IS_ON);
    EXPECT_EQ(Attributes::selectedAvatar, 4);  // only LoadInitData re-equips the default

    Restart();
    Attributes::selectedItem = 3;  // a field write comes first: the rest still loads
    EXPECT_EQ(Attributes::GetGold(), 40);
    auto copy = Attributes::currentLevel;
    Restart();
    EXPECT_EQ(copy, 7);  // a copy is a plain value, not a window on the store
}

// Each setter, the key it writes and the store it writes to.
TEST_F(AttributesTest, EverySetterWritesItsKeyThroughToItsStore) {
    struct Case {
        const char* what;
        std::function<void()> set;
        // Called after the restart, so it reads what reached the disk and not what the setter left
        // in memory.
        std::function<int()> stored;
        int expected;
    };
    // The fallback of -99 is a value that no case expects, so a key that was never written fails
    // the comparison. The same holds for the data store below.
    auto setting = [](const char* key) { return [key] { return SettingsStore::GetInt(key, -99); }; };
    auto data = [](const char* key) { return [key] { return DataManager::instance().GetInt(key, -99); }; };
    // The cases share one folder and their effects add up, which the field checks after the loop
    // rely on. SetLevelUp stores 2 because a fresh profile starts at level 1.
    const Case cases[] = {
        {"SetPlayed", [] { Attributes::SetPlayed(); }, setting("is_played"), 1},
        {"AddGold", [] { Attributes::AddGold(25); }, setting("secured_data_gold"), 25},
        {"AddGem", [] { Attributes::AddGem(-2); }, setting("secured_data_gem"), -2},
        {"ActiveAvatar", [] { Attributes::ActiveAvatar(6); }, data("current_avatar"), 6},
        {"ActiveItem", [] { Attributes::ActiveItem(3); }, data("current_item"), 3},
        {"SetCurrentExp", [] { Attributes::SetCurrentExp(321); }, data("current_exp"), 321},
        {"SetLevelUp", [] { Attributes::SetLevelUp(); }, data("current_level"), 2},
        {"SetHighScore", [] { Attributes::SetHighScore(25000); }, data("current_high_score"), 25000},
        {"SetBackgroundMusic", [] { Attributes::SetBackgroundMusic(0); }, setting("background_music"), 0},
        {"SetEffect", [] { Attributes::SetEffect(1); }, setting("effect"), 1},
        {"SetVibrate", [] { Attributes::SetVibrate(0); }, setting("vibrate"), 0},
        {"SetNotification", [] { Attributes::SetNotification(1); }, setting("notification"), 1},
    };
    for (const auto& c : cases) {
        c.set();
        Restart();  // what survives an app kill
        EXPECT_EQ(c.stored(), c.expected) << c.what;
    }
    // And the fields come back from those stores.
    EXPECT_TRUE(Attributes::IsPlayed());
    EXPECT_EQ(Attributes::GetGold(), 25);
    EXPECT_EQ(Attributes::GetGem(), -2);
    EXPECT_EQ(Attributes::selectedAvatar, 6);
    EXPECT_EQ(Attributes::selectedItem, 3);
    EXPECT_EQ(Attributes::GetCurrentExp(), 321);
    EXPECT_EQ(Attributes::GetCurrentLevel(), 2);
    EXPECT_EQ(Attributes::GetHighScore(), 25000);
    EXPECT_EQ(Attributes::backgroundMusic, 0);
    EXPECT_EQ(Attributes::effect, 1);
    EXPECT_EQ(Attributes::vibrate, 0);
    EXPECT_EQ(Attributes::notification, 1);
}

TEST_F(AttributesTest, TheLevelThresholdFollowsItsFormula) {
    // Each pair is a level and the experience needed to leave it.
    const std::pair<int, int> table[] = {{1, 500},       {2, 501},       {3, 506},   {4, 514},
                                         {5, 529},       {10, 816},      {20, 4565}, {50, 138404},
                                         {100, 2102108}, {214, 42933351}};
    for (auto [level, exp] : table) {
        // Setting the field is enough, because TotalExpToLevelUp() without an argument takes the
        // current level.
        Attributes::currentLevel = level;
        EXPECT_EQ(Attributes::TotalExpToLevelUp(), exp) << "level " << level;
    }
    // Past level 214 the product leaves 32 bits: the formula still holds, and where its value no longer
    // fits an int the threshold stays at the top instead of wrapping.
    Attributes::currentLevel = 215;
    EXPECT_EQ(Attributes::TotalExpToLevelUp(), 43736763);
    Attributes::currentLevel = 1000;
    EXPECT_EQ(Attributes::TotalExpToLevelUp(), std::numeric_limits<int>::max());
    // A hand-edited level far out, either way, is no overflow either.
    EXPECT_EQ(Attributes::TotalExpToLevelUp(std::numeric_limits<int>::max()),
              std::numeric_limits<int>::max());
    // Even a negative level gives the highest threshold, never a small or negative one that any
    // experience would reach.
    EXPECT_EQ(Attributes::TotalExpToLevelUp(std::numeric_limits<int>::min()),
              std::numeric_limits<int>::max());
    EXPECT_EQ(Attributes::TotalExpToLevelUp(20), 4565);  // any level, whatever the current one
    Attributes::currentLevel = 1;
    // The threshold itself is enough: at level 1, 500 gains a level and 499 does not.
    EXPECT_TRUE(Attributes::CheckLevelUp(500));
    EXPECT_FALSE(Attributes::CheckLevelUp(499));
}

TEST_F(AttributesTest, ARoundOf1200ExperienceAtLevel1GainsTwoLevels) {
    // The arguments are score, gold and experience. Level 1 takes 500 of the 1200 and leaves 700,
    // level 2 takes 501 and leaves 199, and level 3 would need 506. That makes two levels, 199
    // experience left over and one gem for each level gained.
    const auto settled = Attributes::SettleRound(12000, 1, 1200);
    EXPECT_EQ(settled.levelsGained, 2);
    Restart();
    EXPECT_EQ(Attributes::GetCurrentLevel(), 3);
    EXPECT_EQ(Attributes::GetCurrentExp(), 199);
    EXPECT_EQ(Attributes::GetGem(), 2);
    EXPECT_EQ(Attributes::GetGold(), 1);
}

TEST_F(AttributesTest, TwoPurchasesAndOneRoundLeaveExactlyThisFile) {
    Attributes::LoadInitData();  // the first profile component after installing
    Attributes::PurchaseAvatar(3);
    Attributes::PurchaseAvatar(7);
    // One round of 25000 points with the default avatar and item.
    const auto settled = Attributes::SettleRound(25000, 2, 25);
    EXPECT_TRUE(settled.isHighScore);
    EXPECT_EQ(settled.levelsGained, 0);
    EXPECT_EQ(folder->Read(kDataFile),
              R"({"current_avatar_intdata":13,"purchased_avatars_int_list":[3,7],)"
              R"("current_high_score_intdata":25000,"current_exp_intdata":25,"rounds_played_intdata":1})");
}

// A snapshot of the values that a round can touch, compared as a whole, so a state that is partly
// old and partly new equals neither snapshot. The two purchase lists take part in the comparison
// but are not printed.
struct Profile {
    int level, exp, gold, gems, highScore, avatar, item;
    std::vector<int> avatars, items;
    bool operator==(const Profile&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Profile& p) {
        return out << "level " << p.level << " exp " << p.exp << " gold " << p.gold << " gems " << p.gems
                   << " high " << p.highScore << " avatar " << p.avatar << " item " << p.item;
    }
};

// The values are matched to the members by position. Most are plain ints, so a changed order here
// or in the struct would still compile and mix them up.
Profile Now() {
    return {Attributes::GetCurrentLevel(),
            Attributes::GetCurrentExp(),
            Attributes::GetGold(),
            Attributes::GetGem(),
            Attributes::GetHighScore(),
            Attributes::selectedAvatar,
            Attributes::selectedItem,
            Attributes::GetPurchasedAvatarsId(),
            Attributes::GetPurchasedItemsId()};
}

// A type of its own, so the catch below takes the simulated kill and lets any other exception fail
// the test.
struct SimulatedKill {};

// Before a round: gold, and an avatar and an item bought and equipped for the round to use up.
void prepare() {
    Attributes::AddGold(100);
    Attributes::PurchaseAvatar(4);
    Attributes::PurchaseItem(2);
    Attributes::ActiveAvatar(4);
    Attributes::ActiveItem(2);
}

// Level 29 needs 34,339 more experience; a round of 40 levels' worth touches every kind of value.
TEST_F(AttributesTest, ARoundIsSettledInOneWritePerFileAndAKillAtAnyWriteLeavesOldOrNew) {
    prepare();
    const Profile before = Now();
    Attributes::SettleRound(90000, 9, 2'000'000);
    const Profile after = Now();
    ASSERT_GT(after.level, 30);

    for (int killAt = 1;; ++killAt) {
        folder.reset();
        folder.emplace();
        Restart();
        prepare();
        int renames = 0;
        engine::AtomicFile::SetBeforeRenameHookForTests([&](const std::filesystem::path&) {
            if (++renames == killAt) throw SimulatedKill();
        });
        bool killed = false;
        try {
            Attributes::SettleRound(90000, 9, 2'000'000);
        } catch (const SimulatedKill&) {
            killed = true;
        }
        engine::AtomicFile::SetBeforeRenameHookForTests({});
        Restart();
        if (!killed) {
            // The journal, the save and the settings: three writes in all, however many levels.
            EXPECT_EQ(renames, 3);
            EXPECT_EQ(Now(), after);
            break;
        }
        const Profile seen = Now();
        EXPECT_TRUE(seen == before || seen == after) << "kill at write " << killAt << ": " << seen;
    }
}

// A write that fails at any rename of the round's result (a read-only remount, a full disk) never leaves
// half a round: the run is told, and the next start finds the whole profile before or after the round.
TEST_F(AttributesTest, ARoundWhoseWritesFailIsKeptWholeOrNotAtAll) {
    prepare();
    const Profile before = Now();
    Attributes::SettleRound(90000, 9, 2'000'000);
    const Profile after = Now();
    for (int failAt = 1; failAt <= 3; ++failAt) {
        folder.reset();
        folder.emplace();
        Restart();
        prepare();
        engine::FileFaults::Inject(engine::FileFaults::Call::Rename, EROFS, failAt);
        Attributes::SettleRound(90000, 9, 2'000'000);
        engine::FileFaults::Clear();
        EXPECT_TRUE(engine::SaveHealth::Problem()) << "rename " << failAt << " failed unsaid";
        Restart();
        const Profile seen = Now();
        EXPECT_TRUE(seen == before || seen == after) << "rename " << failAt << " failed: " << seen;
    }
}

// The profile is one unit: when the settings cannot be read, the save is not written either (else the
// round's level would be kept and its gold lost), and the other way round.
TEST_F(AttributesTest, WhenEitherStoreCannotBeReadNeitherIsWrittenAllRun) {
    for (const char* unreadable : {"settings.txt", kDataFile}) {
        folder.reset();
        folder.emplace();
        Restart();
        Attributes::AddGold(100);
        Attributes::SetLevelUp();
        const std::string data = folder->Read(kDataFile), settings = folder->Read("settings.txt");
        Restart();
        engine::FileFaults::Inject(engine::FileFaults::Call::Read, EACCES, 1, true, folder->File(unreadable));
        Attributes::SettleRound(90000, 9, 2'000'000);
        Attributes::SetBackgroundMusic(0);
        engine::FileFaults::Clear();
        EXPECT_EQ(folder->Read(kDataFile), data) << unreadable << " could not be read";
        EXPECT_EQ(folder->Read("settings.txt"), settings) << unreadable << " could not be read";
        EXPECT_TRUE(engine::SaveHealth::Problem());
    }
}

TEST_F(AttributesTest, TheHighScoreOnlyRisesAndAnEqualScoreCounts) {
    EXPECT_TRUE(Attributes::SetHighScore(25000));
    EXPECT_TRUE(Attributes::SetHighScore(25000));
    // The score of 25000 is still in memory, so the next call compares against it, and any write
    // would bring the file back.
    std::filesystem::remove(folder->File(kDataFile));
    EXPECT_FALSE(Attributes::SetHighScore(24999));
    EXPECT_FALSE(folder->Exists(kDataFile));  // nothing written
    EXPECT_EQ(Attributes::GetHighScore(), 25000);
}

TEST_F(AttributesTest, BalancesMayGoNegativeButNeverWrap) {
    Attributes::AddGold(10);
    Attributes::AddGold(-25);
    EXPECT_EQ(Attributes::GetGold(), -15);
    Attributes::AddGem(std::numeric_limits<int>::max());
    // The balance stays at the largest int. Plain addition would overflow here.
    Attributes::AddGem(5);
    EXPECT_EQ(Attributes::GetGem(), std::numeric_limits<int>::max());
}

TEST_F(AttributesTest, PurchasesAreListedOnceInPurchaseOrder) {
    Attributes::PurchaseAvatar(4);
    Attributes::PurchaseAvatar(2);
    // Buying avatar 4 again neither adds a second entry nor moves the first, so the list stays 4,
    // 2.
    Attributes::PurchaseAvatar(4);
    Attributes::PurchaseItem(3);
    Restart();
    EXPECT_EQ(Attributes::GetPurchasedAvatarsId(), (std::vector<int>{4, 2}));
    EXPECT_EQ(Attributes::GetPurchasedItemsId(), (std::vector<int>{3}));
}

TEST_F(AttributesTest, ARoundUsesUpABoughtAvatarAndItem) {
    Attributes::PurchaseAvatar(4);
    Attributes::PurchaseItem(2);
    Attributes::ActiveAvatar(4);
    Attributes::ActiveItem(2);
    // Cleared so that the message checked below can only come from the deletion.
    engine::Log::Clear();

    Attributes::DeleteAvatar(4);
    Attributes::DeleteItem(2);
    EXPECT_TRUE(engine::Log::Contains("Delete avatar: 4"));
    Restart();
    // Using up what is equipped also puts the default back in its place, so the profile never
    // points at something no longer owned.
    EXPECT_EQ(Attributes::selectedAvatar, 13);
    EXPECT_EQ(Attributes::selectedItem, 5);
    EXPECT_TRUE(Attributes::GetPurchasedAvatarsId().empty());
    EXPECT_TRUE(Attributes::GetPurchasedItemsId().empty());

    // Deleting again still rewrites the list and re-equips the default.
    Attributes::ActiveAvatar(4);
    // With the file gone, the empty list found below must have been written by this second
    // deletion.
    std::filesystem::remove(folder->File(kDataFile));
    Attributes::DeleteAvatar(4);
    EXPECT_EQ(Attributes::selectedAvatar, 13);
    EXPECT_NE(folder->Read(kDataFile).find(R"("purchased_avatars_int_list":[])"), std::string::npos);
}

TEST_F(AttributesTest, TheDefaultsAreNeverUsedUp) {
    Attributes::ActiveItem(5);
    // ActiveItem has just written the file, so it is removed to let a write by the two deletions
    // show.
    std::filesystem::remove(folder->File(kDataFile));
    engine::Log::Clear();
    Attributes::DeleteAvatar(13);
    Attributes::DeleteItem(5);
    // The exact list matters: the avatar deletion is logged even though the default stays, while
    // the item deletion logs nothing.
    EXPECT_EQ(engine::Log::Lines(), (std::vector<std::string>{"Delete avatar: 13"}));
    EXPECT_FALSE(folder->Exists(kDataFile));
    EXPECT_EQ(Attributes::selectedAvatar, 13);
    EXPECT_EQ(Attributes::selectedItem, 5);
}

TEST_F(AttributesTest, ReloadingEquipsTheDefaultAvatarButKeepsTheItem) {
    Attributes::ActiveAvatar(4);
    Attributes::ActiveItem(2);
    Attributes::LoadInitData();  // leaving a paused round to the menu
    EXPECT_EQ(Attributes::selectedAvatar, 13);
    EXPECT_EQ(Attributes::selectedItem, 2);
    // The restart shows that the default avatar was written to the store and not just set in
    // memory.
    Restart();
    EXPECT_EQ(Attributes::selectedAvatar, 13);
    EXPECT_EQ(Attributes::selectedItem, 2);
}

TEST_F(AttributesTest, CreatingTheComponentReloadsTheProfile) {
    Attributes::ActiveAvatar(4);
    SettingsStore::SetInt("secured_data_gold", 70);  // changed behind the profile's back
    engine::Scene scene("MainMenu");
    // No tick is needed, because the profile has been reloaded by the time AddComponent returns.
    scene.CreateObject("Attributes").AddComponent<Attributes>();
    EXPECT_EQ(Attributes::selectedAvatar, 13);
    // 70 can only come from reading the settings again, since the profile itself was never told of
    // the change.
    EXPECT_EQ(Attributes::GetGold(), 70);
}

}  // namespace
