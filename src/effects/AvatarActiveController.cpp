/*
 * Applies the power of the round's avatar to a new board: more time, an experience or gold bonus,
 * animal tiles, a starting score or a smaller draw pool. AvatarEffect picks the power by avatar id
 * and reaches the round's managers through their static instances; a power whose manager is absent
 * is skipped.
 */
#include "effects/AvatarActiveController.h"

#include <algorithm>

#include "board/BlockMaker.h"
#include "board/BoardGeometry.h"
#include "board/BoardManager.h"
#include "daily/DailyFarm.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "profile/Attributes.h"
#include "round/GameManager.h"
#include "round/LoadTime.h"
#include "round/ScoreCalculator.h"

namespace tumbleton {

namespace {
constexpr int StartScore = 500000;

void AddTime(int seconds) {
    if (LoadTime::instance) LoadTime::instance->AddTime(seconds);
}

void SetExpBonus(float fraction) {
    if (GameManager::instance) GameManager::instance->SetAvatarExpBonus(fraction);
}

void SetGoldBonus(float fraction) {
    if (GameManager::instance) GameManager::instance->SetAvatarGoldBonus(fraction);
}

// Draws cells until an empty one comes up. The board is empty when the power runs, so the first draw
// already finds one; the guard keeps a full board from drawing for ever.
void CreateOnEmptyCell(BoardManager& board, BlockType type) {
    if (!board.IsEmptyBoardGameStatus()) return;
    for (;;) {
        const int row = engine::Random::Range(0, BoardSide);
        const int col = engine::Random::Range(0, BoardSide);
        // A cell that holds a tile is drawn again, so no tile already on the board is replaced.
        if (board.GetBlock(row, col)) continue;
        board.CreateRandomBlock(row, col, type);
        return;
    }
}
}  // namespace

void AvatarActiveController::AvatarEffect() {
    BoardManager* board = BoardManager::instance.Get();
    // A second call for the same board does nothing; otherwise time would be added twice and more
    // kinds would leave the pool.
    if (board && appliedTo == board) return;
    // Noted before the power runs, so a power skipped for want of its manager is not tried again
    // on this board.
    appliedTo = board;
    switch (tumbleton::DailyFarm::RoundAvatar()) {
        case 1:
            AddTime(5);
            break;
        case 2:
            AddTime(10);
            break;
        case 3:
            AddTime(15);
            break;
        case 4:
            SetExpBonus(0.2f);
            break;
        case 5:
            SetExpBonus(0.4f);
            break;
        case 6:
            SetExpBonus(0.6f);
            break;
        case 7:
            SetGoldBonus(0.3f);
            break;
        case 8:
            SetGoldBonus(0.5f);
            break;
        case 9:
            if (board) PlaceSpecialBlocks(*board);
            break;
        case 10:
            if (ScoreCalculator::instance) ScoreCalculator::instance->SetScore(StartScore);
            break;
        case 11:
            RemoveProduceKind();
            break;
        case 12:
            // Each call counts the pool afresh: with two produce entries left, the first call
            // removes one and the second leaves the last in place.
            RemoveProduceKind();
            RemoveProduceKind();
            break;
        default:
            break;  // 13 is the default avatar: no power
    }
}

void AvatarActiveController::PlaceSpecialBlocks(BoardManager& board) {
    CreateOnEmptyCell(board, BlockType::Bird);
    CreateOnEmptyCell(board, BlockType::Puppy);
    CreateOnEmptyCell(board, BlockType::Bunny);
}

void AvatarActiveController::RemoveProduceKind() {
    BlockMaker* maker = BlockMaker::instance.Get();
    if (!maker) return;
    // A reference to the maker's own list, so the removal holds for whatever is drawn from it
    // later.
    std::vector<BlockTemplate>& pool = maker->listBlocks;
    // Filling needs one produce kind left to draw; a pool that has no more to spare keeps what it has.
    const auto produce = std::count_if(pool.begin(), pool.end(),
                                       [](const BlockTemplate& t) { return t.type != BlockType::Sun; });
    if (produce <= 1) {
        engine::Log::Debug("AvatarEffect: the draw pool has no produce kind to spare");
        return;
    }
    for (;;) {
        // The result is used as an index unchecked, so Range has to leave out its upper bound.
        const int index = engine::Random::Range(0, static_cast<int>(pool.size()));
        // The Sun is never removed. Redrawing comes to an end because at least two produce entries
        // are known to be in the pool here.
        if (pool[static_cast<size_t>(index)].type == BlockType::Sun) continue;
        pool.erase(pool.begin() + index);
        return;
    }
}

}  // namespace tumbleton
