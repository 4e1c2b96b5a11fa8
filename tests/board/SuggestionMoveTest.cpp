// The move search and the hint: animals first, then the greedy walk that counts exactly three tiles,
// the no-moves rebuild, and the hint after three seconds of play.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "board/BoardScene.h"
#include "platform/core/Log.h"

using namespace tumbleton;

namespace {

// No two tiles of one kind touch, diagonals included: a board with no move of its own.
std::vector<std::string> Filler() {
    std::vector<std::string> rows;
    for (int row = 6; row >= 0; --row) rows.push_back(row % 2 == 0 ? "CTCTCTC" : "WOWOWOW");
    return rows;
}

// The filler with some cells replaced: {row, column, letter}.
struct Put {
    int row, col;
    char letter;
};
std::vector<std::string> FillerWith(std::initializer_list<Put> puts) {
    std::vector<std::string> rows = Filler();
    for (const Put& p : puts) rows[static_cast<size_t>(6 - p.row)][static_cast<size_t>(p.col)] = p.letter;
    return rows;
}

class SuggestionMoveTest : public BoardScene {
protected:
    void SetUp() override {
        BoardScene::SetUp();
        Load();
        search().SetBoardManager(board());
    }
    SuggestionMove& search() const { return *board().GetComponent<SuggestionMove>(); }
    // The cells of the move found, in walk order.
    std::vector<std::pair<int, int>> Move() {
        std::vector<std::pair<int, int>> cellsFound;
        for (const auto& tile : search().SearchPath()) cellsFound.emplace_back(tile->y, tile->x);
        return cellsFound;
    }
    using Cells = std::vector<std::pair<int, int>>;
};

TEST_F(SuggestionMoveTest, TheFillerHasNoMove) {
    Draw(Filler());
    EXPECT_FALSE(search().CheckPath());
    EXPECT_TRUE(search().searchPath.empty());
}

TEST_F(SuggestionMoveTest, TheLowestThenLeftmostAnimalIsTheMoveOnItsOwn) {
    Draw(FillerWith({{4, 0, 'B'}, {2, 5, 'D'}, {2, 6, 'U'}, {0, 0, 'A'}, {0, 1, 'A'}, {0, 2, 'A'}}));
    EXPECT_EQ(Move(), (Cells{{2, 5}}));
    EXPECT_TRUE(search().CheckPath());
}

TEST_F(SuggestionMoveTest, AVerticalTripleIsFoundFromItsLowestTileUpwards) {
    Draw(FillerWith({{2, 3, 'A'}, {3, 3, 'A'}, {4, 3, 'A'}}));
    EXPECT_EQ(Move(), (Cells{{2, 3}, {3, 3}, {4, 3}}));
}

TEST_F(SuggestionMoveTest, ASquareOfFourIsNoMoveBecauseEveryWalkReachesFour) {
    Draw(FillerWith({{2, 2, 'A'}, {2, 3, 'A'}, {3, 2, 'A'}, {3, 3, 'A'}}));
    EXPECT_FALSE(search().CheckPath());
}

TEST_F(SuggestionMoveTest, FourInAColumnIsFoundFromTheThirdTileDown) {
    Draw(FillerWith({{0, 4, 'A'}, {1, 4, 'A'}, {2, 4, 'A'}, {3, 4, 'A'}}));
    EXPECT_EQ(Move(), (Cells{{2, 4}, {1, 4}, {0, 4}}));
}

TEST_F(SuggestionMoveTest, ASunInTheWalkLetsTheKindChangeAfterIt) {
    // The first start next to the Sun is the onion at (1,1); it steps above right onto the Sun, and the
    // Sun steps below onto a strawberry.
    Draw(FillerWith({{2, 2, 'S'}}));
    EXPECT_EQ(Move(), (Cells{{1, 1}, {2, 2}, {1, 2}}));
}

TEST_F(SuggestionMoveTest, ABoardWithoutMoveIsRebuiltWhenTheRoundStarts) {
    Draw(FillerWith({{2, 2, 'A'}, {2, 3, 'A'}, {3, 2, 'A'}, {3, 3, 'A'}}));
    const engine::Ref<Block> corner = &At(0, 0);
    board().BoardInit();
    EXPECT_TRUE(engine::Log::Contains("HET DUONG DI"));
    EXPECT_TRUE(engine::Log::Contains("BLock to delete: 49"));
    EXPECT_TRUE(board().GetBlock(0, 0) != corner.Get());
}

TEST_F(SuggestionMoveTest, PlayWaitsForTheTilesOfARebuildAtTheStartToLand) {
    Draw(FillerWith({{2, 2, 'A'}, {2, 3, 'A'}, {3, 2, 'A'}, {3, 3, 'A'}}));
    // One cell left empty, and only onions to fill it with: the onion it gets makes no move either.
    game->scene().Destroy(At(6, 6).gameObject());
    board().listBlocks[6][6].Reset();
    maker().listBlocks = {maker().GetRuntimeBlock(BlockType::Purpleonion)};
    SetState(GameState::PLAYING);
    ASSERT_TRUE(engine::Log::Contains("HET DUONG DI"));
    EXPECT_EQ(manager().gameState, GameState::EFFECT) << "the new tiles are still falling in";
    ASSERT_TRUE(game->StepUntil([this] { return cells->Unsettled().empty(); }, 300));
    EXPECT_EQ(manager().gameState, GameState::PLAYING);
}

class HintTest : public SuggestionMoveTest {
protected:
    void StartPlay() {
        Play(FillerWith({{2, 3, 'A'}, {3, 3, 'A'}, {4, 3, 'A'}}));
        search().ResetTime();
    }
    bool Hinted() const { return At(2, 3).wakeup && At(3, 3).wakeup && At(4, 3).wakeup; }
};

TEST_F(HintTest, TheHintShowsAfterThreeSecondsOfPlayAndOnlyOnce) {
    StartPlay();
    game->StepSeconds(2.9f);
    EXPECT_FALSE(search().isHinted);
    game->StepSeconds(0.2f);
    EXPECT_TRUE(search().isHinted);
    EXPECT_TRUE(Hinted());
    EXPECT_TRUE(board().path.empty()) << "a hint is not a path";
    EXPECT_EQ(At(2, 3).lineRender, nullptr);
    for (int row = 2; row <= 4; ++row) At(row, 3).SetState(BlockState::Normal);
    game->StepSeconds(5);
    EXPECT_FALSE(At(2, 3).wakeup) << "not shown again before the next clear";
}

TEST_F(HintTest, PausingStopsTheHintTimer) {
    StartPlay();
    game->StepSeconds(2);
    SetState(GameState::PAUSE);
    game->StepSeconds(5);
    EXPECT_FALSE(search().isHinted);
    SetState(GameState::PLAYING);
    game->StepSeconds(0.8f);
    EXPECT_FALSE(search().isHinted);
    game->StepSeconds(0.4f);
    EXPECT_TRUE(Hinted());
}

TEST_F(HintTest, AShortReleaseDoesNotRestartTheTimer) {
    StartPlay();
    game->StepSeconds(2);
    cells->DragCells({{0, 0}, {0, 0}});
    game->StepSeconds(1.1f);
    EXPECT_TRUE(search().isHinted);
}

TEST_F(HintTest, DisableTakesTheHintBackAndKeepsTheMove) {
    StartPlay();
    game->StepSeconds(3.2f);
    ASSERT_TRUE(Hinted());
    search().Disable();
    EXPECT_TRUE(At(2, 3).sleep && At(3, 3).sleep && At(4, 3).sleep);
    EXPECT_EQ(search().searchPath.size(), 3u);
}

}  // namespace
