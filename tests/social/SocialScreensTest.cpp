// The social popup as the player meets it: the leaderboard of ten with the player's own row marked, the
// friends tab with the player alone, the chat card, built once a visit, and nothing made up when real
// social data is selected.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "daily/DailyDate.h"
#include "harness/GameHarness.h"
#include "harness/MenuDriver.h"
#include "menus/MainMenuControls.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Network.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "profile/Attributes.h"
#include "social/MenuRowEntry.h"
#include "social/RandomDataFacebook.h"
#include "social/Top.h"
#include "social/TopController.h"

using namespace tumbleton;

namespace {

// What one row shows.
struct Shown {
    // The labels' text exactly as shown, so a row without a place or score reads as an empty
    // string, not as a zero.
    std::string place, level, score;
    bool you = false;
    engine::Sprite badge, background, avatar;
};

// Copies what a row shows at this moment. The row must have all the children named here. The
// marker is read with activeSelf, the child's own flag, so the answer does not depend on whether
// the tab around it is showing.
Shown Read(engine::SceneObject& row) {
    auto text = [&row](const char* name) { return row.Find(name)->GetComponent<engine::Label>()->text(); };
    // The values fill Shown by position. The three texts share one type, so swapping two of them
    // would still compile and mislead every test.
    return {text(MainMenuControls::ROW_PLACE),
            text(MainMenuControls::LEVEL),
            text(MainMenuControls::ROW_SCORE),
            row.Find(MainMenuControls::ROW_YOU)->activeSelf(),
            row.Find(MainMenuControls::ROW_BADGE)->GetComponent<engine::Image>()->sprite,
            row.GetComponent<engine::Image>()->sprite,
            row.Find(MainMenuControls::ROW_AVATAR)->GetComponent<engine::Image>()->sprite};
}

class SocialScreensTest : public ::testing::Test {
protected:
    // The pointers are borrowed from the scene. Their order matters: the leaderboard tests compare
    // row k with entry k of the controller's list.
    std::vector<engine::SceneObject*> Rows(const char* list) const { return menu.Rows(list); }
    // The pictures the rows are drawn with.
    static const Top& Pictures(engine::SceneObject& row) { return *row.GetComponent<MenuRowEntry>()->top; }

