#pragma once
// SuggestionMove: finds one move on the board. The board uses it as its no-moves test after it is built
// and after every clear; after 3 seconds of play without an accepted clear the move found is shown as
// the hint. A move is an animal tile (it can be tapped), or exactly three matching neighbours found by a
// fixed greedy walk; a walk that reaches four tiles does not count.

#include <array>
#include <cstddef>
#include <vector>

#include "board/BlockTypes.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace tumbleton {

class Block;
class BoardManager;

class SuggestionMove final : public engine::Component {
public:
    engine::Ref<BoardManager> boardManager;
    std::vector<engine::Ref<Block>> searchPath;  // the last move found, which is also the hint on show
    float waitingTime = 0;                       // seconds of PLAYING time since the last reset
    bool isHinted = false;                       // a hint was shown since the last reset

    void SetBoardManager(BoardManager& board);
    // Searches afresh; true when the board holds a move. Leaves the timer alone.
    bool CheckPath();
    // Shows the move found as selected tiles; nothing when there is none.
    void GetHint();
    // Takes the hint back (its tiles to Normal); the list is kept.
    void Disable();
    // Restarts the idle timer (an accepted clear).
    void ResetTime();

    std::vector<engine::Ref<Block>> SearchPath();
    // The next step of the walk from the last tile of `walk`, or nullptr.
    Block* CheckNextBlockToPath(const std::vector<engine::Ref<Block>>& walk);
    bool isDrawNextBlock(const Block& currentBlock, const Block& nextBlock) const;

    // The hint timer.
    void Update() override;

    // What the search reads of a tile, copied once per search.
    struct TileCopy {
        Block* block = nullptr;
        BlockType type{};
        int x = 0, y = 0;
    };
    using Cells = std::array<std::array<TileCopy, 14>, 14>;  // a copy of BoardManager's grid of tiles

private:
    bool InSearchPath(const Block& block) const;
    // SearchPath without handing out a copy: the move found is left in searchPath.
    void Search();
    // The walk of the search on the copy (rows x cols of it): the tile after walk[length - 1], or nullptr.
    static const TileCopy* NextOnWalk(const Cells& cells, int rows, int cols, const TileCopy* const* walk,
                                      size_t length);
};

}  // namespace tumbleton
