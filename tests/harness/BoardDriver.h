#pragma once
// Board helpers for harness tests: where a cell is in the world (to aim the pointer), dragging through
// cells, and laying out a board from rows of letters, top row first:
//
//   board.Lay({"AAACCTT",    // row 6
//              ...
//              "SAUTWOD"});  // row 0
//
// Letters: A Apple, C Carrot, R Corn, N Pineapple, P Pumpkin, W Strawberry, T Tomato, E Eggplant,
// H Chili, O Purpleonion, S Sun, B Bird, U Bunny, D Puppy; '.' leaves the cell as it is.

#include <string>
#include <utility>
#include <vector>

#include "board/BlockTypes.h"
#include "harness/GameHarness.h"

namespace tumbleton {

class Block;

namespace harness {

struct Cell {
    int row;
    int col;
};

class BoardDriver final {
public:
    explicit BoardDriver(GameHarness& game) : game_(game) {}

    // The world point at the centre of a cell (staging rows included).
    engine::Vector3 CellWorld(int row, int col) const;
    // Press on the first cell, move through the rest a frame each, release on the last.
    void DragCells(const std::vector<Cell>& cells);
    // The same drag within one frame.
    void DragCellsInOneFrame(const std::vector<Cell>& cells);
    void PressCell(Cell cell);
    void MoveToCell(Cell cell);
    void TapCell(Cell cell);

    // Replaces the tiles of the 7 x 7 board as drawn (see above). The board must have been built.
    void Lay(const std::vector<std::string>& rowsTopFirst);
    // The board as letters, top row first, '?' for a kind without a letter and ' ' for an empty cell.
    std::vector<std::string> Letters() const;
    Block* At(Cell cell) const;
    // Where a tile is on the 7 x 7 board; {-1, -1} once it has left it (or for nullptr).
    static Cell CellOf(const Block* tile);
    // How many tiles of that kind are on the board.
    static int CountKind(BlockType type);
    // Empty when all 49 cells hold a tile at rest exactly on its cell; otherwise what is wrong first.
    std::string Unsettled() const;

    static BlockType KindOf(char letter);
    static char LetterOf(BlockType type);

private:
    GameHarness& game_;
};

}  // namespace harness

}  // namespace tumbleton
