#pragma once
// Fixture for the effects tests: the real "GamePlay" scene, headless, with the equipped avatar and item
// of the test, played through the pointer. Boards are laid from letters (harness/BoardDriver.h), bottom
// rows last; a test lays only the rows it needs and leaves the others as the round filled them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/Block.h"
#include "board/BoardManager.h"
#include "harness/BoardDriver.h"
#include "harness/GameHarness.h"
#include "round/GameManager.h"

namespace tumbleton {

class EffectsRound : public ::testing::Test {
protected:
    // Equips the avatar and the item, opens the round and steps through the countdown until play has
    // started on a full board.
    void StartRound(int avatar = 13, int item = 5) {
        OpenRound(avatar, item);
        BeginPlay();
    }
    // The two halves: the scene opens in its countdown; play starts and the board is filled.
    void OpenRound(int avatar = 13, int item = 5);
    void BeginPlay();

    // Steps until the round is back in PLAYING (every clear landed, every chain over).
    void Settle(int maxFrames = 60 * 30);
    // Lets PLAYING time pass until the clock shows `secondsLeft` (the item unlocks at 50).
    void RunClockTo(int secondsLeft);

    // A player's path through cells, released at the last one.
    void Drag(const std::vector<harness::Cell>& cells) { board.DragCells(cells); }

    static GameState State() { return GameManager::instance->gameState; }
    static bool InState(GameState state) { return GameManager::instance && State() == state; }
    static BoardManager& Board() { return *BoardManager::instance; }
    // Where a tile is on the 7 x 7 board; {-1, -1} once it has left it.
    static harness::Cell CellOf(const Block* tile) { return harness::BoardDriver::CellOf(tile); }
    static bool OnBoard(const Block* tile) { return CellOf(tile).row >= 0; }
    // The tiles of cells, held across frames.
    std::vector<engine::Ref<Block>> TilesAt(const std::vector<harness::Cell>& cells) const;
    // How many of these tiles are still on the board.
    static int CountOnBoard(const std::vector<engine::Ref<Block>>& tiles);
    static int CountKind(BlockType type) { return harness::BoardDriver::CountKind(type); }

    harness::GameHarness game{{.seed = 21, .hour = 10}};
    harness::BoardDriver board{game};
};

}  // namespace tumbleton
