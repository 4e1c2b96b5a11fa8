// The grid and its filling: cell geometry, random filling, the factory's lists and the board of a round.

#include <gtest/gtest.h>

#include <set>

#include "board/BoardScene.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider2D.h"

using namespace tumbleton;

namespace {

using enum BlockType;

// Unlike the tile tests, this fixture doesn't load the scene beforehand. Each test calls Load
// itself, because several of them need a pool of their own.
class BoardTest : public BoardScene {};

struct CellCase {
    int row, col;
    float x, y;
};

TEST_F(BoardTest, ToScreenPlacesTheMiddleCellOnTheBoardsOrigin) {
    Load();
    // A cell is 0.94428575 units wide and high, counted from the middle cell (3, 3). Cell (2, 5)
    // is two columns right and one row down, which gives 1.8885715 and -0.94428575. Row 7 lies
    // above the board and still has a position, four cells up, which falling tiles need as a
    // starting place.
    for (const CellCase c :
         {CellCase{0, 0, -2.8328571f, -2.8328571f}, CellCase{6, 6, 2.8328571f, 2.8328571f},
          CellCase{7, 3, 0, 3.777143f}, CellCase{3, 3, 0, 0}, CellCase{2, 5, 1.8885715f, -0.94428575f}}) {
        const engine::Vector2 at = board().ToScreen(c.row, c.col);
        EXPECT_NEAR(at.x, c.x, 1e-5f) << c.row << "," << c.col;
        EXPECT_NEAR(at.y, c.y, 1e-5f) << c.row << "," << c.col;
    }
}

TEST_F(BoardTest, AFreshBoardHas49TilesAtTheirCellsAndNoSun) {
    Load();
    EXPECT_TRUE(board().IsEmptyBoardGameStatus());
    board().CreateBoardGame();
    EXPECT_FALSE(board().IsEmptyBoardGameStatus());
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 7; ++col) {
            Block& tile = At(row, col);
            EXPECT_NE(tile.type, Sun);
            // The tile's `x` is its column and its `y` its row, the reverse of the (row, column)
            // order used in the calls.
            EXPECT_EQ(tile.x, col);
            EXPECT_EQ(tile.y, row);
            const engine::Vector2 cell = board().ToScreen(row, col);
            EXPECT_EQ(tile.gameObject().parent(), &board().gameObject());
            EXPECT_EQ(tile.gameObject().localPosition, (engine::Vector3{cell.x, cell.y, 0}));
        }
    // Row 7 is the first one past the grid; asking for it gives null.
    EXPECT_EQ(board().GetBlock(7, 0), nullptr);
}

TEST_F(BoardTest, FillingDrawsEveryProduceKindOfThePoolButNeverTheSun) {
    Load();
    std::set<BlockType> seen;
    // Four full boards are 196 draws. If the five kinds are equally likely, missing one of them is
    // practically impossible, so the test doesn't depend on a particular seed.
    for (int round = 0; round < 4; ++round) {
        board().CreateBoardGame();
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 7; ++col) {
                seen.insert(At(row, col).type);
                // The cells must be emptied, because filling leaves tiles in place and the next
                // pass would otherwise draw nothing new.
                game->scene().Destroy(At(row, col).gameObject());
            }
    }
    EXPECT_EQ(seen, (std::set<BlockType>{Apple, Carrot, Strawberry, Tomato, Purpleonion}));
}

TEST_F(BoardTest, APoolOfSunAndOneKindFillsTheBoardWithThatKind) {
    Load({.pool = {Sun, Carrot}});
    board().CreateBoardGame();
    // The Sun is in the pool but is never drawn while filling, so Carrot is the only kind left.
    for (const std::string& row : Letters()) EXPECT_EQ(row, "CCCCCCC");
}

TEST_F(BoardTest, FillingLeavesTilesAlreadyPlacedWhereTheyAre) {
    Load({.pool = {Sun, Apple}});
    Draw({"B......", ".......", ".......", "...U...", ".......", ".......", "......D"});
    const Block* bunny = board().GetBlock(3, 3);
    board().CreateBoardGame();
    EXPECT_EQ(Letters(), (std::vector<std::string>{"BAAAAAA", "AAAAAAA", "AAAAAAA", "AAAUAAA", "AAAAAAA",
                                                   "AAAAAAA", "AAAAAAD"}));
    // Comparing pointers shows that it is the very same tile, not a new one of the same kind.
    EXPECT_EQ(board().GetBlock(3, 3), bunny);
}

TEST_F(BoardTest, APoolOfOnlyTheSunMakesNoTileInsteadOfDrawingForever) {
    Load({.pool = {Sun}});
    // With no produce kind to draw, the search for one has to give up. The cell stays empty and
    // the log says so.
    board().CreateRandomBlock(0, 0);
    EXPECT_EQ(board().GetBlock(0, 0), nullptr);
    EXPECT_TRUE(engine::Log::Contains("Khong tao duoc hoa qua"));
}

TEST_F(BoardTest, AKindWithoutTemplateLeavesTheCellEmptyAndSaysSo) {
    Load();
    // Corn is neither in the starting pool nor an animal, so with the runtime list empty there is
    // no template left to make it from.
    maker().listRuntimeBlock.clear();
    board().CreateRandomBlock(2, 2, Corn);
    EXPECT_EQ(board().GetBlock(2, 2), nullptr);
    EXPECT_TRUE(engine::Log::Contains("Khong tao duoc hoa qua"));
    EXPECT_EQ(maker().InstanceBlock(Corn), nullptr);
}

