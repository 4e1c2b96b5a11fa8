// Clearing and refill in the real "GamePlay" scene, driven by pointer drags: the size check, the special
// tile of a long path, added time, score and combo, compaction and falls, the no-moves rebuild, the
// effects' clears and the end of play.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "board/Block.h"
#include "board/BlockMaker.h"
#include "board/BoardManager.h"
#include "board/BoardScene.h"
#include "board/SuggestionMove.h"
#include "harness/BoardDriver.h"
#include "harness/GameHarness.h"
#include "menus/GamePlayControls.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/ui/Label.h"
#include "profile/Attributes.h"
#include "round/BonusText.h"
#include "round/ComboManager.h"
#include "round/GameManager.h"
#include "round/LoadTime.h"
#include "round/RoundNotice.h"
#include "round/RoundTally.h"
#include "round/ScoreCalculator.h"

using namespace tumbleton;

namespace {

using harness::Cell;

// Strawberries and tomatoes in a checker keep the rest of the board out of the way; row 0 at the bottom.
const std::vector<std::string> Field{
    "WTWTWTW", "TWTWTWT", "WTWTWTW", "AWTWTWT", "ACWTWTW", "ACTWTWT", "AAAAAAA",
};

// Boots the authored scene for each test and hands it over in PLAYING with a still board. The
// dealt tiles are random, so tests lay their own board first and then drag over known cells.
class ClearingTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.emplace(harness::Options{.seed = 4242});
        cells.emplace(*game);
        Attributes::SetEffect(Attributes::IS_ON);
        game->Boot("GamePlay");
        ASSERT_TRUE(game->StepUntilState(GameState::PLAYING));
        // PLAYING can be reached while tiles are still moving, so the board is left to come to
        // rest and the state is checked once more.
        Settle();
        ASSERT_EQ(GameManager::instance->gameState, GameState::PLAYING);
    }
    void TearDown() override {
        cells.reset();
        game.reset();
    }

    // Lays a board and restarts the hint timer, so no hint shows while a test runs.
    void Lay(const std::vector<std::string>& rows) {
        cells->Lay(rows);
        board().suggetionMove->ResetTime();
    }
    void Settle() { ASSERT_TRUE(game->StepUntilStill(600)); }
    std::vector<Cell> Row0(int length) const {
        std::vector<Cell> path;
        for (int col = 0; col < length; ++col) path.push_back({0, col});
        return path;
    }
    // A path of `length` Apples: along row 0, then up column 0 from row 1.
    std::vector<Cell> ApplePath(int length) const {
        // Row 0 of Field has seven Apples and column 0 three more in rows 1 to 3, so ten is the
        // longest path that stays on Apples.
        std::vector<Cell> path = Row0(std::min(length, 7));
        // The extra cells go in at the front, which keeps the path connected and its end fixed.
        // Length 9 gives (2,0), (1,0), (0,0) and on to (0,6), so the last cell is still (0,6).
        for (int row = 1; static_cast<int>(path.size()) < length; ++row)
            path.insert(path.begin(), Cell{row, 0});
        return path;
    }

    static BoardManager& board() { return *BoardManager::instance; }
    static int Score() { return ScoreCalculator::instance->GetScore(); }
    static GameState State() { return GameManager::instance->gameState; }
    // What an apple of the laid field is worth (the authored tile score).
    int AppleScore() const { return cells->At({0, 0})->score; }

    std::optional<harness::GameHarness> game;
    std::optional<harness::BoardDriver> cells;
};

TEST_F(ClearingTest, ATwoTileReleaseChangesNothingButPlaysTheFailSound) {
    Lay(Field);
    const int score = Score();
    const int combo = ComboManager::instance->combo;
    // Both cells hold Apples, so the length is the only reason for the path to be refused.
    cells->DragCells({{0, 3}, {0, 4}});
    EXPECT_EQ(cells->Letters(), Field);
    EXPECT_EQ(State(), GameState::PLAYING);
    EXPECT_EQ(Score(), score);
    EXPECT_EQ(ComboManager::instance->combo, combo);
    EXPECT_TRUE(BoardScene::Playing(SFX::EAT_BLOCK_FAIL));
    EXPECT_TRUE(board().path.empty());
}

