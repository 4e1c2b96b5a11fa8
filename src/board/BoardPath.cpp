// BoardManager, the path: the rules of the tiles the finger drags over, and the board-wide animations.

#include <algorithm>

#include "board/Block.h"
#include "board/BoardManager.h"
#include "board/LineRender.h"
#include "board/LineRenderPooling.h"

namespace tumbleton {

void BoardManager::AddBlockToPath(Block& block) {
    if (path.empty()) {
        path.emplace_back(block);
        block.SetState(BlockState::Selected);
        return;
    }
    if (!path.front() || !path.back() || Block::IsSpecialBlock(*path.front())) return;
    Block& last = *path.back();
    if (OnPath(block)) {
        // Stepping back: only the tile before the last one takes the last one off again.
        if (path.size() == 1 || path[path.size() - 2] != &block) return;
        last.SetState(BlockState::Normal);
        if (block.lineRender) block.lineRender->UnUsed();
        block.lineRender = LineRenderPooling::TakeLineRender();
        block.SetState(BlockState::Selected);
        path.pop_back();
        return;
    }
    if (!last.IsNear(block)) return;
    // Compared with the last tile only, so a Sun lets the kind change after it.
    if (!last.IsSameType(block)) return;
    last.DrawLine(block);
    path.emplace_back(block);
    block.lineRender = LineRenderPooling::TakeLineRender();
    block.SetState(BlockState::Selected);
}

bool BoardManager::CheckSameTypeInPath() const {
    if (path.empty() || !path.front()) return false;
    const BlockType first = path.front()->type;
    return std::all_of(path.begin(), path.end(),
                       [first](const engine::Ref<Block>& b) { return b && b->type == first; });
}

void BoardManager::UnSelectBlockOnPath() {
    // Normal may give back connectors but never changes the path; walk a copy all the same.
    const std::vector<engine::Ref<Block>> tiles = path;
    for (const auto& block : tiles)
        if (block) block->SetState(BlockState::Normal);
    path.clear();
}

void BoardManager::ChangeAllToExcited() {
    for (int row = 0; row < width; ++row)
        for (int col = 0; col < height; ++col)
            if (Block* block = GetBlock(row, col)) block->ChangeAnimation(BlockAnimationState::EXCITED);
}

void BoardManager::ChangeAllToNormal() {
    for (int row = 0; row < width; ++row)
        for (int col = 0; col < height; ++col)
            if (Block* block = GetBlock(row, col); block && !OnPath(*block))
                block->ChangeAnimation(BlockAnimationState::SLEEP);
}

bool BoardManager::OnPath(const Block& block) const {
    return std::any_of(path.begin(), path.end(),
                       [&block](const engine::Ref<Block>& b) { return b == &block; });
}

}  // namespace tumbleton
