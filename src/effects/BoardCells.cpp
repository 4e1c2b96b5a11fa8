/*
 * Reads a cell's neighbours and world position from the board, which it takes as const and leaves
 * unchanged.
 */
#include "effects/BoardCells.h"

#include "board/Block.h"
#include "board/BoardManager.h"
#include "platform/core/SceneObject.h"

namespace tumbleton {

std::vector<engine::Ref<Block>> CellsAround(const BoardManager& board, int row, int col, bool diagonals) {
    std::vector<engine::Ref<Block>> cells;
    for (int r = row - 1; r <= row + 1; ++r)
        for (int c = col - 1; c <= col + 1; ++c) {
            // The first index is bounded by width and the second by height. On a board of at least
            // 2 x 2, cell (0, 0) yields four entries with diagonals and three without.
            const bool onBoard = r >= 0 && r < board.width && c >= 0 && c < board.height;
            const bool diagonal = r != row && c != col;
            if (onBoard && (diagonals || !diagonal)) cells.emplace_back(board.GetBlock(r, c));
        }
    return cells;
}

engine::Vector3 CellWorld(const BoardManager& board, int row, int col) {
    if (const Block* tile = board.GetBlock(row, col)) return tile->gameObject().position();
    // ToScreen's offset is relative to the board, so the board's position is added.
    const engine::Vector3 boardAt = board.gameObject().position();
    const engine::Vector2 local = board.ToScreen(row, col);
    return {boardAt.x + local.x, boardAt.y + local.y, boardAt.z};
}

}  // namespace tumbleton