TEST_F(ClearingTest, AThreeTileColumnClearDropsTheRestThreeRowsAndRefillsFromTheStagingRows) {
    Lay(Field);
    std::vector<engine::Ref<Block>> above;
    // References to the tiles of rows 3 to 6 are kept, so that the end of the test can tell the
    // same tiles moved down from new ones of the same kind.
    for (int row = 3; row <= 6; ++row) above.emplace_back(cells->At({row, 0}));
    const int score = Score();
    const int apple = AppleScore();
    cells->DragCells({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_EQ(State(), GameState::EFFECT);
    EXPECT_EQ(Score(), score + 3 * apple);
    EXPECT_TRUE(engine::Log::Contains("BLock to delete: 3"));
    EXPECT_EQ(Block::numBlock, 7) << "four tiles above and three new ones fall";
    for (int i = 0; i < 3; ++i) {
        // The cell already belongs to the new tile while it is still in the air. With i = 0 the
        // tile for row 4 starts in row 7, and with i = 2 the one for row 6 starts in row 9, so
        // each falls three rows.
        Block& fresh = *cells->At({4 + i, 0});
        EXPECT_TRUE(fresh.isMoving);
        // Here direction holds the place the tile is heading for, not a unit vector.
        EXPECT_NEAR(fresh.direction.y, cells->CellWorld(4 + i, 0).y, 1e-4f);
        EXPECT_GT(fresh.gameObject().position().y, cells->CellWorld(6, 0).y) << "it starts above the board";
        // Made in staging row 7 + i; it may have taken its first 0.3 step already.
        EXPECT_NEAR(fresh.gameObject().position().y, cells->CellWorld(7 + i, 0).y, 0.31f)
            << "made in row " << 7 + i;
    }
    Settle();
    EXPECT_EQ(State(), GameState::PLAYING);
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(above[static_cast<size_t>(i)]);
        // The tile from row 3 + i ends in row i: the one from row 3 lies at the bottom and the one
        // from row 6 in row 3.
        EXPECT_TRUE(cells->At({i, 0}) == above[static_cast<size_t>(i)].Get()) << "row " << i;
        EXPECT_EQ(above[static_cast<size_t>(i)]->y, i);
    }
    for (int row = 0; row < 7; ++row) {
        const Block& tile = *cells->At({row, 0});
        EXPECT_NEAR(tile.gameObject().position().y, cells->CellWorld(row, 0).y, 1e-4f);
        // The Sun is in the pool's list, but refills do not deal it, and a path of three does not
        // earn one.
        EXPECT_NE(tile.type, BlockType::Sun);
    }
}

TEST_F(ClearingTest, FiveTilesLeaveASunAndScoreTheOtherFour) {
    Lay(Field);
    const int score = Score();
    const int apple = AppleScore();
    cells->DragCells(Row0(5));
    // The fifth cell of the path, (0,4), receives the Sun, so four tiles are removed and paid for.
    EXPECT_EQ(Score(), score + 4 * apple);
    EXPECT_TRUE(engine::Log::Contains("BLock to delete: 4"));
    Settle();
    // The Sun is in row 0 with nothing beneath it, so it is still in the same cell after the
    // falls.
    EXPECT_EQ(cells->At({0, 4})->type, BlockType::Sun);
    EXPECT_EQ(cells->At({0, 4})->gameObject().tag, "NormalBlock");
    const RoundTally& tally = RoundTally::Current();
    // The longest path counts the five tiles drawn, while the clear's own record counts the four
    // removed.
    EXPECT_EQ(tally.longestPath, 5);
    EXPECT_EQ(tally.specialsMade.Of(BlockType::Sun), 1);
    ASSERT_EQ(tally.clears.size(), 1u);
    EXPECT_EQ(tally.clears[0].tiles, 4);
}

// One row of the table: a path of `length` Apples leaves `made` on its last cell and adds
// `seconds` to the round.
struct LengthCase {
    int length;
    BlockType made;
    int seconds;
    friend std::ostream& operator<<(std::ostream& out, const LengthCase& c) {
        return out << c.length << " tiles";
    }
};

class LongPathTest : public ClearingTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(LongPathTest, TheLastCellGetsTheSpecialTileOfTheLengthAndBirdsBringTime) {
    const LengthCase c = GetParam();
    Lay(Field);
    const float granted = LoadTime::instance->time;
    const std::vector<Cell> path = ApplePath(c.length);
    // For each length in the table the path ends in row 0, so falling tiles cannot move the
    // special tile away from this cell.
    const Cell last = path.back();
    cells->DragCells(path);
    EXPECT_FLOAT_EQ(LoadTime::instance->time, granted + static_cast<float>(c.seconds));
    // The label may be inactive when no bonus has been shown, and a plain search could miss it.
    engine::SceneObject* label =
        engine::Engine::ActiveScene()->FindIncludingInactive(GamePlayControls::BONUS_TEXT);
    auto* message = label ? label->GetComponent<BonusText>() : nullptr;
    ASSERT_NE(message, nullptr);
    if (c.seconds > 0) {
        EXPECT_EQ(message->content->text(), "+" + std::to_string(c.seconds) + "s");
    } else {
        // Other messages may use the same label, so only a leading plus sign is ruled out.
        EXPECT_NE(message->content->text().substr(0, 1), "+") << "no time message";
    }
    Block* made = cells->At(last);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->type, c.made);
    // A tile's x is its column and its y its row, the other way round from the {row, col} order of
    // Cell.
    EXPECT_EQ(made->x, last.col);
    EXPECT_EQ(made->y, last.row);
    Settle();
    EXPECT_EQ(State(), GameState::PLAYING);
}