TEST_F(BoardTest, GetRowGivesTheSevenTilesOfARowFromLeftToRight) {
    Load();
    Draw({"ACWTOSB", "RNPEHAC", "UDSAAAA", "ACWTOSB", "AAAAAAA", "AAAAAAA", "AAAAAAA"});
    // Row 3 is the middle of the seven drawn strings. Its seven letters all differ, so a reversed
    // or shifted row would show.
    const auto row = board().GetRow(3);
    ASSERT_EQ(row.size(), 7u);
    std::string letters;
    for (const auto& tile : row) {
        ASSERT_TRUE(tile);
        EXPECT_EQ(tile->y, 3);
        letters += harness::BoardDriver::LetterOf(tile->type);
    }
    EXPECT_EQ(letters, "ACWTOSB");
    // A row beyond either end gives an empty list, not a list of seven empty entries.
    EXPECT_TRUE(board().GetRow(7).empty());
    EXPECT_TRUE(board().GetRow(-1).empty());
}

TEST_F(BoardTest, TheFactoryLooksForAKindInThePoolThenTheAnimalsThenTheRuntimeList) {
    // With this small pool each kind below can come from one place only: Apple from the pool,
    // Puppy from the animals and Chili from the runtime list.
    Load({.pool = {Sun, Apple}});
    Block* apple = maker().InstanceBlock(Apple);
    ASSERT_NE(apple, nullptr);
    EXPECT_EQ(apple->gameObject().tag, "NormalBlock");
    Block* puppy = maker().InstanceBlock(Puppy);
    ASSERT_NE(puppy, nullptr);
    EXPECT_EQ(puppy->gameObject().tag, "SpecialBlock");
    EXPECT_EQ(puppy->score, 1000);
    Block* chili = maker().InstanceBlock(Chili);
    ASSERT_NE(chili, nullptr);
    EXPECT_EQ(chili->type, Chili);
}

TEST_F(BoardTest, AddInstanceWidensThePoolOnceAndIgnoresAMissingTemplate) {
    Load({.pool = {Sun, Apple}});
    const BlockTemplate pumpkin = maker().GetRuntimeBlock(Pumpkin);
    ASSERT_TRUE(pumpkin);
    EXPECT_EQ(pumpkin.type, Pumpkin);
    maker().AddInstance(pumpkin);
    // Adding the same template again changes nothing, so the pool grows from two to three. A kind
    // listed twice would otherwise be drawn more often than the rest.
    maker().AddInstance(pumpkin);
    maker().AddInstance(maker().GetRuntimeBlock(Bird));  // not a runtime kind: nothing
    ASSERT_EQ(maker().listBlocks.size(), 3u);
    EXPECT_EQ(maker().listBlocks.back().type, Pumpkin);
    EXPECT_FALSE(maker().GetRuntimeBlock(Bird));
}

TEST_F(BoardTest, PlayingStartsTheRoundOnAnEmptyBoardOnly) {
    Load();
    SetState(GameState::PLAYING);
    EXPECT_FALSE(board().IsEmptyBoardGameStatus());
    // Kept to tell a refilled board from an untouched one: going through EFFECT and back to
    // PLAYING must leave the same tile in the corner.
    const Block* corner = board().GetBlock(0, 0);
    SetState(GameState::EFFECT);
    SetState(GameState::PLAYING);
    EXPECT_EQ(board().GetBlock(0, 0), corner);
    EXPECT_TRUE(board().suggetionMove);
}

TEST_F(BoardTest, RecreateReplacesAll49TilesWithNewOnesFallingFromAbove) {
    Load();
    board().CreateBoardGame();
    // Holds on to the old tiles, so the test can look at them after the grid has let them go.
    std::vector<engine::Ref<Block>> before;
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 7; ++col) before.emplace_back(&At(row, col));
    board().RecreateBoardGame();
    EXPECT_TRUE(engine::Log::Contains("GAME STATE: EFFECT"));
    EXPECT_TRUE(engine::Log::Contains("BLock to delete: 49"));
    // Only the 49 new tiles are counted as falls to wait for, although the old ones are falling
    // away at the same time.
    EXPECT_EQ(Block::numBlock, 49);
    EXPECT_TRUE(board().path.empty());
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 7; ++col) {
            Block& tile = At(row, col);
            EXPECT_TRUE(tile.isMoving);
            EXPECT_EQ(tile.y, row);
            // Each new tile starts seven rows above its own cell. Row 0 starts at the height of
            // row 7, about 3.78, and row 6 at that of row 13, so the board comes down as one
            // block.
            EXPECT_NEAR(tile.gameObject().localPosition.y, board().ToScreen(row + 7, col).y, 1e-4f);
        }
    for (const auto& old : before) {
        ASSERT_TRUE(old);
        EXPECT_FALSE(old->GetComponent<engine::Collider2D>()->enabled()) << "falling away";
    }
    ASSERT_TRUE(game->StepUntilStill(200));
    // The last of the 49 landings has brought the round back from EFFECT.
    EXPECT_EQ(manager().gameState, GameState::PLAYING);
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 7; ++col)
            EXPECT_NEAR(At(row, col).gameObject().localPosition.y, board().ToScreen(row, col).y, 1e-4f);
}

}  // namespace
