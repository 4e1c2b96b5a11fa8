/*
 * Lets tests speak of the board in cells and letters while the game works in world points and
 * block types. Pointer calls turn cells into world points and pass them to the harness, which
 * queues the events and steps the frames. Laying and reading a board go through one letter table,
 * and both turn the rows over, since text runs from the top and row 0 is at the bottom. The live
 * board is looked up for each use, so a scene with a board must be loaded first.
 */
#include "harness/BoardDriver.h"

#include <cmath>
#include <stdexcept>

#include "board/Block.h"
#include "board/BoardManager.h"
#include "platform/core/Scene.h"

namespace tumbleton {

namespace harness {
namespace {

// Searched in both directions with the first match winning, so each letter and each kind should
// appear once.
constexpr std::pair<char, BlockType> kLetters[] = {
    {'A', BlockType::Apple},       {'C', BlockType::Carrot},   {'R', BlockType::Corn},
    {'N', BlockType::Pineapple},   {'P', BlockType::Pumpkin},  {'W', BlockType::Strawberry},
    {'T', BlockType::Tomato},      {'E', BlockType::Eggplant}, {'H', BlockType::Chili},
    {'O', BlockType::Purpleonion}, {'S', BlockType::Sun},      {'B', BlockType::Bird},
    {'U', BlockType::Bunny},       {'D', BlockType::Puppy},
};

// Looked up on every call and not stored, because booting another scene replaces the board.
BoardManager& Board() {
    if (!BoardManager::instance) throw std::logic_error("BoardDriver: the scene has no board");
    return *BoardManager::instance;
}

}  // namespace

// An unknown letter throws, so a typing error in a layout stops the test. Lay skips '.' before it
// gets here.
BlockType BoardDriver::KindOf(char letter) {
    for (auto [l, type] : kLetters)
        if (l == letter) return type;
    throw std::invalid_argument(std::string("BoardDriver: no tile kind for letter ") + letter);
}

// Gives '?' where KindOf would throw, so that any board can still be printed.
char BoardDriver::LetterOf(BlockType type) {
    for (auto [l, t] : kLetters)
        if (t == type) return l;
    return '?';
}

// ToScreen gives the cell's offset from the board object, so the object's own position is added:
// origin (1, 2) and offset (0.5, 3) give (1.5, 5).
engine::Vector3 BoardDriver::CellWorld(int row, int col) const {
    BoardManager& board = Board();
    const engine::Vector3 origin = board.gameObject().position();
    const engine::Vector2 local = board.ToScreen(row, col);
    return {origin.x + local.x, origin.y + local.y, 0};
}

void BoardDriver::PressCell(Cell cell) {
    game_.Press(CellWorld(cell.row, cell.col));
}
void BoardDriver::MoveToCell(Cell cell) {
    game_.MoveTo(CellWorld(cell.row, cell.col));
}
void BoardDriver::TapCell(Cell cell) {
    PressCell(cell);
    game_.Release();
}

void BoardDriver::DragCellsInOneFrame(const std::vector<Cell>& cells) {
    std::vector<engine::Vector3> points;
    // All points are worked out before the first event, so the drag aims at the cells as they lie
    // at its start.
    for (auto c : cells) points.push_back(CellWorld(c.row, c.col));
    game_.DragInOneFrame(points);
}

void BoardDriver::DragCells(const std::vector<Cell>& cells) {
    std::vector<engine::Vector3> points;
    for (auto c : cells) points.push_back(CellWorld(c.row, c.col));
    game_.Drag(points);
}

Block* BoardDriver::At(Cell cell) const {
    return Board().GetBlock(cell.row, cell.col);
}

// Compares addresses and does not read the tile, so the pointer may belong to a tile that has
// already left the board.
Cell BoardDriver::CellOf(const Block* tile) {
    if (!tile) return {-1, -1};
    BoardManager& board = Board();
    // Here width counts the rows and height the columns, as in the other loops over the board. The
    // staging rows above are not searched.
    for (int row = 0; row < board.width; ++row)
        for (int col = 0; col < board.height; ++col)
            if (board.GetBlock(row, col) == tile) return {row, col};
    return {-1, -1};
}

int BoardDriver::CountKind(BlockType type) {
    BoardManager& board = Board();
    int n = 0;
    for (int row = 0; row < board.width; ++row)
        for (int col = 0; col < board.height; ++col)
            if (const Block* tile = board.GetBlock(row, col); tile && tile->type == type) ++n;
    return n;
}

// Cells are checked from row 0 upwards, and the first problem found is returned. Emptiness is
// tested before anything is read from the tile.
std::string BoardDriver::Unsettled() const {
    BoardManager& board = Board();
    for (int row = 0; row < board.width; ++row)
        for (int col = 0; col < board.height; ++col) {
            const std::string cell = "cell (" + std::to_string(row) + ", " + std::to_string(col) + ")";
            Block* b = board.GetBlock(row, col);
            if (!b) return cell + " is empty";
            if (b->isMoving) return cell + " is still falling";
            const engine::Vector3 at = b->gameObject().position();
            const engine::Vector3 home = CellWorld(row, col);
            // Positions are floats, so a thousandth of a unit of difference still counts as at
            // rest on the cell.
            if (std::abs(at.x - home.x) > 1e-3f || std::abs(at.y - home.y) > 1e-3f)
                return cell + "'s tile rests at (" + std::to_string(at.x) + ", " + std::to_string(at.y) +
                       "), off its cell at (" + std::to_string(home.x) + ", " + std::to_string(home.y) + ")";
            // A tile's x is its column and its y its row: in cell (2, 5) it must hold x 5 and y 2.
            if (b->x != col || b->y != row) return cell + "'s tile believes it is elsewhere";
        }
    return "";
}

void BoardDriver::Lay(const std::vector<std::string>& rowsTopFirst) {
    BoardManager& board = Board();
    const int rows = static_cast<int>(rowsTopFirst.size());
    for (int i = 0; i < rows; ++i) {
        // Of seven strings the first lands in row 6 and the last in row 0. Fewer strings fill the
        // lowest rows and leave those above alone.
        const int row = rows - 1 - i;
        const std::string& line = rowsTopFirst[i];
        for (int col = 0; col < static_cast<int>(line.size()); ++col) {
            if (line[col] == '.') continue;
            // The old tile's object is destroyed first, because the new tile takes over its cell
            // and the old one would stay behind in the scene.
            if (Block* old = board.GetBlock(row, col)) game_.scene().Destroy(old->gameObject());
            board.CreateRandomBlock(row, col, KindOf(line[col]));
            if (!board.GetBlock(row, col)) throw std::logic_error("BoardDriver: no template for a laid tile");
        }
    }
}

std::vector<std::string> BoardDriver::Letters() const {
    BoardManager& board = Board();
    std::vector<std::string> rows;
    for (int row = board.width - 1; row >= 0; --row) {
        std::string line;
        for (int col = 0; col < board.height; ++col) {
            Block* b = board.GetBlock(row, col);
            // An empty cell reads as a space, which Lay does not accept; there a cell is skipped
            // with '.'.
            line += b ? LetterOf(b->type) : ' ';
        }
        rows.push_back(line);
    }
    return rows;
}

}  // namespace harness

}  // namespace tumbleton