// Up to eight tiles the length only chooses the animal. In the longer cases the Bird stays and
// each tile past eight brings two seconds: 9 gives 2 and 10 gives 4.
INSTANTIATE_TEST_SUITE_P(Lengths, LongPathTest,
                         ::testing::Values(LengthCase{6, BlockType::Bunny, 0},
                                           LengthCase{7, BlockType::Puppy, 0},
                                           LengthCase{8, BlockType::Bird, 0},
                                           LengthCase{9, BlockType::Bird, 2},
                                           LengthCase{10, BlockType::Bird, 4}));

TEST_F(ClearingTest, WithoutATemplateForTheSpecialTileTheClearIsAbandoned) {
    Lay(Field);
    // Six tiles call for a Bunny, which an empty list cannot supply. The unchanged score and state
    // below show that the clear stops before it pays or removes anything.
    BlockMaker::instance->specialBlocks.clear();
    const int score = Score();
    cells->DragCells(ApplePath(6));
    EXPECT_TRUE(engine::Log::Contains("Chua tao duoc quan dac biet"));
    EXPECT_EQ(State(), GameState::PLAYING);
    EXPECT_EQ(Score(), score);
    EXPECT_EQ(board().path.size(), 6u) << "the path stays selected";
}

TEST_F(ClearingTest, WithinOneComboRunTheSixthAndSeventhClearsScoreDoubleAndTriple) {
    std::vector<int> gains;
    int path = 0;  // three apples
    for (int clear = 0; clear < 7; ++clear) {
        // The refill has changed row 0, so the board is laid again to give each pass the same
        // three Apples.
        Lay(Field);
        path = 3 * AppleScore();
        const int before = Score();
        cells->DragCells(Row0(3));
        // The gain is read before the board settles, so it holds this clear alone.
        gains.push_back(Score() - before);
        Settle();
    }
    EXPECT_EQ(gains, (std::vector<int>{path, path, path, path, path, 2 * path, 3 * path}));
    // The round's tally tells the same run clear by clear.
    const RoundTally& tally = RoundTally::Current();
    ASSERT_EQ(tally.clears.size(), 7u);
    std::vector<int> multipliers, points;
    for (const ClearRecord& clear : tally.clears) {
        multipliers.push_back(clear.multiplier);
        points.push_back(clear.points);
        EXPECT_EQ(clear.tiles, 3);
        // Kinds are listed once each, so three Apples give a single entry.
        EXPECT_EQ(clear.kinds, std::vector<BlockType>{BlockType::Apple});
    }
    EXPECT_EQ(multipliers, (std::vector<int>{1, 1, 1, 1, 1, 2, 3}));
    EXPECT_EQ(points, gains);
    EXPECT_EQ(tally.bestMultiplier, 3);
    EXPECT_EQ(tally.paths, 7);
}

TEST_F(ClearingTest, AnEffectsClearOfTwoTilesIsCarriedOutWithoutASpecialTile) {
    Lay(Field);
    const engine::Ref<Block> a = cells->At({0, 5}), b = cells->At({0, 6});
    board().GetPath() = {a, b};
    // The observer list is emptied before the clear is prepared, and the round's state machine is
    // added last. Each test here that calls EatBlocks directly goes through these same steps
    // first.
    Block::observers.clear();
    Block::PrepareEatBlock();
    Block::AddObserver(*GameManager::instance);
    // A clear of this type is not held to the three-tile minimum that a drag has to meet.
    board().EatBlocks(EatType::SpecialEat);
    EXPECT_EQ(State(), GameState::EFFECT);
    EXPECT_TRUE(engine::Log::Contains("BLock to delete: 2"));
    Settle();
    EXPECT_EQ(State(), GameState::PLAYING);
    EXPECT_FALSE(cells->At({0, 5}) == a.Get());
    // A drawn path would leave its special tile on the last cell, here (0,6).
    EXPECT_NE(cells->At({0, 6})->type, BlockType::Sun);
}

