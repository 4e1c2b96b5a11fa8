/*
 * Marks the carrots when the bottle fires and clears them when the rainbow ends. SetRun puts them
 * in the board's path, where they wait until Finish hands that path to ClearPath.
 */
#include "effects/Bottle.h"

#include "board/Block.h"
#include "board/BoardManager.h"
#include "board/BoardSound.h"
#include "round/RoundState.h"

namespace tumbleton {

void Bottle::Awake() {
    timeConditionActive = 2;
    type = BlockType::Purpleonion;
    Show(false);
}

void Bottle::CheckRunConditon(BlockType kind) {
    CountSameKind(kind, currentTime);
}

void Bottle::SetRun() {
    RoundState::Set(GameState::EFFECT);
    Show(true);
    Restart(rainbow.Get());
    PlayBoardSfx(SFX::CAUVONG);
    BoardManager* board = BoardManager::instance.Get();
    if (!board) return;
    std::vector<engine::Ref<Block>> carrots;
    for (int row = 0; row < board->width; ++row)
        for (int col = 0; col < board->height; ++col)
            if (Block* tile = board->GetBlock(row, col); tile && tile->type == eatType)
                carrots.emplace_back(tile);
    // No chain is needed: the filter above admits a single kind, so there are no animals to queue.
    TakeArea(carrots, nullptr);
}

void Bottle::Finish() {
    // Starts the count afresh so that two more paths can fire the bottle.
    currentTime = 0;
    Show(false);
    ClearPath(nullptr);
}

}  // namespace tumbleton
