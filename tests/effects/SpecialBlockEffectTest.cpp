// The animal tiles in the real round: tapped, caught in another animal's area, and fired at time over.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "board/Block.h"
#include "board/BoardManager.h"
#include "effects/BirdEffect.h"
#include "effects/BunnyAniControl.h"
#include "effects/EffectsRound.h"
#include "effects/PuppyAniControl.h"
#include "effects/SpecialBlockEffect.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteRenderer.h"
#include "round/LoadTime.h"

using namespace tumbleton;

namespace {

using harness::Cell;

// The animation object of an animal once it is shown, that is once the animal has fired.
template <class T>
bool Fired(const engine::Ref<Block>& animal) {
    return animal && animal->gameObject().GetComponentInChildren<T>() != nullptr;
}

// The tile's own face, hidden while its animal runs or jumps.
bool FaceShown(const engine::Ref<Block>& animal) {
    return animal->gameObject().Find("Face")->activeSelf();
}

std::vector<Cell> Square(Cell centre) {
    std::vector<Cell> cells;
    for (int row = centre.row - 1; row <= centre.row + 1; ++row)
        for (int col = centre.col - 1; col <= centre.col + 1; ++col)
            if (row >= 0 && row < 7 && col >= 0 && col < 7 && !(row == centre.row && col == centre.col))
                cells.push_back({row, col});
    return cells;
}

std::vector<Cell> Row(int row, std::vector<int> cols) {
    std::vector<Cell> cells;
    for (int col : cols) cells.push_back({row, col});
    return cells;
}

class SpecialTiles : public EffectsRound {};

TEST_F(SpecialTiles, ATappedBunnyClearsItsRowAndLeavesThePuppyInItToFireNext) {
    StartRound();
    board.Lay({"AUCDTWC",    // row 2
               "CCTTAAW",    // row 1
               "TTWWCCA"});  // row 0
    const auto produce = TilesAt(Row(2, {0, 2, 4, 5, 6}));
    const auto below = TilesAt(Row(1, {0, 1, 2, 3, 4, 5, 6}));
    const engine::Ref<Block> bunny = Board().GetBlock(2, 1);
    const engine::Ref<Block> puppy = Board().GetBlock(2, 3);

    EXPECT_TRUE(FaceShown(bunny));
    EXPECT_TRUE(FaceShown(puppy));
    board.TapCell({2, 1});
    EXPECT_TRUE(InState(GameState::EFFECT));
    EXPECT_TRUE(Fired<BunnyAniControl>(bunny));
    EXPECT_FALSE(FaceShown(bunny)) << "the bunny has left its tile to run";
    EXPECT_TRUE(FaceShown(puppy));

    // The bunny's clear lands, and the puppy takes its turn where it is then.
    ASSERT_TRUE(game.StepUntil([&] { return Fired<PuppyAniControl>(puppy); }, 60 * 10, "the puppy fired"));
    EXPECT_FALSE(FaceShown(puppy)) << "only the jumping puppy is seen";
    EXPECT_FALSE(OnBoard(bunny.Get()));
    EXPECT_EQ(CountOnBoard(produce), 0);
    EXPECT_EQ(CountOnBoard(below), 7) << "the row below the bunny is not touched";
    const Cell at = CellOf(puppy.Get());
    EXPECT_EQ(at.row, 2);
    EXPECT_EQ(at.col, 3);
    const auto square = TilesAt(Square(at));

    Settle();
    EXPECT_FALSE(OnBoard(puppy.Get()));
    EXPECT_EQ(CountOnBoard(square), 0);
    EXPECT_FALSE(Board().IsEmptyBoardGameStatus());
}

TEST_F(SpecialTiles, AnAnimalQueuedByAPuppyFiresFromTheCellItHasFallenTo) {
    StartRound();
    board.Lay({"AUCTWAC",    // row 2: the bunny above the puppy, inside its square
               "CDTWAAW",    // row 1
               "TTWACCA"});  // row 0
    const engine::Ref<Block> bunny = Board().GetBlock(2, 1);
    board.TapCell({1, 1});

    // The puppy clears rows 0 to 2 of columns 0 to 2 except the bunny, which drops to row 0.
    ASSERT_TRUE(game.StepUntil([&] { return Fired<BunnyAniControl>(bunny); }, 60 * 10, "the bunny fired"));
    const Cell at = CellOf(bunny.Get());
    EXPECT_EQ(at.row, 0);
    EXPECT_EQ(at.col, 1);
    std::vector<int> others;
    for (int col = 0; col < 7; ++col)
        if (col != 1) others.push_back(col);
    const auto row = TilesAt(Row(0, others));

    Settle();
    EXPECT_FALSE(OnBoard(bunny.Get()));
    EXPECT_EQ(CountOnBoard(row), 0);
}

TEST_F(SpecialTiles, APuppyInACornerClearsTheFourCellsOfItsSquareOnTheBoard) {
    StartRound();
    board.Lay({"TCA....",    // row 2
               "ACT....",    // row 1
               "DTA...."});  // row 0
    const auto inside = TilesAt({{0, 1}, {1, 0}, {1, 1}});
    const auto outside = TilesAt({{0, 2}, {1, 2}, {2, 0}, {2, 1}, {2, 2}});
    const engine::Ref<Block> puppy = Board().GetBlock(0, 0);
    engine::Log::Clear();

    board.TapCell({0, 0});
    // The glow under the jump covers those four cells and nothing off the board.
    const engine::SceneObject* glow = puppy->gameObject().FindDeep("Area");
    ASSERT_NE(glow, nullptr);
    const engine::Vector2 size = glow->GetComponent<engine::SpriteRenderer>()->size;
    const engine::Vector3 low = board.CellWorld(0, 0), high = board.CellWorld(1, 1);
    EXPECT_NEAR(size.x, 2 * (high.x - low.x), 1e-3);
    EXPECT_NEAR(size.y, 2 * (high.y - low.y), 1e-3);
    EXPECT_NEAR(glow->position().x, (low.x + high.x) / 2, 1e-3);
    EXPECT_NEAR(glow->position().y, (low.y + high.y) / 2, 1e-3);

    Settle();
    EXPECT_FALSE(OnBoard(puppy.Get()));
    EXPECT_EQ(CountOnBoard(inside), 0);
    EXPECT_EQ(CountOnBoard(outside), 5);
    EXPECT_TRUE(engine::Log::Contains("BLock to delete: 4"));
}

TEST_F(SpecialTiles, TheBirdDrawsAKindInProportionToItsTilesOnTheBoard) {
    StartRound();
    // Twelve tomatoes and three carrots among suns; suns and the bird are never drawn.
    board.Lay({"SSSSSSS", "SSSSSSS", "SSSSSSS", "SSSSSSB", "SSSCCCS", "TTTTTTS", "TTTTTTS"});
    auto chain = std::make_shared<SpecialBlockEffect>(Board());
    engine::Random::Seed(5);
    int tomatoes = 0, carrots = 0, others = 0;
    constexpr int Draws = 4000;
    for (int i = 0; i < Draws; ++i) {
        const std::optional<BlockType> kind = chain->RandomBlockType();
        if (kind == BlockType::Tomato)
            ++tomatoes;
        else if (kind == BlockType::Carrot)
            ++carrots;
        else
            ++others;
    }
    EXPECT_EQ(others, 0);
    EXPECT_NEAR(static_cast<double>(tomatoes) / Draws, 0.8, 0.02);  // 12 : 3 is 4 : 1
}

TEST_F(SpecialTiles, EveryTileOfTheBirdsKindGetsItsOwnFlyingBird) {
    StartRound();
    board.Lay({"SSSSSSS", "SSSSSSS", "SSSSSSS", "SSSSSSB", "SSSCCCS", "TTTTTTS", "TTTTTTS"});
    const engine::Ref<Block> bird = Board().GetBlock(3, 6);
    engine::Log::Clear();

    board.TapCell({3, 6});
    const std::vector<BirdEffect*> flyers = game.scene().FindObjectsOfType<BirdEffect>();
    ASSERT_FALSE(flyers.empty());
    const BlockType kind = flyers.front()->target->type;
    std::set<Block*> targets;
    for (const BirdEffect* flyer : flyers) {
        ASSERT_TRUE(flyer->target);
        EXPECT_EQ(flyer->target->type, kind);
        targets.insert(flyer->target.Get());
    }
    EXPECT_EQ(static_cast<int>(targets.size()), CountKind(kind));
    EXPECT_EQ(static_cast<int>(targets.size()), kind == BlockType::Tomato ? 12 : 3);
    EXPECT_TRUE(engine::Log::Contains("So luong quan: " + std::to_string(targets.size() + 1)));

    // On their way each bird faces its tile: the glyph looks left, a bird bound to the right is mirrored.
    game.Step();
    int facingLeft = 0, facingRight = 0;
    for (BirdEffect* flyer : game.scene().FindObjectsOfType<BirdEffect>()) {
        const float ahead = flyer->target->gameObject().position().x - flyer->gameObject().position().x;
        const bool mirrored = flyer->GetComponent<engine::SpriteRenderer>()->flipX;
        EXPECT_EQ(mirrored, ahead > 0) << "a bird " << ahead << " units from its tile";
        (ahead > 0 ? facingRight : facingLeft) += 1;
    }
    EXPECT_GT(facingLeft, 0);
    EXPECT_GT(facingRight, 0);

    std::vector<engine::Ref<Block>> hit(targets.begin(), targets.end());
    Settle();
    EXPECT_FALSE(OnBoard(bird.Get()));
    EXPECT_EQ(CountOnBoard(hit), 0);
    EXPECT_TRUE(engine::Log::Contains("BLock to delete: " + std::to_string(targets.size() + 1)));
}

TEST_F(SpecialTiles, ABirdOnABoardWithoutPlainProduceClearsOnlyItself) {
    StartRound();
    board.Lay({"SSSSSSS", "SSSSSSS", "SSSSSSS", "SSSBSSS", "SSSSSSS", "SSSSSSS", "SSSSSSS"});
    const engine::Ref<Block> bird = Board().GetBlock(3, 3);
    engine::Log::Clear();

    board.TapCell({3, 3});
    Settle();
    EXPECT_TRUE(engine::Log::Contains("So luong quan: 1"));
    EXPECT_FALSE(OnBoard(bird.Get()));
    // The first clear is the bird's alone (a board of suns is then rebuilt: it holds no move).
    EXPECT_EQ(engine::Log::Count("BLock to delete: "), 2);
    EXPECT_TRUE(engine::Log::Contains("BLock to delete: 1"));
}

TEST_F(SpecialTiles, AnAnimalInTheAreasOfTwoEffectsFiresOnce) {
    StartRound();
    // The bird lies in the bunny's row and in the square of the puppy that the bunny queues too.
    board.Lay({"AWCTWAC",    // row 2
               "UADBAWT",    // row 1
               "TTWACCA"});  // row 0
    const auto animals = TilesAt({{1, 0}, {1, 2}, {1, 3}});
    engine::Log::Clear();

    board.TapCell({1, 0});
    Settle();
    EXPECT_EQ(CountOnBoard(animals), 0);
    EXPECT_EQ(engine::Log::Count("So luong quan: "), 1);
    EXPECT_FALSE(engine::Log::Contains("Special Block null")) << "queued twice, found gone the second time";
}

TEST_F(SpecialTiles, AtTimeOverTheAnimalsFireInBoardOrderAndTheGameEndsAfterTheLast) {
    StartRound();
    board.Lay({"AACTAUW",    // row 3: the second bunny
               "CTWACTA",    // row 2
               "UWTACWT",    // row 1: the first bunny
               "TWCBATC"});  // row 0: the bird
    const auto animals = TilesAt({{0, 3}, {1, 0}, {3, 5}});
    LoadTime::instance->timeOver = 1;

    std::vector<int> order;
    auto gone = [&](int i) { return std::find(order.begin(), order.end(), i) != order.end(); };
    ASSERT_TRUE(game.StepUntil(
        [&] {
            for (int i = 0; i < 3; ++i)
                if (!gone(i) && !OnBoard(animals[static_cast<size_t>(i)].Get())) order.push_back(i);
            return InState(GameState::GAMEOVER);
        },
        60 * 30, "the chain ended in GAMEOVER"));
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

TEST_F(SpecialTiles, AtTimeOverWithoutAnimalsTheGameEndsAtOnce) {
    StartRound();
    LoadTime::instance->timeOver = 1;
    ASSERT_TRUE(game.StepUntil([] { return !InState(GameState::PLAYING); }, 120, "play ended"));
    EXPECT_TRUE(InState(GameState::GAMEOVER));
    EXPECT_TRUE(Board().GetPath().empty());
}

TEST_F(SpecialTiles, AfterATappedChainTheRoundIsPlayingAndPathsClearAgain) {
    StartRound();
    board.Lay({"CCTUWAT",    // row 1
               "AAATWCT"});  // row 0
    board.TapCell({1, 3});
    Settle();
    board.Lay({"AAATWCT"});
    const auto path = TilesAt(Row(0, {0, 1, 2}));
    Drag({{0, 0}, {0, 1}, {0, 2}});
    EXPECT_TRUE(InState(GameState::EFFECT));
    Settle();
    EXPECT_EQ(CountOnBoard(path), 0);
}

TEST_F(SpecialTiles, EffectOnATileWithoutAnEffectLeavesTheRoundPlaying) {
    StartRound();
    board.Lay({"SAAATWC"});
    engine::Log::Clear();
    auto chain = std::make_shared<SpecialBlockEffect>(Board());
    chain->Effect(Board().GetBlock(0, 0));
    EXPECT_TRUE(engine::Log::Contains("Loai hoa qua nay khong co tac dung dac biet"));
    EXPECT_TRUE(InState(GameState::PLAYING));
    EXPECT_TRUE(OnBoard(Board().GetBlock(0, 0)));
}

TEST_F(SpecialTiles, MissingTilesAreRefusedOrSkippedWithTheirLogLines) {
    StartRound();
    board.Lay({"UAAATWC"});
    engine::Log::Clear();
    auto chain = std::make_shared<SpecialBlockEffect>(Board(), GameState::GAMEOVER);
    chain->AddSpecialBlock(nullptr);
    EXPECT_TRUE(engine::Log::Contains("Add special Block null"));
    EXPECT_TRUE(chain->specialBlocks.empty());

    // A queued animal that has gone before its turn is skipped, and the chain still ends as it should.
    chain->AddSpecialBlock(Board().GetBlock(0, 0));
    game.scene().Destroy(Board().GetBlock(0, 0)->gameObject());
    chain->Execute();
    EXPECT_TRUE(engine::Log::Contains("Special Block null"));
    EXPECT_TRUE(InState(GameState::GAMEOVER));
}

}  // namespace
