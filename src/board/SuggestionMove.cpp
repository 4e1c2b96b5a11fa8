#include "board/SuggestionMove.h"

#include <algorithm>
#include <array>
#include <utility>

#include "board/Block.h"
#include "board/BoardManager.h"
#include "platform/core/Time.h"
#include "round/RoundState.h"

namespace {
constexpr float HintSeconds = 3;
constexpr size_t MoveLength = 3;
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
    searchPath.clear();
    searchPath = SearchPath();
    return !searchPath.empty();
}

void SuggestionMove::GetHint() {
    isHinted = true;
    searchPath.clear();
    searchPath = SearchPath();
    const std::vector<engine::Ref<Block>> hinted = searchPath;
    for (const auto& block : hinted)
        if (block) block->SetState(BlockState::Selected);
}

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
    searchPath.clear();
    if (!boardManager) return searchPath;
    const BoardManager& board = *boardManager;
    for (int row = 0; row < board.width; ++row)
        for (int col = 0; col < board.height; ++col)
            if (Block* block = board.GetBlock(row, col); block && Block::IsSpecialBlock(*block)) {
                searchPath = {engine::Ref<Block>(block)};
                return searchPath;
            }
    for (int row = 0; row < board.width; ++row) {
        for (int col = 0; col < board.height; ++col) {
            Block* start = board.GetBlock(row, col);
            if (!start) continue;
            searchPath = {engine::Ref<Block>(start)};
            for (int step = 0; step < WalkSteps; ++step)
                if (Block* next = CheckNextBlockToPath(searchPath)) searchPath.emplace_back(next);
            if (searchPath.size() == MoveLength) return searchPath;
        }
    }
    searchPath.clear();
    return searchPath;
}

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
    if (waitingTime < HintSeconds)
        waitingTime += engine::Time::deltaTime;
    else if (!isHinted)
        GetHint();
}
