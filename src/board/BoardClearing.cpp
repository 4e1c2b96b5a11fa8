// BoardManager, clearing and refill: the size check, the special tile of a long path, the reports to
// the combo counter and the score, new tiles in the staging rows, compaction, the falls, the no-moves
// rebuild, and the end of play at time over.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/Block.h"
#include "board/BlockMaker.h"
#include "board/BoardManager.h"
#include "board/BoardSound.h"
#include "board/LineRenderPooling.h"
#include "board/SuggestionMove.h"
#include "effects/SpecialBlockEffect.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "round/ComboManager.h"
#include "round/LoadTime.h"
#include "round/RoundState.h"
#include "round/RoundTally.h"
#include "round/ScoreCalculator.h"
#include "round/ScorePop.h"

namespace tumbleton {

namespace {
constexpr int MinimumPath = 3;
constexpr int StagingRow = 7;  // the first row above the board

// The special tile a player's path of `length` tiles leaves in its last cell, if any.
std::optional<BlockType> SpecialForLength(size_t length) {
    if (length >= 8) return BlockType::Bird;
    if (length == 7) return BlockType::Puppy;
    if (length == 6) return BlockType::Bunny;
    if (length == 5) return BlockType::Sun;
    return std::nullopt;
}

bool Contains(const std::vector<engine::Ref<Block>>& list, const Block* block) {
    return std::any_of(list.begin(), list.end(), [block](const engine::Ref<Block>& b) { return b == block; });
}

std::vector<BlockType> KindsOf(const std::vector<engine::Ref<Block>>& path) {
    std::vector<BlockType> kinds;
    for (const auto& tile : path)
        if (tile && std::find(kinds.begin(), kinds.end(), tile->type) == kinds.end())
            kinds.push_back(tile->type);
    return kinds;
}

void ReportToCombo() {
    ComboManager* combo = ComboManager::instance.Get();
    if (!combo) return;
    combo->Count();
    combo->startTime = 0;
    combo->CheckCombo();
}
}  // namespace

BoardManager::Offsets BoardManager::FreshOffsets() {
    Offsets offsets;
    for (int col = 0; col < GridSize; ++col) offsets[col] = StagingRow;
    return offsets;
}

void BoardManager::EatBlocks(EatType type) {
    const size_t n = path.size();
    if (type == EatType::NormalEat && n < MinimumPath) {
        UnSelectBlockOnPath();
        PlayBoardSfx(SFX::EAT_BLOCK_FAIL);
        return;
    }
    if (n == 0) {
        // Nothing would fall, so no landing could end the clear and the round would stay in EFFECT:
        // an empty effect clear settles at once instead.
        engine::Log::Debug("EatBlocks: an effect handed over no tiles");
        Block::NotifyLandedNow();
        return;
    }
    if (suggetionMove) suggetionMove->Disable();
    if (type == EatType::NormalEat && !MakeSpecialBlockAtPathEnd()) return;
    if (type == EatType::NormalEat) RoundTally::PathAccepted(static_cast<int>(n));
    RoundState::Set(GameState::EFFECT);
    ReportToCombo();
    const int currentCombo = ComboManager::instance ? ComboManager::instance->GetCombo() : 1;
    ScoreClear(currentCombo, type);
    Offsets offsets = FreshOffsets();
    CreatBlockAfterEat(offsets);
    DestroyBlockOnPath(offsets);
    RebuildUntilAMoveExists();
    if (LineRenderPooling::current) LineRenderPooling::current->UnUsedAllPooledObject();
    if (suggetionMove) suggetionMove->ResetTime();
}

void BoardManager::ScoreClear(int multiplier, EatType type) {
    ScoreCalculator* calculator = ScoreCalculator::instance.Get();
    const int before = calculator ? calculator->GetScore() : 0;
    if (calculator) calculator->CalculateScore(path, multiplier);
    const int after = calculator ? calculator->GetScore() : 0;
    RoundTally::Cleared(static_cast<int>(path.size()), KindsOf(path), multiplier, after - before);
    for (const engine::Ref<Block>& tile : path)
        if (tile) RoundTally::TileCleared(tile->type);
    // The points rise from where the finger ended: the path's last tile (a special tile took the very
    // last cell and stays). An animal's or an item's clear gets the larger pop.
    if (ScorePop::instance && !path.empty() && path.back())
        ScorePop::instance->Show(after - before, path.back()->gameObject().position(),
                                 type != EatType::NormalEat);
}

bool BoardManager::MakeSpecialBlockAtPathEnd() {
    const std::optional<BlockType> kind = SpecialForLength(path.size());
    if (!kind) return true;
    if (*kind == BlockType::Bird) {
        const int seconds = 2 * static_cast<int>(path.size()) - 16;
        if (seconds != 0) {
            if (LoadTime::instance) LoadTime::instance->AddTime(seconds);
            // Shown at the path's last tile, which is still on the path here.
            if (ComboManager::instance)
                ComboManager::instance->ActiveCombos("+" + std::to_string(seconds) + "s");
        }
    }
    Block* special = BlockMaker::instance ? BlockMaker::instance->InstanceBlock(*kind) : nullptr;
    if (!special) {
        engine::Log::Debug("Chua tao duoc quan dac biet");
        return false;
    }
    Block& last = *path.back();
    special->SetState(BlockState::Normal);
    special->gameObject().SetParent(&gameObject());
    special->gameObject().SetPosition(last.gameObject().position());
    special->x = last.x;
    special->y = last.y;
    Cell(last.y, last.x) = special;
    last.SetState(BlockState::Destroy);
    path.pop_back();
    RoundTally::SpecialMade(*kind);
    return true;
}

void BoardManager::CreatBlockAfterEat(Offsets& offsets) {
    const std::vector<engine::Ref<Block>> tiles = path;
    for (const auto& block : tiles) {
        if (!block) continue;
        const int col = block->x;
        if (offsets[col] >= GridSize) {
            engine::Log::Debug("CreatBlockAfterEat: no staging row left in column " + std::to_string(col));
            continue;
        }
        CreateRandomBlock(offsets[col], col);
        offsets[col] += 1;
    }
}

void BoardManager::DestroyBlockOnPath(Offsets& offsets) {
    std::vector<engine::Ref<Block>> moveList;
    std::vector<engine::Ref<Block>> deleteList;
    // The cells above one path tile, up to the column's last filled cell.
    auto forEachAbove = [&](const Block& tile, auto&& fn) {
        for (int row = tile.y + 1; row <= offsets[tile.x] - 1; ++row)
            if (Block* above = GetBlock(row, tile.x)) fn(*above, row);
    };
    const std::vector<engine::Ref<Block>> tiles = path;
    // A fall starts from the tile's own cell, not from where it is on screen: a tile still falling from
    // an earlier clear would otherwise come to rest between two cells.
    for (const auto& tile : tiles)
        if (tile)
            forEachAbove(*tile,
                         [&](Block& above, int row) { above.SetDerection(CellPosition(row, tile->x)); });
    // One row lower for every path tile below it in its column.
    for (const auto& tile : tiles)
        if (tile)
            forEachAbove(*tile, [&](Block& above, int) {
                if (!Contains(moveList, &above)) moveList.emplace_back(above);
                above.MoveDown();
            });
    for (const auto& tile : tiles) {
        if (!tile) continue;
        const int col = tile->x;
        const int row = tile->y;
        deleteList.emplace_back(GetBlock(row, col));
        for (int i = row; i <= offsets[col] - 2; ++i) {
            Cell(i, col) = Cell(i + 1, col);
            if (Cell(i, col)) Cell(i, col)->y = i;
        }
        offsets[col] -= 1;
    }
    engine::Log::Debug("BLock to delete: " + std::to_string(deleteList.size()));
    std::erase_if(moveList, [&](const engine::Ref<Block>& b) { return Contains(deleteList, b.Get()); });
    for (const auto& moving : moveList) {
        if (!moving) continue;
        if (moving->gameObject().position().y <= moving->direction.y) engine::Log::Debug("WTF");
        if (Contains(deleteList, moving.Get())) engine::Log::Debug("WTFFFF");
    }
    for (const auto& doomed : deleteList)
        if (doomed) doomed->SetState(BlockState::Destroy);
    for (const auto& moving : moveList)
        if (moving) moving->SetMove();
    path.clear();
    PlayBoardSfx(SFX::EAT_1);
}

void BoardManager::EatAllBlockInPath() {
    Block::observers.clear();
    if (BlockObserver* round = RoundState::Observer()) Block::AddObserver(*round);
    Block::PrepareEatBlock();
    Offsets offsets = FreshOffsets();
    CreatBlockAfterEat(offsets);
    DestroyBlockOnPath(offsets);
}

void BoardManager::EatBlock(Block& block) {
    path.emplace_back(block);
    EatAllBlockInPath();
}

void BoardManager::AutoEatSpecialBlock() {
    auto chain = std::make_shared<SpecialBlockEffect>(*this, GameState::GAMEOVER);
    for (int row = 0; row < width; ++row)
        for (int col = 0; col < height; ++col)
            if (Block* block = GetBlock(row, col); block && Block::IsSpecialBlock(*block))
                chain->AddSpecialBlock(block);
    if (!chain->specialBlocks.empty()) {
        // The chain fires the animals one after another and ends the round with GAMEOVER.
        Block* first = chain->specialBlocks.front().Get();
        chain->specialBlocks.pop_front();
        chain->Effect(first);
        return;
    }
    UnSelectBlockOnPath();
    if (suggetionMove) suggetionMove->Disable();
    RoundState::Set(GameState::GAMEOVER);
}

}  // namespace tumbleton
