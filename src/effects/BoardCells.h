#pragma once
// Board cells as the animal effects and the items see them: the square or plus around a cell, and where
// a cell is in the world.

#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace tumbleton {

class Block;
class BoardManager;

// The tiles of the 3 x 3 square (diagonals) or the plus (no diagonals) centred on a cell, those that lie
// on the board only, rows low to high and columns left to right. An empty cell gives an empty entry.
std::vector<engine::Ref<Block>> CellsAround(const BoardManager& board, int row, int col, bool diagonals);
// World position of a board cell: its tile's, or the cell's own place on the board when it is empty.
engine::Vector3 CellWorld(const BoardManager& board, int row, int col);

}  // namespace tumbleton
