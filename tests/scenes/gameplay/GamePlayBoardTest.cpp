// The board part of the "GamePlay" scene: what the countdown's end finds and builds.

#include <gtest/gtest.h>

#include <optional>

#include "board/Block.h"
#include "board/BlockMaker.h"
#include "board/BoardManager.h"
#include "board/EventController.h"
#include "board/LineRenderPooling.h"
#include "board/SuggestionMove.h"
#include "harness/GameHarness.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "round/GameManager.h"

using namespace tumbleton;

namespace {

// Looks at the scene twice: one frame after the boot, when the pools are filled but the board has
// no tiles, and again in play, when all 49 cells must hold a tile.
TEST(GamePlayBoard, TheRoundStartsOnAFullBoardOfProduceAtTheirCells) {
    harness::GameHarness game({.seed = 99});
    game.Boot("GamePlay");
    game.Step();
    ASSERT_NE(BoardManager::instance, nullptr);
    EXPECT_TRUE(BoardManager::instance->IsEmptyBoardGameStatus()) << "empty until play starts";
    ASSERT_NE(BlockMaker::instance, nullptr);
    // Six kinds to draw from, three animals and five further produce kinds, as many as board.json
    // lists.
    EXPECT_EQ(BlockMaker::instance->listBlocks.size(), 6u);
    EXPECT_EQ(BlockMaker::instance->specialBlocks.size(), 3u);
    EXPECT_EQ(BlockMaker::instance->listRuntimeBlock.size(), 5u);
    ASSERT_NE(LineRenderPooling::current, nullptr);
    EXPECT_EQ(LineRenderPooling::current->pooledObjects.size(), 16u);
    EXPECT_NE(EventController::instance, nullptr);

    ASSERT_TRUE(game.StepUntilState(GameState::PLAYING));
    // A second of play lets the tiles come to rest; the positions and the Sleep state below hold
    // only then.
    game.StepSeconds(1);
    BoardManager& board = *BoardManager::instance;
    EXPECT_FALSE(board.IsEmptyBoardGameStatus());
    EXPECT_TRUE(board.suggetionMove);
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 7; ++col) {
            const Block* tile = board.GetBlock(row, col);
            // Stops the test at the first empty cell, before the pointer is used.
            ASSERT_NE(tile, nullptr);
            // The Sun is among the kinds to draw from, yet the opening board must not hold one.
            EXPECT_NE(tile->type, BlockType::Sun);
            EXPECT_EQ(tile->gameObject().tag, "NormalBlock");
            EXPECT_EQ(tile->gameObject().parent(), &board.gameObject());
            // Tiles are children of the board, so their local position compares directly with the
            // cell's.
            const engine::Vector2 cell = board.ToScreen(row, col);
            EXPECT_NEAR(tile->gameObject().localPosition.x, cell.x, 1e-4f);
            EXPECT_NEAR(tile->gameObject().localPosition.y, cell.y, 1e-4f);
            EXPECT_NE(tile->GetComponent<engine::Collider2D>(), nullptr);
            EXPECT_EQ(tile->GetComponent<engine::Animator>()->currentState(), "Sleep");
        }
}

}  // namespace
