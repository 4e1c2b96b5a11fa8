#pragma once
// BoardManager: the board of the gameplay scene. It owns the grid of tiles and the player's path, places
// every tile at its cell, fills empty cells with random produce, and clears paths: the clear turns the
// end of a long path into a special tile, reports to the combo counter and the score, compacts the
// columns, makes new tiles above the board and lets everything above a gap fall in.
//
// Coordinates: row 0 is the bottom row, column 0 the leftmost; the grid is indexed [row][column]. Rows 0
// to 6 are the board; rows 7 to 13 are staging rows where new tiles wait before they fall in.
//
// Sections of the implementation: BoardManager.cpp (grid and filling), BoardPath.cpp (the path),
// BoardClearing.cpp (clearing and refill).

#include <array>
#include <map>
#include <vector>

#include "board/BlockTypes.h"
#include "board/BoardGeometry.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Slot.h"

namespace tumbleton {

class Block;
class SuggestionMove;

class BoardManager final : public engine::Component {
public:
    static constexpr int GridSize = 14;  // rows and columns of the grid array, staging rows included
    // Column -> the first free row above that column's tiles, made afresh for every clear.
    using Offsets = std::map<int, int>;

    static inline engine::Slot<BoardManager> instance;
    float blockSize = CellSize;  // one cell in world units
    int width = 7;               // rows of the board; set to 7 at start whatever was authored
    int height = 7;              // columns of the board; set to 7 at start
    std::array<std::array<engine::Ref<Block>, GridSize>, GridSize> listBlocks;  // [row][column]
    std::vector<engine::Ref<Block>> path;       // the current path, in the order the tiles were added
    engine::Ref<SuggestionMove> suggetionMove;  // the move search on this object; found by BoardInit

    // --- Grid and filling ---
    // Builds the round's board: the avatar's tiles, random filling, and a rebuild if no move exists.
    // Runs inside the state change to PLAYING while the board has an empty cell.
    void BoardInit();
    // Fills every empty board cell with a random tile; occupied cells stay as they are.
    void CreateBoardGame();
    // A random tile that is not a Sun in one cell (also a staging cell). Logs and leaves it empty when
    // no tile can be made.
    void CreateRandomBlock(int row, int col);
    // A tile of the given kind in one cell.
    void CreateRandomBlock(int row, int col, BlockType type);
    // Local position of the cell at row `x`, column `y` (horizontal, vertical).
    engine::Vector2 ToScreen(int x, int y) const;
    // World position of a cell's centre (staging rows included), whatever lies in it.
    engine::Vector3 CellPosition(int row, int col) const;
    // The tile in a grid cell; nullptr when the cell is empty or outside the grid. Do not keep it.
    Block* GetBlock(int row, int col) const;
    // The `width` tiles of one board row from left to right; empty for a row outside the board.
    std::vector<engine::Ref<Block>> GetRow(int row) const;
    // True when any board cell is empty.
    bool IsEmptyBoardGameStatus() const;
    // Replaces all 49 tiles (the no-moves rebuild).
    void RecreateBoardGame();
    // The no-moves test after the board changed: while the move search finds no move, logs "HET DUONG DI"
    // and rebuilds the board, since a rebuild can deal another board without a move; at most
    // MaxRebuilds times in a row (a draw pool the search can never find a move in would rebuild for
    // ever). Tells the player on the board. Returns how many rebuilds it made.
    static constexpr int MaxRebuilds = 8;
    int RebuildUntilAMoveExists();

    // --- The path ---
    // Offers a tile entered by the finger: starts, extends or steps back the path, or ignores it.
    void AddBlockToPath(Block& block);
    // True when the path is not empty and every tile has the first tile's kind (a Sun is its own kind).
    bool CheckSameTypeInPath() const;
    // Every path tile back to Normal (its connector is given back), then the path is emptied.
    void UnSelectBlockOnPath();
    // Effects and items append the tiles they want cleared here before they call EatBlocks.
    std::vector<engine::Ref<Block>>& GetPath() { return path; }
    void SetPath(std::vector<engine::Ref<Block>> newPath) { path = std::move(newPath); }
    // Every board tile dances (a long combo run).
    void ChangeAllToExcited();
    // Every board tile not on the path goes back to sleep (the combo run ended).
    void ChangeAllToNormal();

    // --- Clearing and refill ---
    // Clears the path. The caller has emptied the observer list, reset the landing counters and
    // registered one observer. A player's path (NormalEat) needs three tiles; SpecialEat needs one.
    void EatBlocks(EatType type);
    // One new random tile in the staging rows for each path tile (internal).
    void CreatBlockAfterEat(Offsets& offsets);
    // Removes the path's tiles, compacts the columns and starts the falls (internal).
    void DestroyBlockOnPath(Offsets& offsets);
    // Clears every path tile without the player's rules, the special tile, the combo or the score.
    void EatAllBlockInPath();
    // Clears one tile.
    void EatBlock(Block& block);
    // The end of play at time over: the animals left on the board fire in a chain, or the round ends.
    void AutoEatSpecialBlock();

    void Start() override;

private:
    // A grid cell by reference; the indexes must lie inside the grid.
    engine::Ref<Block>& Cell(int row, int col);
    void Place(Block& block, int row, int col);
    bool OnPath(const Block& block) const;
    bool MakeSpecialBlockAtPathEnd();
    // Scores the path with the multiplier and records the clear in the round's tally.
    void ScoreClear(int multiplier, EatType type);
    static Offsets FreshOffsets();
};

}  // namespace tumbleton
