#pragma once
// Fixture for board tests: a small scene on the headless harness with a camera, the round's state
// machine, the sound manager, the board with its move search, the tile factory (the real tile
// templates), the input handler, the item handler and the connector pool. Boards are laid out as rows of
// letters, top row first, in the harness's alphabet (harness/BoardDriver.h: A Apple, C Carrot, S Sun, B Bird,
// U Bunny, D Puppy, ...).
//
//   Load();
//   Draw({"AAC....", ..., "S.B...."});   // row 6 first, row 0 last
//   cells.DragCells({{0, 0}, {0, 1}, {1, 1}});

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "board/Block.h"
#include "board/BlockMaker.h"
#include "board/BoardManager.h"
#include "board/LineRenderPooling.h"
#include "board/SuggestionMove.h"
#include "harness/BoardDriver.h"
#include "harness/GameHarness.h"
#include "round/GameManager.h"
#include "sound/SoundTypes.h"

namespace tumbleton {

struct BoardSceneOptions {
    // The draw pool at round start.
    std::vector<BlockType> pool{BlockType::Sun,        BlockType::Apple,  BlockType::Carrot,
                                BlockType::Strawberry, BlockType::Tomato, BlockType::Purpleonion};
    int pooledAmount = 16;
};

class BoardScene : public ::testing::Test {
public:
    // Whether an effect source of the scene's sound manager is playing that cue now.
    static bool Playing(SFX cue);
    // Whether the tile voice source is playing that voice now.
    static bool Voiced(BLOCKSOUND voice);

protected:
    void SetUp() override;
    void TearDown() override;

    // Builds and loads the scene and runs its first tick (Start of everything). The round is in EFFECT
    // until a test sets another state, so nothing fills the board by itself.
    void Load(BoardSceneOptions options = {});

    // Lays the drawn tiles into their cells; '.' leaves a cell as it is.
    void Draw(const std::vector<std::string>& rows) { cells->Lay(rows); }
    std::vector<std::string> Letters() const { return cells->Letters(); }

    void Tick(int frames = 1) { game->Step(frames); }
    void SetState(GameState state) { manager().SetGameState(state); }

    BoardManager& board() const { return *BoardManager::instance; }
    BlockMaker& maker() const { return *BlockMaker::instance; }
    LineRenderPooling& pool() const { return *LineRenderPooling::current; }
    GameManager& manager() const { return *GameManager::instance; }
    Block& At(int row, int col) const;
    // The kinds of the path, as letters.
    std::string PathLetters() const;
    // Lays a full board (so entering PLAYING does not fill it) and starts play.
    void Play(const std::vector<std::string>& rows);

    std::optional<harness::GameHarness> game;
    std::optional<harness::BoardDriver> cells;
};

}  // namespace tumbleton
