/*
 * Checks how a cleared path turns into points and how the score then widens the pool of block
 * kinds. The tests build a round, set or calculate a score, and read back either the score or the
 * factory's block list. The ramp tests pass WithMaker to BuildRound, which puts a factory into the
 * scene and leaves a pointer to it in `maker`; the other tests run without one.
 */
#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "RoundTest.h"
#include "board/BlockMaker.h"
#include "board/NormalBlock.h"
#include "platform/core/Template.h"
#include "round/ScoreCalculator.h"

using namespace tumbleton;

namespace {

// Tiles on their own objects, worth the given points each.
std::vector<engine::Ref<Block>> Path(engine::Scene& scene, std::vector<int> points) {
    std::vector<engine::Ref<Block>> path;
    for (int p : points) {
        auto& tile = scene.CreateObject("Tile").AddComponent<NormalBlock>();
        tile.score = p;
        path.emplace_back(tile);
    }
    return path;
}

BlockTemplate TemplateOf(BlockType type) {
    // The builder does nothing, because these tests look only at the types in the lists and their
    // order.
    return {type, engine::Template{"tile", [](engine::SceneObject&) {}}};
}

int CountOf(const BlockMaker& maker, BlockType type) {
    return static_cast<int>(std::count_if(maker.listBlocks.begin(), maker.listBlocks.end(),
                                          [type](const BlockTemplate& t) { return t.type == type; }));
}

// A factory whose pool starts with two kinds and whose runtime list holds the five ramp kinds.
BlockMaker* maker = nullptr;
// Runs while BuildRound loads the scene and points `maker` at that scene's factory, so `maker`
// must be read only after BuildRound, and a pointer kept from an earlier round is stale.
void WithMaker(engine::Scene& scene) {
    maker = &scene.CreateObject("BlockMaker").AddComponent<BlockMaker>();
    maker->listBlocks = {TemplateOf(BlockType::Apple), TemplateOf(BlockType::Sun)};
    for (BlockType t :
         {BlockType::Pumpkin, BlockType::Pineapple, BlockType::Eggplant, BlockType::Corn, BlockType::Chili})
        maker->listRuntimeBlock.push_back(TemplateOf(t));
}

class ScoreCalculatorTest : public RoundTest {};

TEST_F(ScoreCalculatorTest, AClearAddsTheMultiplierTimesEachTilesPoints) {
    RoundScene& r = BuildRound();
    r.score->CalculateScore(Path(*r.scene, {10, 10, 10}), 1);
    EXPECT_EQ(r.score->GetScore(), 30);
    // 3 x (10 + 20 + 30 + 40) = 300, on top of the 30 from the first clear.
    r.score->CalculateScore(Path(*r.scene, {10, 20, 30, 40}), 3);
    EXPECT_EQ(r.score->GetScore(), 30 + 300);
}

TEST_F(ScoreCalculatorTest, TheScoreStopsAtTheTopOfItsRangeInsteadOfWrapping) {
    constexpr int Top = std::numeric_limits<int32_t>::max();
    struct Case {
        const char* what;
        int before;
        std::vector<int> points;
        int combo;
    };
    // The first case adds 30 where only 25 fit. In the second, 10 x 1073741823 is already beyond
    // 32 bits before it is added to the score. The third starts with no room left.
    const Case cases[] = {
        {"a clear that would pass the top", Top - 25, {10, 10, 10}, 1},
        {"a multiplier so large one tile passes the top", 1000, {10}, Top / 2},
        {"already at the top", Top, {10, 10, 10}, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RoundScene& r = BuildRound();
        r.score->SetScore(c.before);
        r.score->CalculateScore(Path(*r.scene, c.points), c.combo);
        EXPECT_EQ(r.score->GetScore(), Top);
    }
}

TEST_F(ScoreCalculatorTest, AMultiplierBelowOneIsRefusedWithALogLine) {
    RoundScene& r = BuildRound();
    r.score->SetScore(70);
    // The logged line carries the multiplier, so the two passes cannot satisfy each other's check
    // and the log needs no clearing between them.
    for (int combo : {0, -2}) {
        r.score->CalculateScore(Path(*r.scene, {10, 10, 10}), combo);
        EXPECT_TRUE(engine::Log::Contains("Error parameter combo: " + std::to_string(combo)));
    }
    EXPECT_EQ(r.score->GetScore(), 70);
}

TEST_F(ScoreCalculatorTest, FiftyThousandAddsPumpkinAndPineappleOnce) {
    RoundScene& r = BuildRound(60, WithMaker);
    // One point short of the threshold, so the pool must still hold its two starting kinds.
    r.score->SetScore(49999);
    EXPECT_EQ(maker->listBlocks.size(), 2u);
    r.score->SetScore(50000);
    ASSERT_EQ(maker->listBlocks.size(), 4u);
    EXPECT_EQ(maker->listBlocks[2].type, BlockType::Pumpkin);
    EXPECT_EQ(maker->listBlocks[3].type, BlockType::Pineapple);
    // The score moves to 50300 and then to 99999, both past the first threshold and below the
    // next, so a repeated check must not add the pair again.
    r.score->CalculateScore(Path(*r.scene, {100, 100, 100}), 1);
    r.score->SetScore(99999);
    EXPECT_EQ(CountOf(*maker, BlockType::Pumpkin), 1);
    EXPECT_EQ(CountOf(*maker, BlockType::Pineapple), 1);
    EXPECT_EQ(maker->listBlocks.size(), 4u);
}

TEST_F(ScoreCalculatorTest, TheRampStopsAtTheFirstThresholdNotReached) {
    struct Case {
        int score;
        std::vector<BlockType> added;
    };
    const std::vector<Case> cases{
        {100000, {BlockType::Pumpkin, BlockType::Pineapple, BlockType::Eggplant}},
        {449999, {BlockType::Pumpkin, BlockType::Pineapple, BlockType::Eggplant, BlockType::Corn}},
        {500000,
         {BlockType::Pumpkin, BlockType::Pineapple, BlockType::Eggplant, BlockType::Corn, BlockType::Chili}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        RoundScene& r = BuildRound(60, WithMaker);
        r.score->SetScore(c.score);
        // Asserted before the loop, which would otherwise index past the end of a shorter list.
        // Added kinds follow the two starting ones, so the first is at index 2.
        ASSERT_EQ(maker->listBlocks.size(), 2 + c.added.size());
        for (size_t i = 0; i < c.added.size(); ++i) EXPECT_EQ(maker->listBlocks[2 + i].type, c.added[i]);
        engine::Engine::Shutdown();
    }
}

TEST_F(ScoreCalculatorTest, AKindWithoutARuntimeTemplateIsSkipped) {
    RoundScene& r = BuildRound(60, [](engine::Scene& scene) {
        WithMaker(scene);
        maker->listRuntimeBlock.erase(maker->listRuntimeBlock.begin());  // no Pumpkin
    });
    // Pineapple shares Pumpkin's threshold and must still be added, so the missing template skips
    // one kind without ending the ramp: 2 + 1 = 3.
    r.score->SetScore(50000);
    ASSERT_EQ(maker->listBlocks.size(), 3u);
    EXPECT_EQ(maker->listBlocks[2].type, BlockType::Pineapple);
}

}  // namespace
