// The made-up leaderboard around the player: who is better and worse, how ties are ranked, places, and
// when nothing is made up at all.

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <tuple>

#include "harness/TestCore.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Network.h"
#include "profile/Attributes.h"
#include "social/RandomDataFacebook.h"

using namespace tumbleton;

namespace {

// Checks the made-up leaderboard rows: the static sorting and numbering on hand-built lists, and
// whole lists from a generator running in a scene of its own. Profile comes before StartGenerator,
// because the first tick builds the rows from the profile. A test then reads the list and the
// player's row, or calls RandomData for another list, which takes its number of better rows from
// the medal on the player's row. Rows are random, so the checks are on ranges, counts and places
// rather than exact values.
std::shared_ptr<UserInfo> Row(int highScore, int level = 1, int medal = 0) {
    auto row = std::make_shared<UserInfo>();
    row->highScore = highScore;
    row->level = level;
    row->medal = medal;
    return row;
}

class LeaderboardDataTest : public ::testing::Test {
protected:
    // A menu scene holding only the generator, started (its first tick makes the rows).
    RandomDataFacebook& StartGenerator() {
        engine::Engine::Shutdown();  // each start is a new visit to the menu
        auto& scene = harness::TestCore::LoadScene("Leaderboard", [](engine::Scene& s) {
            s.CreateObject("Random").AddComponent<RandomDataFacebook>();
        });
        core.Step();
        // The component belongs to the scene just loaded, so a test takes a new reference from
        // each start instead of keeping one across the next Shutdown.
        return *scene.FindObjectOfType<RandomDataFacebook>();
    }
    void Profile(int level, int highScore) {
        Attributes::currentLevel = level;
        Attributes::highScore = highScore;
    }