TEST_F(ClearingTest, AClearUnderTilesStillFallingLandsThemOnTheirCells) {
    Lay(Field);
    // Column 0 has Apples in rows 0 to 3. Dragging from row 3 down to row 1 leaves the one in row
    // 0 for the second clear.
    cells->DragCells({{3, 0}, {2, 0}, {1, 0}});
    game->Step(3);
    // The board gives a tile its new cell as soon as the clear starts, so the tile from row 4 is
    // found in row 1 before it has landed there.
    Block* falling = cells->At({1, 0});
    ASSERT_TRUE(falling && falling->isMoving) << "the tiles above are in the air";
    // An effect clears the Apple at the foot of the column while they fall.
    board().GetPath().emplace_back(cells->At({0, 0}));
    Block::observers.clear();
    Block::PrepareEatBlock();
    Block::AddObserver(*GameManager::instance);
    board().EatBlocks(EatType::SpecialEat);
    // The second clear lowers the column by one more row in mid-fall: the tile bound for row 1 now
    // has to stop in row 0.
    Settle();
    EXPECT_EQ(cells->Unsettled(), "");
    EXPECT_EQ(State(), GameState::PLAYING);
}

TEST_F(ClearingTest, AnEffectsClearWithNothingInItSettlesAtOnce) {
    Lay(Field);
    Block::observers.clear();
    Block::PrepareEatBlock();
    Block::AddObserver(*GameManager::instance);
    // EFFECT is set by hand so that the return to PLAYING can be seen. No frame is stepped
    // afterwards, so EatBlocks itself has to make the change when there is no tile to land.
    GameManager::instance->SetGameState(GameState::EFFECT);
    board().GetPath().clear();
    board().EatBlocks(EatType::SpecialEat);
    EXPECT_EQ(State(), GameState::PLAYING);
}

TEST_F(ClearingTest, AClearThatLeavesNoMoveRebuildsTheWholeBoard) {
    // Only eggplants refill. Clearing the three apples drops the eggplant of (6,1) to (5,1), and the new
    // eggplants land on (5,0), (6,0) and (6,1): a square of four, where every walk reaches four tiles.
    Lay({"CECTCTC", "WOWOWOW", "CTCTCTC", "WOWOWOW", "CTCTCTC", "AAWOWOW", "ATCTCTC"});
    BlockMaker& maker = *BlockMaker::instance;
    // The Sun keeps the front place, which refills pass over, so the Eggplant is the one kind left
    // to deal.
    maker.listBlocks = {maker.listBlocks.front(), maker.GetRuntimeBlock(BlockType::Eggplant)};
    ASSERT_EQ(maker.listBlocks.front().type, BlockType::Sun);
    cells->DragCells({{0, 0}, {1, 0}, {1, 1}});
    EXPECT_TRUE(engine::Log::Contains("HET DUONG DI"));
    EXPECT_TRUE(engine::Log::Contains("GAME STATE: EFFECT"));
    // 49 is the whole board of 7 by 7, so the tiles that had just been dealt go as well.
    EXPECT_TRUE(engine::Log::Contains("BLock to delete: 49"));
    Settle();
    EXPECT_EQ(State(), GameState::PLAYING);
    for (const std::string& row : cells->Letters()) EXPECT_EQ(row, "EEEEEEE");
}

// Four kinds in 2 x 2 blocks of one of each: no tile touches another of its kind, so no move.
const std::vector<std::string> Dead{
    "ACACACA", "WTWTWTW", "ACACACA", "WTWTWTW", "ACACACA", "WTWTWTW", "ACACACA",
};

