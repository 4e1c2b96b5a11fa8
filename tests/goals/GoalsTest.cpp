// Goals: the table as authored (entries out of form are left out, too few are a fault of the data), the
// targets and rewards by level, three different goals at a time, progress over rounds or within one,
// the pay for a finished goal and its replacement, and draws that never touch the game's generator.

#include <gtest/gtest.h>

#include <set>

#include "goals/GoalTable.h"
#include "goals/Goals.h"
#include "harness/TestCore.h"
#include "platform/core/Random.h"
#include "profile/Attributes.h"
#include "profile/CatalogueFile.h"
#include "round/RoundTally.h"

using namespace tumbleton;

namespace {

// Three goals: tiles of carrots (20, +2 a level, at most 24), a Bird, a round of 1000 points.
GoalTable Three() {
    GoalTable t;
    // After the text come the target, its growth per level and its ceiling, then gold, gold growth
    // per level and gems. So the Bird pays 2 gems and no gold, the score goal 7 gold.
    t.entries = {{"carrots", GoalType::ClearTiles, BlockType::Carrot, "C", 20, 2, 24, 5, 1, 0},
                 {"bird", GoalType::MakeBird, BlockType::Apple, "B", 1, 0, 0, 0, 0, 2},
                 {"score", GoalType::ScoreRound, BlockType::Apple, "S", 1000, 0, 0, 7, 0, 0}};
    return t;
}

// The core is a member, so each test starts from a new one and no goal progress carries over from
// the test before.
class GoalsTest : public ::testing::Test {
protected:
    harness::TestCore core;
};

TEST_F(GoalsTest, EntriesOutOfFormAreLeftOut) {
    core.folder.Write("goals.json", R"({"goals": [
        {"id": "ok", "type": "clearTiles", "kind": "Carrot", "target": 10, "gold": 1},
        {"id": "sun", "type": "clearTiles", "kind": "Sun", "target": 10, "gold": 1},
        {"id": "nokind", "type": "clearTiles", "target": 10, "gold": 1},
        {"id": "what", "type": "dance", "target": 10, "gold": 1},
        {"id": "zero", "type": "makeBird", "target": 0, "gold": 1},
        {"id": "free", "type": "makeBird", "target": 1},
        {"id": "minus", "type": "fireAnimals", "target": 5, "gold": -3},
        {"type": "fireAnimals", "target": 5, "gold": 3},
        {"id": "ok", "type": "fireAnimals", "target": 5, "gold": 3},
        {"id": "daily", "type": "playDaily", "target": 1, "gems": 1}
    ]})");
    const GoalTable t = GoalTable::Read(CatalogueFile::Records(core.folder.File("goals.json"), "goals"));
    // Only the first "ok" and "daily" survive. The rest fail on a kind that cannot be a target
    // (Sun), a missing kind, an unknown type, a target of 0, no reward, negative gold, a missing
    // id or a repeated id. Gems alone are reward enough, as "daily" shows.
    ASSERT_EQ(t.entries.size(), 2u);
    EXPECT_EQ(t.entries[0].id, "ok");
    // Carrot shows that the first of the two "ok" entries was kept, not the later fireAnimals one.
    EXPECT_EQ(t.entries[0].kind, BlockType::Carrot);
    EXPECT_EQ(t.entries[1].type, GoalType::PlayDaily);
}

TEST_F(GoalsTest, TargetsAndGoldGrowWithTheLevelUpToTheCeiling) {
    const GoalTable table = Three();  // kept: a reference into a temporary's entries would dangle
    const GoalEntry& carrots = table.entries[0];
    EXPECT_EQ(carrots.TargetAt(1), 20);
    EXPECT_EQ(carrots.TargetAt(2), 22);
    // Uncapped, level 50 would give 20 + 2 * 49 = 118; the ceiling cuts it to 24. Gold at level 11
    // is 5 + 1 * 10 = 15.
    EXPECT_EQ(carrots.TargetAt(50), 24);
    EXPECT_EQ(carrots.GoldAt(1), 5);
    EXPECT_EQ(carrots.GoldAt(11), 15);
}

TEST_F(GoalsTest, ThreeDifferentGoalsAreDrawnWithoutTheGamesGenerator) {
    engine::Random::Seed(42);
    const float next = [] {
        engine::Random::Seed(42);
        return engine::Random::Value();
    }();
    // Reading the expected value used up a draw, so the generator is set back to its start. If
    // Goals::Current drew from it, the comparison below would see a later value.
    engine::Random::Seed(42);
    GoalTable t = Three();
    // A fourth entry gives the draw a real choice, three out of four.
    t.entries.push_back({"animals", GoalType::FireAnimals, BlockType::Apple, "A", 5, 0, 0, 3, 0, 0});
    const auto goals = Goals::Current(t);
    ASSERT_EQ(goals.size(), 3u);
    std::set<int> entries;
    // A slot's entry is an index into the table. The set drops repeats, so a size of 3 means three
    // different goals.
    for (const auto& g : goals) entries.insert(g.entry);
    EXPECT_EQ(entries.size(), 3u);
    EXPECT_EQ(engine::Random::Value(), next) << "the board's draws are untouched";
    EXPECT_EQ(Goals::Current(t)[0].entry, goals[0].entry) << "kept, not drawn again";
}