    harness::TestCore core{{.seed = 5}};
};

TEST_F(LeaderboardDataTest, EqualScoresKeepTheOrderTheExchangeSortLeavesThem) {
    auto player = Row(100), a = Row(100), b = Row(150);
    UserRows rows{player, a, b};
    RandomDataFacebook::SetMedal(RandomDataFacebook::Sort(rows));
    // At the first place player ties with a and stays, then b's 150 beats it and the two swap,
    // giving b, a, player. A stable sort would give b, player, a.
    EXPECT_EQ(rows, (UserRows{b, a, player}));
    // The lists hold shared pointers, so a medal written through the sorted list is seen through
    // player.
    EXPECT_EQ(player->medal, 3);
    // Rows that all tie are never swapped: the order of building stands.
    auto c = Row(100);
    UserRows ties{player, a, c};
    RandomDataFacebook::SetMedal(RandomDataFacebook::Sort(ties));
    EXPECT_EQ(ties, (UserRows{player, a, c}));
    EXPECT_EQ(player->medal, 1);
}

TEST_F(LeaderboardDataTest, TheCountOfBetterRowsDecidesTheListsLengthAndThePlayersPlace) {
    Profile(20, 50000);
    RandomDataFacebook& random = StartGenerator();
    const struct {
        int better;
        size_t rows;
    } cases[] = {{3, 10}, {6, 10}, {9, 10}, {10, 11}, {0, 10}};
    for (const auto& c : cases) {
        // On the way in the medal is the count of better rows; on the way out it is the player's
        // place. The list is filled up to ten with worse rows, so 3 better leaves 6 worse and 9
        // leaves none, while 10 better makes eleven rows.
        random.meInfo = Row(50000, 20, c.better);
        const UserRows rows = random.RandomData();
        ASSERT_EQ(rows.size(), c.rows) << c.better << " better";
        int better = 0, worse = 0;
        for (size_t k = 0; k < rows.size(); ++k) {
            EXPECT_EQ(rows[k]->medal, static_cast<int>(k) + 1) << "places without gaps";
            if (rows[k] == random.meInfo) continue;
            // Told apart by score, since a better row may tie with the player. Worse rows go down
            // to half the player's figures, 25000 and level 10; better scores stay under double,
            // 100000.
            if (rows[k]->highScore >= 50000) {
                ++better;
                EXPECT_GE(rows[k]->level, 20);
                EXPECT_LT(rows[k]->level, 50);
                EXPECT_LT(rows[k]->highScore, 100000);
            } else {
                ++worse;
                EXPECT_GE(rows[k]->highScore, 25000);
                EXPECT_GE(rows[k]->level, 10);
                EXPECT_LT(rows[k]->level, 20);
            }
        }
        EXPECT_EQ(better, c.better);
        EXPECT_EQ(worse, static_cast<int>(c.rows) - 1 - c.better);
        EXPECT_EQ(rows[random.meInfo->medal - 1], random.meInfo) << "the player's row is numbered in place";
    }
}

TEST_F(LeaderboardDataTest, AStartMakesTenRankedRowsAroundThePlayerAndTheNextListCountsFromItsPlace) {
    Profile(7, 12345);
    RandomDataFacebook& random = StartGenerator();
    ASSERT_NE(random.GetMe(), nullptr);
    ASSERT_EQ(random.GetList().size(), 10u);
    // Copied now, because making another list numbers the player's row again.
    const int place = random.GetMe()->medal;
    EXPECT_EQ(random.GetMe()->level, 7);
    EXPECT_EQ(random.GetMe()->highScore, 12345);
    EXPECT_EQ(random.GetMe()->rank, 0);
    // 3 to 6 better rows at first, so the player ranks 4th to 7th unless a better row ties with it.
    EXPECT_GE(place, 1);
    EXPECT_LE(place, 7);

    // Reads the medal left by the first list, so a player placed 5th gets five better rows here,
    // not four.
    const UserRows next = random.RandomData();
    int better = 0;
    for (const auto& row : next)
        if (row != random.GetMe() && row->highScore >= 12345) ++better;
    EXPECT_EQ(better, place) << "a second list has as many better rows as the first put above the player";
}

TEST_F(LeaderboardDataTest, ANewPlayersWorseRowsAllTieWithIt) {
    // Worse rows start from half the player's figures, and half of 1 in whole numbers is 0, so
    // both cases leave 0 as the one possible level and score.
    for (const auto& [level, highScore, worseLevel] : {std::tuple{1, 0, 0}, std::tuple{1, 1, 0}}) {
        Profile(level, highScore);
        RandomDataFacebook& random = StartGenerator();
        const std::shared_ptr<UserInfo> me = random.GetMe();
        ASSERT_NE(me, nullptr);
        int worse = 0;
        for (const auto& row : random.GetList()) {
            // Level picks out the worse rows, because at a high score of 0 their score equals the
            // player's.
            if (row == me || row->level >= level) continue;
            ++worse;
            EXPECT_EQ(row->level, worseLevel);
            EXPECT_EQ(row->highScore, 0) << "high score " << highScore;
        }
        // With 3 to 6 better rows among the nine others, 3 to 6 are left below.
        EXPECT_GE(worse, 3);
    }
}

TEST_F(LeaderboardDataTest, BetterRowsOfAScoreNearTheTopNeverWrapRoundToNegative) {
    // Double this score does not fit an int. A sum that wrapped would be negative and fail the
    // lower bounds, and fifty draws give the random part many chances to show it.
    Profile(INT_MAX - 5, INT_MAX - 10);
    RandomDataFacebook& random = StartGenerator();
    for (int i = 0; i < 50; ++i) {
        const auto row = random.RandomUserInfoHigher();
        EXPECT_GE(row->highScore, INT_MAX - 10);
        EXPECT_GE(row->level, INT_MAX - 5);
    }
}

TEST_F(LeaderboardDataTest, RowsAreMadeUpUnlessTheNetworkIsThereAndThePlayerIsLoggedIn) {
    const struct {
        bool reachable;
        int logged;
        bool real;
    } cases[] = {{true, 0, false}, {false, 0, false}, {false, 1, false}, {true, 1, true}};
    for (const auto& c : cases) {
        // Both are set before the start, whose first tick makes the rows or leaves them out. Of
        // the four combinations, just reachable with logged in gives no list and no player row.
        engine::Network::SetReachable(c.reachable);
        Attributes::isLoggedFacebook = c.logged;
        RandomDataFacebook& random = StartGenerator();
        EXPECT_EQ(random.isConnection, c.real) << "reachable " << c.reachable << ", logged " << c.logged;
        EXPECT_EQ(random.GetList().size(), c.real ? 0u : 10u);
        EXPECT_EQ(random.GetMe() == nullptr, c.real);
        // A list asked for later keeps to the same rule as the one made at the start.
        EXPECT_TRUE(random.RandomData().empty() == c.real);
    }
}

}  // namespace