TEST_F(ClearingTest, ABoardRebuiltWithoutAMoveIsRebuiltAgainUntilOneHasAMove) {
    // All ten kinds in the pool, where a dealt board without a move the search can find is common
    // enough that one rebuild is sometimes not the last.
    BlockMaker& maker = *BlockMaker::instance;
    for (BlockType kind :
         {BlockType::Pumpkin, BlockType::Pineapple, BlockType::Eggplant, BlockType::Corn, BlockType::Chili})
        maker.AddInstance(maker.GetRuntimeBlock(kind));
    // Six templates came with the scene and five were added: the Sun and the ten kinds that can be
    // dealt.
    ASSERT_EQ(maker.listBlocks.size(), 11u);
    int most = 0;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        engine::Random::Seed(seed);
        Lay(Dead);
        // The laid board has to be without a move, or asking for at least one rebuild would prove
        // nothing.
        ASSERT_FALSE(board().suggetionMove->CheckPath());
        const int rebuilds = board().RebuildUntilAMoveExists();
        EXPECT_GE(rebuilds, 1);
        // A count below the limit means that the loop ended on a board with a move and did not
        // give up.
        EXPECT_LT(rebuilds, BoardManager::MaxRebuilds);
        EXPECT_TRUE(board().suggetionMove->CheckPath());
        most = std::max(most, rebuilds);
        Settle();
    }
    EXPECT_GE(most, 2) << "no seed dealt a second board without a move; the test shows nothing";
    EXPECT_EQ(RoundNotice::instance->Shown(), "No moves — shuffling!");
    // Each of the 40 seeds needs at least one rebuild, so the tally cannot be lower.
    EXPECT_GE(RoundTally::Current().rebuilds, 40);
}

TEST_F(ClearingTest, APoolTheSearchNeverFindsAMoveInStopsRebuildingAfterTheLimit) {
    // A board of one kind: every walk of the search reaches four tiles, so it never reports a move.
    Lay(Dead);
    BlockMaker& maker = *BlockMaker::instance;
    maker.listBlocks = {maker.listBlocks.front(), maker.GetRuntimeBlock(BlockType::Eggplant)};
    // The return value counts the rebuilds done, so reaching the limit shows that no board
    // satisfied the search.
    EXPECT_EQ(board().RebuildUntilAMoveExists(), BoardManager::MaxRebuilds);
    EXPECT_TRUE(engine::Log::Contains("still has no move"));
    Settle();
    EXPECT_EQ(State(), GameState::PLAYING);
    EXPECT_EQ(cells->Unsettled(), "");
}

TEST_F(ClearingTest, AtTimeOverWithoutAnimalsThePathAndHintAreDeselectedAndTheRoundIsOver) {
    Lay(Field);
    // The pointer is pressed and moved but not released, so a path of two is still open when time
    // runs out.
    cells->PressCell({0, 0});
    cells->MoveToCell({0, 1});
    board().suggetionMove->GetHint();
    // A copy is taken because the search path may be emptied when the hint is withdrawn, and its
    // tiles are checked afterwards.
    const auto hinted = board().suggetionMove->searchPath;
    ASSERT_FALSE(hinted.empty());
    GameManager::instance->SetGameState(GameState::EFFECT);
    // Field holds no animals, so there is nothing to set off and the round ends within this call.
    board().AutoEatSpecialBlock();
    EXPECT_EQ(State(), GameState::GAMEOVER);
    EXPECT_TRUE(board().path.empty());
    EXPECT_TRUE(cells->At({0, 0})->sleep);
    for (const auto& tile : hinted) EXPECT_TRUE(tile->sleep);
}

TEST_F(ClearingTest, AnAcceptedClearTakesTheHintBackAndRestartsItsTimer) {
    Lay(Field);
    // Lay restarted the hint timer, so this wait is long enough for the hint to appear by itself.
    game->StepSeconds(3.2f);
    SuggestionMove& hint = *board().suggetionMove;
    ASSERT_TRUE(hint.isHinted);
    const auto hinted = hint.searchPath;
    ASSERT_EQ(hinted.size(), 3u);
    // Hinted tiles inside the cleared path would be gone, and their state could not be checked
    // below.
    cells->DragCells({{1, 0}, {2, 0}, {3, 0}});  // elsewhere than the hinted tiles
    EXPECT_FALSE(hint.isHinted);
    EXPECT_EQ(hint.waitingTime, 0.f);
    for (const auto& tile : hinted) {
        ASSERT_TRUE(tile);
        EXPECT_TRUE(tile->sleep) << "taken back";
    }
}

TEST_F(ClearingTest, EatBlockClearsOneTileAndLetsANewOneFallIn) {
    Lay(Field);
    const engine::Ref<Block> above = cells->At({4, 3});
    // One tile is removed without any path. Rows 4 to 6 move down by one and a new tile enters at
    // the top, so four are moving.
    board().EatBlock(*cells->At({3, 3}));
    EXPECT_EQ(Block::numBlock, 4) << "three tiles above and the new one";
    Settle();
    EXPECT_TRUE(cells->At({3, 3}) == above.Get());
    EXPECT_EQ(State(), GameState::PLAYING);
}

}  // namespace
