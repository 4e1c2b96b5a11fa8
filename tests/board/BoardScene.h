#pragma once
// Fixture for board tests: a small scene with the round's state machine, the board with its move
// search, the tile factory (real tile templates), the connector pool and, on request, the input handler
// and a camera. Boards are drawn as rows of letters, top row first:
//
//   Draw({"AAC....",     row 6
//         ...
//         "S.B...."});   row 0
//
// Letters: A Apple, C Carrot, K Corn, I Pineapple, U Pumpkin, W Strawberry, T Tomato, E Eggplant,
// H Chili, O Purpleonion, S Sun, B Bird, N Bunny, P Puppy; '.' leaves the cell empty.

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/Block.h"
#include "board/BlockMaker.h"
#include "board/BoardManager.h"
#include "board/LineRenderPooling.h"
#include "board/SuggestionMove.h"
#include "platform/device/TestDataFolder.h"
#include "round/GameManager.h"

struct BoardSceneOptions {
    // The draw pool at round start.
    std::vector<BlockType> pool{BlockType::Sun, BlockType::Apple, BlockType::Carrot, BlockType::Strawberry,
                                BlockType::Tomato, BlockType::Purpleonion};
    int pooledAmount = 16;
    bool withSuggestionMove = true;
};

class BoardScene : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds and loads the scene and runs its first tick (Start of everything). The round is in EFFECT
    // until a test sets another state, so nothing fills the board by itself.
    void Load(BoardSceneOptions options = {});

    // Puts the drawn tiles into their cells (through CreateRandomBlock with a kind).
    void Draw(std::initializer_list<std::string_view> rows);
    // The board as letters, top row first, in Draw's alphabet.
    std::vector<std::string> Letters() const;

    void Tick(int frames = 1);
    // Ticks until no tile falls any more (at most `limit` ticks); returns the ticks taken.
    int TickUntilSettled(int limit = 200);
    void SetState(GameState state);

    BoardManager& board() const { return *BoardManager::instance; }
    BlockMaker& maker() const { return *BlockMaker::instance; }
    LineRenderPooling& pool() const { return *LineRenderPooling::current; }
    GameManager& game() const { return *GameManager::instance; }
    Block& At(int row, int col) const;

    static char LetterOf(BlockType type);
    static std::optional<BlockType> KindOf(char letter);

private:
    std::optional<TestDataFolder> folder;
};