TEST_F(GoalsTest, ARoundMovesTheGoalsOnAndAFinishedOnePaysAndMakesRoom) {
    const GoalTable t = Three();
    // With three entries and three slots, all of them are in play whatever the order of the draw.
    // The checks below therefore find each goal through its slot's entry and not by position.
    ASSERT_EQ(Goals::Current(t).size(), 3u);
    RoundTally round;
    // 12 of 20 carrots and 900 of 1000 points: this round finishes nothing and pays nothing.
    round.tilesCleared.Add(BlockType::Carrot, 12);
    Goals::RoundResult r = Goals::Settle(round, 900, false, t);
    for (const Goals::Moved& m : r.goals) EXPECT_FALSE(m.finished);
    EXPECT_EQ(r.gold, 0);

    // The tally is not cleared between the rounds, so its 12 carrots count a second time. That
    // makes 24, and progress stops at the target of 20.
    round.specialsMade.Add(BlockType::Bird, 1);
    const int gems = Attributes::GetGem();
    r = Goals::Settle(round, 800, false, t);
    int finished = 0;
    for (const Goals::Moved& m : r.goals) {
        const GoalEntry& e = t.entries[m.slot.entry];
        if (e.type == GoalType::ClearTiles) {
            EXPECT_TRUE(m.finished) << "12 and 12 carrots reach 20";
            EXPECT_EQ(m.slot.progress, 20);
        }
        if (e.type == GoalType::ScoreRound) {
            EXPECT_FALSE(m.finished) << "two rounds of 900 and 800 are no round of 1000";
            // A goal within one round keeps its best round, here 900, and does not add up to 1700.
            EXPECT_EQ(m.slot.progress, 900);
        }
        finished += m.finished;
    }
    EXPECT_EQ(finished, 2);
    // Carrots pay 5 gold at level 1 and the Bird 2 gems; the score goal's 7 gold stays unpaid.
    EXPECT_EQ(r.gold, 5);
    EXPECT_EQ(r.gems, 2);
    EXPECT_EQ(Attributes::GetGem(), gems + 2);
    EXPECT_EQ(Goals::Finished(), 2);
    // With only three entries, the finished ones come back, afresh.
    for (const auto& g : Goals::Current(t)) EXPECT_LT(g.progress, g.target);
}

TEST_F(GoalsTest, AGoalNotDoneInItsRoundsMakesWayWithoutPay) {
    GoalTable t = Three();
    t.entries.push_back({"animals", GoalType::FireAnimals, BlockType::Apple, "A", 5, 0, 0, 3, 0, 0});
    // Kept from before the rounds, as the text check below needs the target the first slot was
    // drawn with.
    const std::vector<Goals::Slot> first = Goals::Current(t);
    const RoundTally nothing;
    // Runs one round fewer than the lifetime, so afterwards each goal has exactly one round left,
    // which the progress text must announce.
    for (int round = 1; round < Goals::Lifetime; ++round) {
        const Goals::RoundResult r = Goals::Settle(nothing, 0, false, t);
        for (const Goals::Moved& m : r.goals) EXPECT_FALSE(m.expired) << "round " << round;
    }
    EXPECT_EQ(Goals::ProgressText(Goals::Current(t)[0]),
              "0 / " + std::to_string(first[0].target) + ", last round");
    const int gold = Attributes::GetGold();
    // This settlement is the one that uses up the lifetime: all three goals expire together, and
    // the gold stays as it was.
    const Goals::RoundResult last = Goals::Settle(nothing, 0, false, t);
    for (const Goals::Moved& m : last.goals) EXPECT_TRUE(m.expired);
    EXPECT_EQ(Attributes::GetGold(), gold);
    // Three out of four entries must repeat at least two of the old goals, so the entries cannot
    // show that the slots are new. The round count back at 0 does.
    for (const Goals::Slot& s : Goals::Current(t)) EXPECT_EQ(s.rounds, 0) << "three new goals";
}

TEST_F(GoalsTest, TheShippedTableIsUsable) {
    const GoalTable t = GoalTable::Load(std::filesystem::path(TUMBLETON_ASSET_DIR) / "goals.json");
    EXPECT_GE(t.entries.size(), 6u);
    // A set counts each type once however many entries share it, so a size below 6 means that some
    // kind of goal could not be drawn from the shipped table.
    std::set<GoalType> types;
    for (const GoalEntry& e : t.entries) types.insert(e.type);
    EXPECT_EQ(types.size(), 6u) << "every kind of goal is set";
}

}  // namespace
