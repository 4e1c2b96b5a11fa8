// The result screen of the real "GamePlay" scene: the round settled into the profile, the popups in
// their order with their figures, and the way out to the main menu through the OK buttons.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "art/ScreenArt.h"
#include "harness/BoardDriver.h"
#include "harness/GameHarness.h"
#include "menus/GamePlayControls.h"
#include "menus/Popup.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "profile/Attributes.h"
#include "profile/Avatar.h"
#include "profile/Strings.h"
#include "round/GameManager.h"
#include "round/LoadTime.h"
#include "round/ScoreCalculator.h"
#include "round/UIController.h"

using namespace tumbleton;

namespace {

bool Contains(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// The tests open a round, usually hand the figures straight to UIController::ShowResult instead of
// playing for them, and then read the popups and the stored profile.
class ResultScreenTest : public ::testing::Test {
protected:
    // Opens the round with this equipment; a bought avatar or item is in the purchased lists first.
    void OpenRound(int avatar = Strings::DEFAULT_AVATAR, int item = Strings::DEFAULT_ITEM) {
        // The defaults are equipped without being bought, so a round with default equipment leaves
        // the purchased lists as they were.
        if (avatar != Strings::DEFAULT_AVATAR) Attributes::PurchaseAvatar(avatar);
        if (item != Strings::DEFAULT_ITEM) Attributes::PurchaseItem(item);
        Attributes::ActiveAvatar(avatar);
        Attributes::ActiveItem(item);
        // The equipment has to be chosen before the scene boots, since the round is opened with
        // it.
        game.Boot("GamePlay");
        game.Step();
        ASSERT_NE(UIController::instance, nullptr);
    }

    // The popups showing now, by name.
    std::vector<std::string> Showing() const {
        std::vector<std::string> names;
        // The names are tried in this fixed order, so a list to compare with has to follow it too.
        // An empty result means that no popup is open.
        for (const char* name : {GamePlayControls::LEVEL_UP_POPUP, GamePlayControls::HIGH_SCORE_POPUP,
                                 GamePlayControls::RESULT_POPUP})
            if (game.scene().Find(name)) names.push_back(name);
        return names;
    }
    // The texts of a popup's slots, in slot order.
    std::vector<std::string> Slots(const char* name) const {
        std::vector<std::string> texts;
        // Hidden popups are found as well, so the slots can be read whether or not the popup is
        // open. The name has to exist in the scene, because the result is used unchecked.
        const auto* object = game.scene().FindIncludingInactive(name);
        for (const auto& label : object->GetComponent<Popup>()->texts) texts.push_back(label->text());
        return texts;
    }
    // The reference points into the scene's own image, so it must not be kept past a scene change.
    // at(0) throws if the popup has no picture.
    const engine::Sprite& Picture(const char* name) const {
        return game.scene().FindIncludingInactive(name)->GetComponent<Popup>()->images.at(0)->sprite;
    }

    harness::GameHarness game{{.seed = 5, .hour = 10}};
};

// One row of the settling table: highScoreBefore is put into the profile, score and exp go to
// ShowResult, and the remaining fields are what must come out.
struct Settling {
    const char* what;
    int highScoreBefore;
    int score;
    int exp;
    std::vector<std::string> first;  // the popups shown by ShowResult
    int level;                       // the level after the round (from 1)
    int expLeft;
    int gems;           // gems won
    // Set in just those rows where first is the level-up popup; the test uses it to tell whether a
    // level was gained.
    const char* after;  // the popup the level-up popup's OK opens, or nullptr

    // GoogleTest finds this by its name and prints the sentence in a failure instead of the raw
    // bytes.
    friend void PrintTo(const Settling& c, std::ostream* out) { *out << c.what; }
};

// Level 1 needs 500 experience, level 2 needs 501.
const Settling Settlings[] = {
    {"a score equal to the best is a new high score",
     4000,
     4000,
     10,
     {GamePlayControls::HIGH_SCORE_POPUP},
     1,
     10,
     0,
     nullptr},
    {"a lower score shows the ordinary result",
     4001,
     4000,
     10,
     {GamePlayControls::RESULT_POPUP},
     1,
     10,
     0,
     nullptr},
    {"exactly the requirement raises the level and leaves nothing",
     9000,
     4000,
     500,
     {GamePlayControls::LEVEL_UP_POPUP},
     2,
     0,
     1,
     GamePlayControls::RESULT_POPUP},
    {"two requirements raise the level twice",
     0,
     4000,
     1001,
     {GamePlayControls::LEVEL_UP_POPUP},
     3,
     0,
     2,
     GamePlayControls::HIGH_SCORE_POPUP},
    {"1200 raises the level twice and keeps what is left over",
     0,
     4000,
     1200,
     {GamePlayControls::LEVEL_UP_POPUP},
     3,
     199,
     2,
     GamePlayControls::HIGH_SCORE_POPUP},
    {"one short of the requirement stays",
     0,
     4000,
     499,
     {GamePlayControls::HIGH_SCORE_POPUP},
     1,
     499,
     0,
     nullptr},
};

// The fixture already derives from ::testing::Test, so only the parameter interface is mixed in;
// TestWithParam would bring in a second Test base.
class ResultSettlingTest : public ResultScreenTest, public ::testing::WithParamInterface<Settling> {};

TEST_P(ResultSettlingTest, TheRoundIsSettledAndThePopupsFollowInOrder) {
    const Settling& c = GetParam();
    // Stored before the round opens, as the best score of earlier rounds would be.
    Attributes::SetHighScore(c.highScoreBefore);
    // Remembered so that the checks below test what the round added, whatever the profile started
    // with.
    const int gemsBefore = Attributes::GetGem();
    const int goldBefore = Attributes::GetGold();
    OpenRound();

    UIController::instance->ShowResult(c.score, 70, c.exp);
    EXPECT_EQ(Showing(), c.first);
    EXPECT_EQ(game.scene().Find(GamePlayControls::HUD), nullptr);
    // With 1200 experience, 500 raise level 1 to 2 and 501 raise level 2 to 3; 1200 - 1001 = 199
    // stay as experience within level 3, and each level gained brings one gem.
    EXPECT_EQ(Attributes::GetCurrentLevel(), c.level);
    EXPECT_EQ(Attributes::GetCurrentExp(), c.expLeft);
    EXPECT_EQ(Attributes::GetGem(), gemsBefore + c.gems);
    EXPECT_EQ(Attributes::GetGold(), goldBefore + 70);
    // A score equal to the best leaves the number at 4000, although it does count as a new high
    // score for the choice of popup.
    EXPECT_EQ(Attributes::GetHighScore(), std::max(c.highScoreBefore, c.score));

    if (c.after) {
        // The level-up popup has two slots, the new level and the gems won: "3" and "2" for 1200
        // experience.
        EXPECT_EQ(Slots(GamePlayControls::LEVEL_UP_POPUP),
                  (std::vector<std::string>{std::to_string(c.level), std::to_string(c.gems)}));
        // The second popup waits for this OK; until then the level-up popup is the only one
        // showing.
        ASSERT_TRUE(game.TapControl(GamePlayControls::LEVEL_UP_OK));
        EXPECT_EQ(Showing(), std::vector<std::string>{c.after});
    }
    // The final popup's bar: the experience within the new level, of what it needs.
    const std::string final = c.after ? std::string(c.after) : c.first.front();
    // Taken for the level after the round, since the bar starts afresh with each level.
    const int needed = Attributes::TotalExpToLevelUp(c.level);
    const std::vector<std::string> slots = Slots(final.c_str());
    // A fatal check, because the fixed slot numbers below would otherwise read past the end.
    ASSERT_EQ(slots.size(), 9u);
    EXPECT_EQ(slots[7], "Lv " + std::to_string(c.level));
    // A round that stays on level 1 with 10 experience reads "10 / 500".
    EXPECT_EQ(slots[8], std::to_string(c.expLeft) + " / " + std::to_string(needed));
    const auto* bar = game.scene().FindIncludingInactive(final)->FindDeep(GamePlayControls::LEVEL_BAR);
    ASSERT_NE(bar, nullptr);
    // The cast keeps this from being an integer division, which would make 499 / 500 come out as
    // 0.
    EXPECT_FLOAT_EQ(bar->GetComponent<engine::Image>()->fillAmount, static_cast<float>(c.expLeft) / needed);
}

INSTANTIATE_TEST_SUITE_P(Cases, ResultSettlingTest, ::testing::ValuesIn(Settlings),
                         [](const ::testing::TestParamInfo<Settling>& param) {
                             // Test names may hold only letters, digits and underscores, so the
                             // sentence in what cannot serve and the index does.
                             return "Case" + std::to_string(param.index);
                         });

// One row of the breakdown table: the avatar and score that go in, and the three texts expected on
// the result popup.
struct Breakdown {
    int avatar;
    int score;
    const char* bonus;  // the bonus slot; empty: the bonus row is hidden
    const char* goldNote;
    const char* expNote;
    friend void PrintTo(const Breakdown& c, std::ostream* out) { *out << "avatar " << c.avatar; }
};

// Only the bonuses that applied are shown, with what they added.
const Breakdown Breakdowns[] = {
    {13, 123456, "", "1 per 10000 points", "1 per 1000 points"},
    {7, 123456, "+30%Gold", "1 per 10000 points, +3 Bear bonus", "1 per 1000 points"},
    {8, 123456, "+50%Gold", "1 per 10000 points, +6 Panda bonus", "1 per 1000 points"},
    {4, 123456, "+20%exp", "1 per 10000 points", "1 per 1000 points, +24 Sheep bonus"},
    {10, 612345, "Start 500000", "1 per 10000 points above the start", "1 per 1000 points above the start"},
    {9, 123456, "+3 animals", "1 per 10000 points", "1 per 1000 points"},
    {12, 123456, "-2 kinds", "1 per 10000 points", "1 per 1000 points"},
    {1, 123456, "+5s", "1 per 10000 points", "1 per 1000 points"},
    // Short of one gold: how far the first one was.
    {13, 120, "", "9880 more points for 1 gold", "1 per 1000 points"},
    {10, 509999, "Start 500000", "1 more point for 1 gold", "1 per 1000 points above the start"},
};

class ResultBreakdownTest : public ResultScreenTest, public ::testing::WithParamInterface<Breakdown> {};

TEST_P(ResultBreakdownTest, TheResultShowsHowTheRewardsWereReached) {
    const Breakdown& c = GetParam();
    // No score in the table reaches this best, so the ordinary result popup is the one to expect
    // in every row.
    Attributes::SetHighScore(std::numeric_limits<int32_t>::max());
    OpenRound(c.avatar);
    ASSERT_TRUE(game.StepUntilState(GameState::PLAYING, 600));  // the avatar's power is in force
    // The popup's totals are compared with the manager's own calculation; the table fixes only the
    // wording of the notes and the bonuses named in them.
    const int gold = GameManager::instance->CalGold(c.score);
    const int exp = GameManager::instance->CalExp(c.score);
    UIController::instance->ShowResult(c.score, gold, exp);
    ASSERT_EQ(Showing(), std::vector<std::string>{GamePlayControls::RESULT_POPUP});
    const std::vector<std::string> slots = Slots(GamePlayControls::RESULT_POPUP);
    ASSERT_EQ(slots.size(), 9u);
    EXPECT_EQ(slots[2], std::to_string(gold));
    EXPECT_EQ(slots[3], std::to_string(exp));
    EXPECT_EQ(slots[4], c.bonus);
    // At 1 per 10000, 123456 points make 12 gold; 30% of that is 3.6 and is noted as +3. 120
    // points are 9880 short of a first gold, and 509999 points from a start of 500000 count as
    // 9999, one short.
    EXPECT_EQ(slots[5], c.goldNote);
    // 123456 points make 123 experience; 20% of that is 24.6 and is noted as +24.
    EXPECT_EQ(slots[6], c.expNote);
    const auto* row = game.scene()
                          .FindIncludingInactive(GamePlayControls::RESULT_POPUP)
                          ->FindDeep(GamePlayControls::AVATAR_BONUS);
    ASSERT_NE(row, nullptr);
    // The row has to exist even when it is hidden. The std::string makes this a comparison of
    // text, where two bare char pointers would be compared by address.
    EXPECT_EQ(row->activeSelf(), std::string(c.bonus) != "") << "a bonus of nothing is not shown";
    EXPECT_EQ(Picture(GamePlayControls::RESULT_POPUP),
              ScreenArt::PictureSprite(GameManager::instance->selectedAvatar->sprite));
    // Pictures are written only when this variable names a folder; otherwise the step is skipped
    // and the checks above stand alone.
    if (const char* folder = std::getenv("TUMBLETON_PICTURES")) {
        EXPECT_TRUE(
            game.Screenshot(std::string(folder) + "/result-avatar-" + std::to_string(c.avatar) + ".png"));
    }
}

INSTANTIATE_TEST_SUITE_P(Avatars, ResultBreakdownTest, ::testing::ValuesIn(Breakdowns),
                         [](const ::testing::TestParamInfo<Breakdown>& param) {
                             // The score is part of the name because avatars 13 and 10 each have
                             // two rows, and test names must be unique.
                             return "Avatar" + std::to_string(param.param.avatar) + "Scoring" +
                                    std::to_string(param.param.score);
                         });

TEST_F(ResultScreenTest, ARoundOfNoGoldStillShowsTheResultWithZeroGold) {
    OpenRound();
    // One point under the 10000 that the first gold takes.
    const int gold = GameManager::instance->CalGold(9999);
    ASSERT_EQ(gold, 0);
    UIController::instance->ShowResult(9999, gold, 9);
    // A round that pays nothing can still be a new best, and 9 experience are too few for a
    // level-up popup to come first.
    ASSERT_EQ(Showing(), std::vector<std::string>{GamePlayControls::HIGH_SCORE_POPUP});
    EXPECT_EQ(Slots(GamePlayControls::HIGH_SCORE_POPUP)[2], "0");
    EXPECT_EQ(Slots(GamePlayControls::HIGH_SCORE_POPUP)[5], "1 more point for 1 gold");
    // What the gold is for, on the popup itself.
    const auto* line =
        game.scene().Find(GamePlayControls::HIGH_SCORE_POPUP)->FindDeep(GamePlayControls::GOLD_IS_FOR);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetComponent<engine::Label>()->text(), "Gold buys avatars in the Shop");
}

TEST_F(ResultScreenTest, PlayAgainGoesThroughTheLoadingScreenIntoANewRound) {
    OpenRound();
    UIController::instance->ShowResult(4000, 3, 10);
    // Read after ShowResult, so the 3 gold are already in it; the same figure after the new round
    // starts shows that the way back pays nothing more.
    const int gold = Attributes::GetGold();
    ASSERT_TRUE(game.TapControl(GamePlayControls::PLAY_AGAIN));
    // The popups close with the tap itself, before the loading screen is reached.
    EXPECT_TRUE(Showing().empty());
    ASSERT_TRUE(game.StepUntilScene("Loading", 60));
    ASSERT_TRUE(game.StepUntilScene("GamePlay", 60 * 20));
    // The scene has been loaded anew, so the manager is looked up again rather than kept from the
    // first round.
    ASSERT_NE(GameManager::instance, nullptr);
    EXPECT_EQ(GameManager::instance->gameState, GameState::STARTGAMEPLAY);
    EXPECT_NE(game.scene().Find(GamePlayControls::HUD), nullptr);
    EXPECT_TRUE(game.StepUntilState(GameState::PLAYING, 600)) << "a new round counts down and starts";
    EXPECT_EQ(Attributes::GetGold(), gold) << "the round was paid once";
}

TEST_F(ResultScreenTest, ARoundAtTheTopOfTheScoreRangePaysItsRewardsAndSavesAnIntegerHighScore) {
    // The highest score an int32_t can hold, 2147483647.
    constexpr int Top = std::numeric_limits<int32_t>::max();
    OpenRound();
    harness::BoardDriver board{game};
    ASSERT_TRUE(game.StepUntilState(GameState::PLAYING, 600));
    // The last string is row 0, so the three W at its left are the cells dragged below.
    board.Lay({"TCTCTCT", "CTCTCTC", "TCTCTCT", "CTCTCTC", "TCTCTCT", "CTCTCTC", "WWWCTCT"});
    // Only 10 points of room are left, so the clear has to run into the top of the range and stop
    // there instead of wrapping to a negative score.
    ScoreCalculator::instance->SetScore(Top - 10);
    board.DragCells({{0, 0}, {0, 1}, {0, 2}});
    // One second left: the next tick ends the round, which then settles by itself without a direct
    // call of ShowResult.
    LoadTime::instance->timeOver = 1;
    ASSERT_TRUE(game.StepUntilState(GameState::RESULT, 60 * 20));
    EXPECT_EQ(ScoreCalculator::instance->GetScore(), Top);
    EXPECT_EQ(GameManager::instance->currentScore, Top);
    // 2147483647 / 10000 is 214748 in whole numbers. The profile starts without gold, so this is
    // the entire balance.
    EXPECT_EQ(Attributes::GetGold(), Top / 10000);
    EXPECT_GT(Attributes::GetCurrentLevel(), 1) << "2147483 experience raise many levels";

    // From here on the values come from the stored files and not from memory.
    game.SimulateRestart();
    EXPECT_EQ(Attributes::GetHighScore(), Top);
    std::ifstream file(game.dataDir() / "game_data.xml");
    // The parentheses around the first iterator keep the line from being read as the declaration
    // of a function.
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The class after the digits demands that the number ends there, so a fraction, an exponent or
    // a longer number does not match; neither does a value in quotes.
    EXPECT_TRUE(std::regex_search(text, std::regex(R"("current_high_score_intdata"\s*:\s*2147483647[,}\s])")))
        << text;
}

TEST_F(ResultScreenTest, ABoughtAvatarAndItemAreUsedUpAndTheDefaultsStay) {
    // Avatar 2 and item 3 are not the defaults, so OpenRound buys both before equipping them.
    OpenRound(2, 3);
    UIController::instance->ShowResult(100, 0, 0);
    EXPECT_EQ(static_cast<int>(Attributes::selectedAvatar), 13);
    EXPECT_EQ(static_cast<int>(Attributes::selectedItem), 5);
    // Falling back to the default is not enough: the used avatar and item must also leave the
    // purchased lists.
    EXPECT_FALSE(Contains(Attributes::GetPurchasedAvatarsId(), 2));
    EXPECT_FALSE(Contains(Attributes::GetPurchasedItemsId(), 3));

    // With the defaults equipped nothing is taken away, bought things left at home included.
    game.SimulateRestart();
    // Bought but not equipped, since OpenRound below activates the defaults.
    Attributes::PurchaseAvatar(7);
    Attributes::PurchaseItem(1);
    // These are copies taken before the round, so comparing them afterwards shows any change to
    // the lists.
    const auto avatars = Attributes::GetPurchasedAvatarsId();
    const auto items = Attributes::GetPurchasedItemsId();
    OpenRound();
    UIController::instance->ShowResult(100, 0, 0);
    EXPECT_EQ(static_cast<int>(Attributes::selectedAvatar), 13);
    EXPECT_EQ(static_cast<int>(Attributes::selectedItem), 5);
    EXPECT_EQ(Attributes::GetPurchasedAvatarsId(), avatars);
    EXPECT_EQ(Attributes::GetPurchasedItemsId(), items);
}

TEST_F(ResultScreenTest, TheRewardsAreStoredBeforeThePlayerClosesAndOKGoesToTheMenu) {
    OpenRound(5);
    // 700 experience take level 1 to 2 for 500 and leave 200, with one gem for the level.
    UIController::instance->ShowResult(6000, 40, 700);
    ASSERT_EQ(Showing(), std::vector<std::string>{GamePlayControls::LEVEL_UP_POPUP});

    // A fresh read of the store files, as after the game was killed at the popup.
    game.SimulateRestart();
    // No OK was pressed before the restart, so ShowResult itself must have saved all of this, down
    // to the used-up avatar.
    EXPECT_EQ(Attributes::GetHighScore(), 6000);
    EXPECT_EQ(Attributes::GetGold(), 40);
    EXPECT_EQ(Attributes::GetCurrentLevel(), 2);
    EXPECT_EQ(Attributes::GetCurrentExp(), 200);
    EXPECT_EQ(Attributes::GetGem(), 1);
    EXPECT_EQ(static_cast<int>(Attributes::selectedAvatar), 13);

    OpenRound();
    // 100 points are below the stored 6000 and bring no experience, so the ordinary result comes
    // up without a level-up popup.
    UIController::instance->ShowResult(100, 5, 0);
    ASSERT_EQ(Showing(), std::vector<std::string>{GamePlayControls::RESULT_POPUP});
    ASSERT_TRUE(game.TapControl(GamePlayControls::RESULT_OK));
    EXPECT_TRUE(Showing().empty());
    ASSERT_TRUE(game.StepUntilScene("MainMenu", 60 * 20));
    // 40 from the first round and 5 from the second.
    EXPECT_EQ(Attributes::GetGold(), 45);  // closing paid nothing more
    EXPECT_EQ(Attributes::GetCurrentExp(), 200);
}

}  // namespace