    // The driver is built on the game, so the game must be declared first: members are constructed
    // in this order and destroyed in reverse.
    harness::GameHarness game{{.seed = 21, .hour = 10}};
    harness::MenuDriver menu{game};
};

TEST_F(SocialScreensTest, TheLeaderboardRanksTenWithThePlayersOwnRowMarkedAtItsPlace) {
    // The figures and the avatar are set before the menu opens, because the rows are built once in
    // a visit and keep what they were built with.
    Attributes::currentLevel = 12;
    Attributes::highScore = 250000;
    Attributes::ActiveAvatar(6);  // the fox
    menu.Open();
    const std::vector<engine::SceneObject*> rows = Rows(MainMenuControls::TOP_LIST);
    // The test must stop here on a wrong size, as front() and the indexing below need the rows to
    // exist.
    ASSERT_EQ(rows.size(), 10u);
    const TopController& top = *game.scene().FindObjectOfType<TopController>();
    // The first row's pictures serve as the measure for all ten. In both arrays index 0 is the
    // look of the player's row and index 1 that of the others.
    const Top& pictures = Pictures(*rows.front());
    int mine = 0;
    for (size_t k = 0; k < rows.size(); ++k) {
        const Shown s = Read(*rows[k]);
        const UserInfo& data = *top.list[k];
        EXPECT_EQ(s.level, std::to_string(data.level));
        EXPECT_EQ(s.score, std::to_string(data.highScore));
        // The player is recognised by being the same object, not by score or level, so a made-up
        // farmer with equal figures cannot be taken for the player.
        if (top.list[k] == top.me) {
            ++mine;
            EXPECT_EQ(s.place, "") << "the player's own row shows no place";
            EXPECT_TRUE(s.you);
            EXPECT_EQ(s.badge, pictures.medal[0]);
            EXPECT_EQ(s.background, pictures.backgroud[0]);
            EXPECT_EQ(s.avatar.glyph, "🦊") << "the equipped avatar";
            EXPECT_EQ(s.level, "12");
            EXPECT_EQ(s.score, "250000");
        } else {
            // The player's row still uses up its number. With the player at index 3 the places
            // read 1, 2, 3, nothing, 5.
            EXPECT_EQ(s.place, std::to_string(k + 1));
            EXPECT_FALSE(s.you);
            EXPECT_EQ(s.badge, pictures.medal[1]);
            EXPECT_EQ(s.background, pictures.backgroud[1]);
        }
    }
    // Without this count the loop would also pass for a list that lacks the player, since each row
    // would simply take the other branch.
    EXPECT_EQ(mine, 1);
    // The list opens on the player's row.
    engine::SceneObject& own = *rows[top.me->medal - 1];
    EXPECT_TRUE(menu.ScrollTo(own)) << "in view";
}

// The medal is used in two ways: set before the list is built, it is how many rows must be better;
// afterwards it is the player's own place, counted from 1.
TEST_F(SocialScreensTest, APlayerRowOfTenBetterBuildsElevenRows) {
    // Booted by hand instead of through menu.Open(), because the medal has to be changed before
    // the first step.
    game.Boot("MainMenu");
    // Between the generator's waking and the leaderboard's first showing: ten rows to be better.
    RandomDataFacebook::instance->meInfo->medal = 10;
    game.Step();
    menu.Tap(MainMenuControls::START_BUTTON);
    const std::vector<engine::SceneObject*> rows = Rows(MainMenuControls::TOP_LIST);
    // Ten better rows and the player's own make eleven, so the list is not cut at ten.
    ASSERT_EQ(rows.size(), 11u);
    const TopController& top = *game.scene().FindObjectOfType<TopController>();
    for (size_t k = 0; k < rows.size(); ++k)
        EXPECT_EQ(Read(*rows[k]).place, top.list[k] == top.me ? "" : std::to_string(k + 1));
    // Ten better rows fill indexes 0 to 9, the player sits at index 10, and that is place 11.
    EXPECT_EQ(top.me->medal, 11) << "the player, at its score, below ten better rows";
}

TEST_F(SocialScreensTest, TheFriendsTabShowsThePlayerAloneWithoutAScore) {
    Attributes::currentLevel = 4;
    // A real score is set on purpose: an empty score label then means it is left out, not that
    // there was nothing to show.
    Attributes::highScore = 9000;
    menu.Open();
    ASSERT_TRUE(menu.Tap(MainMenuControls::FRIENDS_TAB_BUTTON));
    EXPECT_TRUE(menu.Showing(MainMenuControls::FRIENDS_TAB));
    EXPECT_FALSE(menu.Showing(MainMenuControls::TOP_TAB));
    const std::vector<engine::SceneObject*> rows = Rows(MainMenuControls::FRIEND_LIST);
    ASSERT_EQ(rows.size(), 1u);
    const Shown s = Read(*rows.front());
    EXPECT_EQ(s.place, "");
    EXPECT_EQ(s.level, "4");
    EXPECT_EQ(s.score, "") << "the friends row of the player carries no score";
    EXPECT_TRUE(s.you);
    EXPECT_EQ(s.badge, Pictures(*rows.front()).medal[0]);
    EXPECT_EQ(s.background, Pictures(*rows.front()).backgroud[0]);
    // No avatar is equipped in this test, unlike the leaderboard's fox, so this is the picture a
    // player starts with.
    EXPECT_EQ(s.avatar.glyph, "🧑‍🌾");

    ASSERT_TRUE(menu.Tap(MainMenuControls::CHAT_TAB_BUTTON));
    EXPECT_TRUE(menu.Showing(MainMenuControls::DISCUSSION_TAB));
    EXPECT_FALSE(menu.Showing(MainMenuControls::FRIENDS_TAB));
}

TEST_F(SocialScreensTest, TheTabsAreBuiltOnceAVisitAndTheHomeReopensOnTheLeaderboard) {
    menu.Open();
    const std::vector<engine::SceneObject*> first = Rows(MainMenuControls::TOP_LIST);
    // The tabs are switched back and forth and left on the friends, so finding the leaderboard
    // after the shop proves a reset and not a leftover.
    ASSERT_TRUE(menu.Tap(MainMenuControls::FRIENDS_TAB_BUTTON));
    ASSERT_TRUE(menu.Tap(MainMenuControls::TOP_TAB_BUTTON));
    ASSERT_TRUE(menu.Tap(MainMenuControls::FRIENDS_TAB_BUTTON));
    ASSERT_TRUE(menu.Tap(MainMenuControls::SHOP_BUTTON));
    ASSERT_TRUE(menu.Tap(MainMenuControls::CLOSE_SHOP));
    EXPECT_TRUE(menu.Showing(MainMenuControls::TOP_TAB)) << "back home on the leaderboard";
    // The toggles are checked apart from the panels, as a button could stay lit while another tab
    // shows.
    EXPECT_TRUE(game.scene().Find(MainMenuControls::TOP_TAB_BUTTON)->GetComponent<engine::Toggle>()->isOn());
    EXPECT_FALSE(
        game.scene().Find(MainMenuControls::FRIENDS_TAB_BUTTON)->GetComponent<engine::Toggle>()->isOn());
    // The vectors hold pointers, so equality means the very same row objects; rebuilt rows with
    // equal text would fail.
    EXPECT_EQ(Rows(MainMenuControls::TOP_LIST), first) << "the same rows, not rebuilt";
    ASSERT_TRUE(menu.Tap(MainMenuControls::FRIENDS_TAB_BUTTON));
    // A tab that built its rows again at each opening would have piled up more than one by now.
    EXPECT_EQ(Rows(MainMenuControls::FRIEND_LIST).size(), 1u);
}

// The made-up farmers hold still: the same day and the same figures of the player's give the same rows
// and pictures on every visit; the next day, or a new best, gives others.
TEST_F(SocialScreensTest, TheMadeUpRowsHoldStillForTheDayAndThePlayersFiguresAndChangeWithThem) {
    // Score and avatar are joined into one string per row, so a change in either counts. The rows
    // are looked up anew at each call, since another visit may have built others.
    auto scores = [this] {
        std::vector<std::string> shown;
        for (engine::SceneObject* row : Rows(MainMenuControls::TOP_LIST))
            shown.push_back(Read(*row).score + " " + Read(*row).avatar.glyph);
        return shown;
    };
    DailyDate::Pin(*DailyDate::Parse("2027-01-02"));
    Attributes::highScore = 40000;
    menu.Open();
    const auto first = scores();
    ASSERT_EQ(first.size(), 10u);
    // Opening again starts a new visit, so the equality below is about rows made twice, not rows
    // kept.
    menu.Open();
    EXPECT_EQ(scores(), first) << "another visit the same day";
    Attributes::highScore = 52000;
    menu.Open();
    EXPECT_NE(scores(), first) << "a new best";
    // The old best is put back so that the date is the only difference from the first visit.
    Attributes::highScore = 40000;
    DailyDate::Pin(*DailyDate::Parse("2027-01-03"));
    menu.Open();
    EXPECT_NE(scores(), first) << "the next day";
    // The pinned date is set through static calls, not held by the fixture, so it is released
    // here.
    DailyDate::Unpin();
}

// The chat, not built yet, says so through the menu's coming-soon notice, whose close goes home.
TEST_F(SocialScreensTest, TheChatsStartButtonOpensTheComingSoonNotice) {
    menu.Open();
    ASSERT_TRUE(menu.Tap(MainMenuControls::CHAT_TAB_BUTTON));
    ASSERT_TRUE(menu.Tap(MainMenuControls::START_CHAT));
    EXPECT_TRUE(menu.Showing(MainMenuControls::COMING_SOON));
    ASSERT_TRUE(menu.Tap(MainMenuControls::CLOSE_COMING_SOON));
    EXPECT_FALSE(menu.Showing(MainMenuControls::COMING_SOON));
    EXPECT_TRUE(menu.Showing(MainMenuControls::SOCIAL_POPUP));
}

TEST_F(SocialScreensTest, RowsAreMadeUpOfflineAndNoneWhenRealDataIsSelected) {
    // Offline, the login flag makes no difference: ten rows either way. Reachable and logged in
    // together select real data, which gives no rows at all.
    const struct {
        bool reachable;
        int logged;
        size_t rows;
    } cases[] = {{false, 0, 10}, {false, 1, 10}, {true, 1, 0}};
    for (const auto& c : cases) {
        engine::Network::SetReachable(c.reachable);
        Attributes::isLoggedFacebook = c.logged;
        // Cleared for each case, so the count at the end covers this visit only.
        engine::Log::Clear();
        menu.Open();
        EXPECT_EQ(Rows(MainMenuControls::TOP_LIST).size(), c.rows)
            << "reachable " << c.reachable << ", logged " << c.logged;
        EXPECT_EQ(menu.Showing(MainMenuControls::NO_SCORES), c.rows == 0);
        ASSERT_TRUE(menu.Tap(MainMenuControls::FRIENDS_TAB_BUTTON));
        // With real data selected even the player's own row is absent from the friends.
        EXPECT_EQ(Rows(MainMenuControls::FRIEND_LIST).size(), c.rows == 0 ? 0u : 1u);
        // Counted only after both lists have been opened: two lines are expected by then with real
        // data, and none with made-up rows.
        EXPECT_EQ(engine::Log::Count("Co mang. Lay du lieu that"), c.rows == 0 ? 2 : 0);
    }
}

}  // namespace
