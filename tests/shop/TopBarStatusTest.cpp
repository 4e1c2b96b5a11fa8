// The menu's status bar: level, experience percentage and fill, gold and gems read from the profile
// every frame, and the pop of a figure that changed.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "harness/GameHarness.h"
#include "harness/MenuDriver.h"
#include "menus/MainMenuControls.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "profile/Attributes.h"
#include "shop/BalancePop.h"
#include "shop/TopBarStatus.h"

using namespace tumbleton;

namespace {

// Drives the menu through the harness and reads the status bar back from the labels and images in
// its scene. The progress cases set up the profile first and open the menu after, while the
// balance case changes gold with the menu already open and steps one frame to see it shown.
// Nothing of the bar is cached by the fixture: a path is looked up afresh for each reading. The
// shortening of figures is a static function and is checked without a scene.
class TopBarStatusTest : public ::testing::Test {
protected:
    engine::SceneObject& Bar() { return *game.scene().Find(MainMenuControls::TOP_BAR); }
    std::string Text(const char* path) { return Bar().Find(path)->GetComponent<engine::Label>()->text(); }

    harness::GameHarness game;
    // Must stay below game: members are constructed in order of declaration, and this one takes
    // game.
    harness::MenuDriver menu{game};
};

struct Progress {
    int level;
    int exp;
    const char* percent;
    float fill;

    // GoogleTest finds this by argument-dependent lookup and prints a failing case with it;
    // otherwise it would dump the struct's bytes.
    friend void PrintTo(const Progress& p, std::ostream* out) {
        *out << "level " << p.level << " exp " << p.exp;
    }
};

// Level 1 needs 500 experience, level 2 needs 501.
const Progress Progresses[] = {
    {1, 250, "50%", 0.5f},
    {2, 500, "99%", 500.f / 501.f},  // truncated, not rounded up to 100
    {1, 0, "0%", 0},
};

class TopBarProgressTest : public TopBarStatusTest, public ::testing::WithParamInterface<Progress> {};

TEST_P(TopBarProgressTest, ShowsTheLevelAndTheProgressTowardTheNext) {
    const Progress& p = GetParam();
    // One call for each level above the first, so level 2 takes one call and level 1 none.
    // Experience is set afterwards, so the case's value is the one the bar reads.
    for (int level = 1; level < p.level; ++level) Attributes::SetLevelUp();
    Attributes::SetCurrentExp(p.exp);
    menu.Open();
    EXPECT_EQ(Text("Level/Value"), std::to_string(p.level));
    EXPECT_EQ(Text("Experience/Percent"), p.percent);
    // The tolerance still tells 500/501, about 0.998, from a full bar.
    EXPECT_NEAR(Bar().Find("Experience/Fill")->GetComponent<engine::Image>()->fillAmount, p.fill, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Cases, TopBarProgressTest, ::testing::ValuesIn(Progresses));

TEST_F(TopBarStatusTest, AChangedBalanceShowsOnTheNextFrameAndPopsWithItsChange) {
    Attributes::AddGold(1000);
    menu.Open();
    EXPECT_EQ(Text("Gold/Value"), "1000");
    EXPECT_EQ(Text("Gems/Value"), "0");
    auto* pop = Bar().Find(MainMenuControls::GOLD)->GetComponent<BalancePop>();
    EXPECT_FALSE(pop->playing()) << "opening the menu is no change";

    Attributes::AddGold(-300);
    game.Step();
    EXPECT_EQ(Text("Gold/Value"), "700");
    EXPECT_TRUE(pop->playing());
    EXPECT_GT(Bar().Find(MainMenuControls::GOLD)->localScale.x, 1.1f);
    EXPECT_TRUE(Bar().Find("Gold/Change")->activeSelf());
    EXPECT_EQ(Text("Gold/Change"), "-300");
    EXPECT_FALSE(Bar().Find(MainMenuControls::GEMS)->GetComponent<BalancePop>()->playing())
        << "only the figure that changed";

    // A tenth of a second past the pop's length, so it has run out by the checks.
    game.StepSeconds(BalancePop::Seconds + 0.1f);
    EXPECT_FALSE(pop->playing());
    EXPECT_FLOAT_EQ(Bar().Find(MainMenuControls::GOLD)->localScale.x, 1);
    EXPECT_FALSE(Bar().Find("Gold/Change")->activeSelf());
}

// A balance of any size fits before the next icon: plain up to five digits, then shortened.
TEST(TopBarFigure, AnyBalanceFitsShortenedPastFiveDigitsAndRoundedDown) {
    // Digits are cut, not rounded: 1299999 is 1.29M and shows 1.2M, and 999999 stays 999K. A
    // decimal appears up to two whole digits (12.3M) and goes at three (123M).
    const struct {
        int value;
        const char* shown;
    } cases[] = {
        {0, "0"},           {99999, "99999"},  {100000, "100K"},    {123456, "123K"},    {999999, "999K"},
        {1000000, "1.0M"},  {1299999, "1.2M"}, {12345678, "12.3M"}, {123456789, "123M"}, {2147483647, "2.1B"},
        {-150000, "-150K"}, {-5, "-5"},
    };
    for (const auto& c : cases) EXPECT_EQ(TopBarStatus::Figure(c.value), c.shown) << c.value;
}

}  // namespace
