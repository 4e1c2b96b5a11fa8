/*
 * Finds one playable move by copying the board's tiles into a plain grid and walking greedily from
 * each tile in turn until a walk ends at exactly three. A search replaces searchPath, and the hint
 * code selects the tiles listed there or puts them back to Normal. Update counts playing time up
 * to the hint delay and then shows a single hint; ResetTime has to run before it shows another.
 * The board must be set first, as a search without one finds nothing.
 */
#include "board/SuggestionMove.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "board/Block.h"
#include "board/BoardManager.h"
#include "platform/core/Time.h"
#include "round/RoundState.h"

namespace tumbleton {

namespace {
constexpr float HintSeconds = 3;
constexpr size_t MoveLength = 3;
// One step more than a move needs, so that a chain that goes on to a fourth tile can be told from
// one that stops at three.
constexpr int WalkSteps = 3;

// Where the walk looks next, in order: below, below right, below left, right, above right, left,
// above left, above (row, column offsets).
constexpr std::array<std::pair<int, int>, 8> WalkOrder{{
    {-1, 0},
    {-1, 1},
    {-1, -1},
    {0, 1},
    {1, 1},
    {0, -1},
    {1, -1},
    {1, 0},
}};

}  // namespace

void SuggestionMove::SetBoardManager(BoardManager& board) {
    boardManager = board;
}

bool SuggestionMove::CheckPath() {
    Search();
    return !searchPath.empty();
}

void SuggestionMove::GetHint() {
    // Set even when the search finds nothing, so that Update does not search again in every frame.
    isHinted = true;
    Search();
    // The loop runs over a copy, which stays valid even if a tile's state change leads to a new
    // search that refills searchPath.
    const std::vector<engine::Ref<Block>> hinted = searchPath;
    for (const auto& block : hinted)
        if (block) block->SetState(BlockState::Selected);
}

// Works on the result of the latest search, so a CheckPath or SearchPath made while a hint is on
// show changes which tiles are put back.
void SuggestionMove::Disable() {
    const std::vector<engine::Ref<Block>> hinted = searchPath;
    for (const auto& block : hinted)
        if (block) block->SetState(BlockState::Normal);
}

void SuggestionMove::ResetTime() {
    waitingTime = 0;
    isHinted = false;
}

std::vector<engine::Ref<Block>> SuggestionMove::SearchPath() {
    Search();
    return searchPath;
}

static_assert(std::tuple_size_v<SuggestionMove::Cells> == BoardManager::GridSize, "a copy of the whole grid");

void SuggestionMove::Search() {
    searchPath.clear();
    if (!boardManager) return;
    // The board is read once into a plain copy: the walk below looks at each cell up to 24 times, and
    // nothing changes the board while it runs.
    const BoardManager& board = *boardManager;
    // Rows are counted by width and columns by height. The cap at GridSize keeps the indexes
    // inside the fixed array.
    const int rows = std::min(board.width, BoardManager::GridSize);
    const int cols = std::min(board.height, BoardManager::GridSize);
    Cells cells{};
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            Block* block = board.GetBlock(row, col);
            if (!block) continue;
            // An animal tile is a move by itself. The whole grid is read before the first walk, so
            // one found in the last cell still goes before any chain.
            if (Block::IsSpecialBlock(*block)) {
                searchPath = {engine::Ref<Block>(block)};
                return;
            }
            cells[static_cast<size_t>(row)][static_cast<size_t>(col)] = {block, block->type, block->x,
                                                                         block->y};
        }
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            const TileCopy* start = &cells[static_cast<size_t>(row)][static_cast<size_t>(col)];
            if (!start->block) continue;
            std::array<const TileCopy*, WalkSteps + 1> walk{start};
            size_t length = 1;
            for (int step = 0; step < WalkSteps; ++step) {
                const TileCopy* next = NextOnWalk(cells, rows, cols, walk.data(), length);
                if (!next) break;  // from the same tile the next step would find nothing again
                walk[length++] = next;
            }
            // The length includes the start tile: two steps give 3 and are accepted, while one
            // step gives 2 and three steps give 4, and the search moves on to the next start.
            if (length == MoveLength) {
                for (size_t i = 0; i < length; ++i) searchPath.emplace_back(walk[i]->block);
                return;
            }
        }
    }
}

// Takes the first neighbour in WalkOrder that fits and never goes back to try another, so the
// order of that table decides which moves are found.
const SuggestionMove::TileCopy* SuggestionMove::NextOnWalk(const Cells& cells, int rows, int cols,
                                                           const TileCopy* const* walk, size_t length) {
    const TileCopy& current = *walk[length - 1];
    for (const auto& [dr, dc] : WalkOrder) {
        // y is the row and x the column: from x 2, y 5 the first cell tried is row 4, column 2.
        const int row = current.y + dr;
        const int col = current.x + dc;
        if (row < 0 || row >= rows || col < 0 || col >= cols) continue;
        const TileCopy* next = &cells[static_cast<size_t>(row)][static_cast<size_t>(col)];
        if (!next->block || std::find(walk, walk + length, next) != walk + length) continue;
        // Block::IsSameType and Block::IsNear, on the copy.
        if (Block::CheckSameType(current.type, next->type) && std::abs(current.x - next->x) <= 1 &&
            std::abs(current.y - next->y) <= 1)
            return next;
    }
    return nullptr;
}

// Makes the same step on the live board. Only the last tile of the walk is read; the tiles ruled
// out are those in searchPath.
Block* SuggestionMove::CheckNextBlockToPath(const std::vector<engine::Ref<Block>>& walk) {
    if (walk.empty() || !walk.back() || !boardManager) return nullptr;
    const Block& current = *walk.back();
    const BoardManager& board = *boardManager;
    for (const auto& [dr, dc] : WalkOrder) {
        const int row = current.y + dr;
        const int col = current.x + dc;
        if (row < 0 || row >= board.width || col < 0 || col >= board.height) continue;
        Block* next = board.GetBlock(row, col);
        if (next && isDrawNextBlock(current, *next)) return next;
    }
    return nullptr;
}

bool SuggestionMove::isDrawNextBlock(const Block& currentBlock, const Block& nextBlock) const {
    return !InSearchPath(nextBlock) && currentBlock.IsSameType(nextBlock) && currentBlock.IsNear(nextBlock);
}

bool SuggestionMove::InSearchPath(const Block& block) const {
    return std::any_of(searchPath.begin(), searchPath.end(),
                       [&block](const engine::Ref<Block>& b) { return b == &block; });
}

void SuggestionMove::Update() {
    if (!RoundState::IsPlaying()) return;
    // The frame that brings the timer to 3 seconds only adds time; the hint comes with the next
    // playing frame.
    if (waitingTime < HintSeconds)
        waitingTime += engine::Time::deltaTime;
    else if (!isHinted)
        GetHint();
}

}  // namespace tumbleton
