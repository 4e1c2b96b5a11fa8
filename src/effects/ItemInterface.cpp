/*
 * Supplies the steps the items share: counting clears, taking tiles and clearing them. TakeArea
 * puts plain tiles in the board's path and animals in the chain, and a later ClearPath reads both.
 * The path is held by the board in between, so an item has to keep just its chain.
 */
#include "effects/ItemInterface.h"

#include <algorithm>

#include "board/Block.h"
#include "board/BoardManager.h"
#include "effects/BoardCells.h"
#include "effects/SpecialBlockEffect.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "round/RoundState.h"
#include "round/RoundTally.h"

namespace tumbleton {

void ItemInterface::CountSameKind(BlockType kind, int32_t& currentTime) {
    if (kind != type) {
        currentTime = 0;
        return;
    }
    ++currentTime;
    // Fires on equality, not beyond it. With a threshold of 2, the second matching path fires; a
    // count left at 2 would go to 3 and miss, so the items set it back to 0 when they finish.
    if (currentTime == timeConditionActive) SetRun();
}

bool ItemInterface::FireAtRandomCell(std::shared_ptr<SpecialBlockEffect>& chain, int& row, int& col) {
    BoardManager* board = BoardManager::instance.Get();
    if (!board) return false;
    RoundState::Set(GameState::EFFECT);
    // Replaces the chain the item held from its last firing.
    chain = std::make_shared<SpecialBlockEffect>(*board);
    row = engine::Random::Range(0, board->height);
    col = engine::Random::Range(0, board->width);
    return true;
}

void ItemInterface::TakeArea(const std::vector<engine::Ref<Block>>& area, SpecialBlockEffect* chain) {
    BoardManager* board = BoardManager::instance.Get();
    if (!board) return;
    std::vector<engine::Ref<Block>>& path = board->GetPath();
    for (const engine::Ref<Block>& ref : area) {
        Block* tile = ref.Get();
        if (!tile) continue;
        // Animals stay out of the path, so the item's clear does not include them. Without a chain
        // they are selected but queued nowhere.
        if (Block::IsSpecialBlock(*tile)) {
            if (chain) chain->AddSpecialBlock(tile);
        } else if (std::find(path.begin(), path.end(), ref) == path.end()) {
            path.push_back(ref);
        }
        tile->SetState(BlockState::Selected);
    }
}

std::vector<engine::Ref<Block>> ItemInterface::CellsAround(int row, int col, bool diagonals) {
    BoardManager* board = BoardManager::instance.Get();
    // The namespace is spelled out because this member hides the free function of the same name.
    return board ? tumbleton::CellsAround(*board, row, col, diagonals) : std::vector<engine::Ref<Block>>{};
}

engine::Vector3 ItemInterface::CellPosition(int row, int col) {
    BoardManager* board = BoardManager::instance.Get();
    return board ? CellWorld(*board, row, col) : engine::Vector3{};
}

void ItemInterface::ClearPath(const std::shared_ptr<SpecialBlockEffect>& chain) {
    BoardManager* board = BoardManager::instance.Get();
    // A chain with no animals counts as no chain, and the round's own observer is used instead.
    const bool chainWaits = chain && !chain->specialBlocks.empty();
    // An empty clear would never land and leave the round in EFFECT: nothing to clear means the animals
    // of the area fire at once, or the round simply goes on.
    if (!board || board->GetPath().empty()) {
        if (chainWaits)
            chain->Execute();
        else
            RoundState::Set(GameState::PLAYING);
        return;
    }
    // Observers of earlier clears are dropped before the one for this clear is added.
    Block::observers.clear();
    Block::PrepareEatBlock();
    if (chainWaits)
        Block::AddObserver(chain);
    else if (BlockObserver* round = RoundState::Observer())
        Block::AddObserver(*round);
    board->EatBlocks(EatType::SpecialEat);
}

void ItemInterface::Show(bool on) {
    // Showing also counts a firing in the tally, so call it with true once per firing.
    if (on) RoundTally::ItemFired();
    gameObject().SetActive(on);
}

void ItemInterface::Restart(engine::Animator* animation) {
    // Without an animator, a controller or a state there is nothing to play; otherwise the
    // controller's first state is used.
    if (animation && animation->controller && !animation->controller->states.empty())
        animation->Play(animation->controller->states.front().name);
}

}  // namespace tumbleton
