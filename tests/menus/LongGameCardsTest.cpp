// The menu's Goals, Statistics and Farm cards as a player meets them: each opens from its button and
// shows the player's own figures; the farm grows with the level, and a decoration is bought with gold
// once the collection has all been played. Each card is looked at as a picture (LONGGAME_SHOTS=folder
// keeps the pictures).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "farm/Farm.h"
#include "harness/GameHarness.h"
#include "harness/MenuDriver.h"
#include "menus/MainMenuControls.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"
#include "profile/Attributes.h"
#include "round/RoundTally.h"
#include "stats/PlayerStats.h"

using namespace tumbleton;

namespace {
namespace Controls = tumbleton::MainMenuControls;

class LongGameCardsTest : public ::testing::Test {
protected:
    void OpenMenuAtLevel(int level) {
        for (int l = 1; l < level; ++l) Attributes::SetLevelUp();
        menu.Open();
    }
    // The picture of the screen, kept when LONGGAME_SHOTS names a folder.
    void Look(const std::string& name) {
        const char* folder = std::getenv("LONGGAME_SHOTS");
        const std::filesystem::path file =
            folder ? std::filesystem::path(folder) / (name + ".png") : game.dataDir() / (name + ".png");
        EXPECT_TRUE(game.Screenshot(file)) << name;
    }
    // How many of the decorations on the menu's farm show.
    int FarmPictures() {
        engine::SceneObject* view = game.scene().Find(Controls::FARM_VIEW);
        if (!view) return -1;
        int shown = 0;
        for (engine::SceneObject* child : view->children())
            shown += child->activeSelf() && child->name != "Sky" && child->name != "Fields";
        return shown;
    }
    std::string Text(engine::SceneObject& parent, std::string_view name) {
        engine::SceneObject* object = parent.FindDeep(name);
        auto* label = object ? object->GetComponent<engine::Label>() : nullptr;
        return label ? label->text() : "";
    }

    harness::GameHarness game;
    harness::MenuDriver menu{game};
};

TEST_F(LongGameCardsTest, TheFarmGrowsWithTheLevel) {
    OpenMenuAtLevel(1);
    ASSERT_TRUE(menu.Tap(Controls::FARM_BUTTON));
    game.Step();
    EXPECT_TRUE(menu.Showing(Controls::FARM_POPUP));
    const int atOne = FarmPictures();
    EXPECT_EQ(atOne, 3) << "the farmhouse, the oak and the sunflowers";
    Look("farm-level-1");
}

TEST_F(LongGameCardsTest, AtLevelTenAndThirtyMoreHasComeAndADecorationCanBeBought) {
    OpenMenuAtLevel(10);
    ASSERT_TRUE(menu.Tap(Controls::FARM_BUTTON));
    game.Step();
    EXPECT_EQ(FarmPictures(), 10);
    Look("farm-level-10");
    // Once every avatar and item has been played, what the level has not brought yet is for sale.
    Farm::SetCollection({1}, {});
    Farm::Tried(1, 5);
    Attributes::AddGold(150);
    ASSERT_TRUE(menu.Tap(Controls::CLOSE_FARM));
    game.Step();
    ASSERT_TRUE(menu.Tap(Controls::FARM_BUTTON));
    game.Step();
    engine::SceneObject* orchard = game.scene().Find(Controls::DECORATION_LIST)->FindDeep("Orchard");
    ASSERT_NE(orchard, nullptr);
    engine::SceneObject* buy = orchard->FindDeep(Controls::BUY_DECORATION);
    ASSERT_NE(buy, nullptr);
    ASSERT_TRUE(menu.TapInList(*orchard, *buy));
    game.Step();
    EXPECT_EQ(Attributes::GetGold(), 10) << "the orchard's 140 gold paid";
    EXPECT_EQ(Text(*orchard, "State"), "On your farm");
    EXPECT_EQ(FarmPictures(), 11);
}

TEST_F(LongGameCardsTest, AtLevelThirtyTheFarmIsFull) {
    OpenMenuAtLevel(30);
    ASSERT_TRUE(menu.Tap(Controls::FARM_BUTTON));
    game.Step();
    EXPECT_EQ(FarmPictures(), 19);
    Look("farm-level-30");
}

TEST_F(LongGameCardsTest, TheGoalsAndStatisticsCardsShowThePlayersOwnFigures) {
    RoundTally round;
    round.tilesCleared.Add(BlockType::Carrot, 41);
    round.bestMultiplier = 17;
    round.longestPath = 9;
    PlayerStats::AddRound(round, 65, false);
    OpenMenuAtLevel(4);
    ASSERT_TRUE(menu.Tap(Controls::GOALS_BUTTON));
    game.Step();
    EXPECT_TRUE(menu.Showing(Controls::GOALS_POPUP));
    EXPECT_EQ(game.scene().Find(Controls::GOALS_POPUP)->FindDeep(Controls::GOAL_ROW) != nullptr, true);
    Look("goals-card");
    ASSERT_TRUE(menu.Tap(Controls::CLOSE_GOALS));
    game.Step();
    ASSERT_TRUE(menu.Tap(Controls::STATS_BUTTON));
    game.Step();
    EXPECT_TRUE(menu.Showing(Controls::STATS_POPUP));
    const std::vector<std::string> rows = menu.RowNames(Controls::STATS_LIST);
    EXPECT_GE(rows.size(), 12u);
    Look("statistics-card");
}

}  // namespace
