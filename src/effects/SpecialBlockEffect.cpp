#include "effects/SpecialBlockEffect.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "board/Block.h"
#include "board/BoardManager.h"
#include "board/BoardSound.h"
#include "board/SpecialBlock.h"
#include "effects/BirdEffect.h"
#include "effects/BoardCells.h"
#include "effects/BunnyAniControl.h"
#include "effects/PuppyAniControl.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "round/RoundState.h"
#include "round/RoundTally.h"

namespace tumbleton {

namespace {
bool Holds(const auto& tiles, const Block& tile) {
    return std::any_of(tiles.begin(), tiles.end(),
                       [&](const engine::Ref<Block>& t) { return t.Get() == &tile; });
}

// The animation object an animal tile carries for its effect (the running bunny, the puppy's counter).
template <class T>
T* EffectChild(Block& tile) {
    return tile.gameObject().GetComponentInChildren<T>(true);
}

// The animal leaves its tile while its animation runs (the bunny runs off, the puppy jumps): the tile's
// own face is switched off, so the animal is not seen twice. The tile goes with the effect's clear.
void LeaveTile(Block& tile) {
    if (engine::SceneObject* face = tile.gameObject().Find("Face")) face->SetActive(false);
}
}  // namespace

SpecialBlockEffect::SpecialBlockEffect(BoardManager& board) : boardManager(board) {}

SpecialBlockEffect::SpecialBlockEffect(BoardManager& board, GameState endState)
    : boardManager(board), state(endState) {}

SpecialBlockEffect::SpecialBlockEffect() : boardManager(BoardManager::instance.ref()) {}

void SpecialBlockEffect::AddSpecialBlock(Block* tile) {
    if (!tile) {
        engine::Log::Debug("Add special Block null");
        return;
    }
    specialBlocks.emplace_back(tile);
}

void SpecialBlockEffect::Effect(Block* tile) {
    assert(!weak_from_this().expired() && "SpecialBlockEffect: make chains with std::make_shared");
    if (!tile || !tile->IsAlive()) {
        Execute();
        return;
    }
    tile->SetState(BlockState::Selected);
    RoundState::Set(GameState::EFFECT);
    RoundTally::AnimalFired(tile->type);
    block = tile;
    blocks.clear();
    blocks.emplace_back(tile);

    switch (tile->type) {
        case BlockType::Bird:
            if (auto* bird = dynamic_cast<SpecialBlock*>(tile)) {
                BirdEffect(*bird);
                return;
            }
            break;
        case BlockType::Bunny:
            BunnyEffect();
            return;
        case BlockType::Puppy:
            if (auto* counter = EffectChild<PuppyAniControl>(*tile)) {
                counter->gameObject().SetActive(true);
                counter->StartEffect(shared_from_this());
                LeaveTile(*tile);
            }
            PuppyEffect(*tile);
            return;
        default:
            break;
    }
    engine::Log::Debug("Loai hoa qua nay khong co tac dung dac biet");
    // Nothing would move the round on from EFFECT: put the tile back and go on with the chain as if
    // this one had fired, so a tap ends in PLAYING and time over still reaches GAMEOVER.
    tile->SetState(BlockState::Normal);
    block.Reset();
    blocks.clear();
    Execute();
}

void SpecialBlockEffect::Execute() {
    RoundState::Set(GameState::PLAYING);
    if (!specialBlocks.empty()) {
        if (!specialBlocks.front()) engine::Log::Debug("Special Block null");
        RoundState::Set(GameState::EFFECT);
        Block* next = specialBlocks.front().Get();
        specialBlocks.pop_front();
        Effect(next);
        return;
    }
    if (state == GameState::GAMEOVER) RoundState::Set(GameState::GAMEOVER);
}

// ---------------------------------------------------------------------------------------------------------
// Bird

bool SpecialBlockEffect::HasPlainProduce() const {
    if (!boardManager) return false;
    for (int row = 0; row < boardManager->height; ++row)
        for (int col = 0; col < boardManager->width; ++col) {
            const Block* tile = boardManager->GetBlock(row, col);
            if (tile && !Block::IsSpecialBlock(*tile) && tile->type != BlockType::Sun) return true;
        }
    return false;
}

std::optional<BlockType> SpecialBlockEffect::RandomBlockType() const {
    // Drawing a cell, not a kind, weights each kind by its number of tiles. The check first keeps the
    // draw from going on for ever on a board of nothing but animals and suns.
    if (!HasPlainProduce()) return std::nullopt;
    for (;;) {
        const int row = engine::Random::Range(0, boardManager->height);
        const int col = engine::Random::Range(0, boardManager->width);
        const Block* tile = boardManager->GetBlock(row, col);
        if (tile && !Block::IsSpecialBlock(*tile) && tile->type != BlockType::Sun) return tile->type;
    }
}

void SpecialBlockEffect::BirdEffect(SpecialBlock& bird) {
    const std::optional<BlockType> kind = RandomBlockType();
    birdEffects.clear();
    block = &bird;
    PlayBoardSfx(SFX::BIRD_FLY);
    if (kind) {
        const std::shared_ptr<SpecialBlockEffect> self = shared_from_this();
        for (int row = 0; row < boardManager->width; ++row)
            for (int col = 0; col < boardManager->height; ++col) {
                Block* tile = boardManager->GetBlock(row, col);
                if (!tile || tile->type != *kind) continue;
                blocks.emplace_back(tile);
                tile->SetState(BlockState::Selected);
                if (!bird.effectPrefab) continue;
                engine::SceneObject& flyer = bird.effectPrefab.Instantiate(bird.scene(), startPosition);
                auto* flight = flyer.GetComponent<tumbleton::BirdEffect>();
                if (!flight) continue;
                flight->target = tile;
                flight->onDestroy = [self](tumbleton::BirdEffect& arrived) {
                    self->OnBirdEffectDestroyed(arrived);
                };
                birdEffects.emplace_back(flight);
            }
    }
    engine::Log::Debug("So luong quan: " + std::to_string(blocks.size()));
    PlayBoardSfx(SFX::BIRD_PERCHE);
    // No bird in the air (no plain produce on the board, or a bird tile without its flyers): the effect
    // clears what it selected at once, the bird itself at the least.
    if (birdEffects.empty()) OnFinish();
}

void SpecialBlockEffect::OnBirdEffectDestroyed(tumbleton::BirdEffect& effect) {
    if (birdEffects.empty()) return;
    std::erase_if(birdEffects,
                  [&](const engine::Ref<tumbleton::BirdEffect>& b) { return b.Get() == &effect || !b; });
    if (birdEffects.empty()) OnFinish();
}

// ---------------------------------------------------------------------------------------------------------
// Bunny and puppy

bool SpecialBlockEffect::IsQueued(const Block& tile) const {
    return Holds(specialBlocks, tile);
}

bool SpecialBlockEffect::IsCollected(const Block& tile) const {
    return Holds(blocks, tile);
}

void SpecialBlockEffect::TakeArea(const std::vector<engine::Ref<Block>>& area) {
    for (const engine::Ref<Block>& ref : area) {
        Block* tile = ref.Get();
        if (!tile) continue;
        tile->SetState(BlockState::Selected);
        if (Block::IsSpecialBlock(*tile)) {
            if (tile != block.Get() && !IsQueued(*tile)) specialBlocks.emplace_back(tile);
        } else if (!IsCollected(*tile)) {
            blocks.emplace_back(tile);
        }
    }
}

void SpecialBlockEffect::BunnyEffect() {
    if (!block) {
        engine::Log::Debug("Special blog effect null");
        return;
    }
    BunnyAniControl* runner = EffectChild<BunnyAniControl>(*block);
    if (runner) {
        runner->gameObject().SetActive(true);
        LeaveTile(*block);
    }
    if (boardManager) TakeArea(boardManager->GetRow(block->y));
    PlayBoardSfx(SFX::BUNNY);
    if (runner)
        runner->SetRun(shared_from_this());
    else
        OnFinish();  // a bunny tile without its runner clears its row at once
}

void SpecialBlockEffect::PuppyEffect(Block& puppy) {
    block = &puppy;
    if (boardManager) TakeArea(CellsAround(*boardManager, puppy.y, puppy.x, true));
    PlayBoardSfx(SFX::DOG);
    if (!EffectChild<PuppyAniControl>(puppy)) OnFinish();  // a puppy without its animation clears at once
}

void SpecialBlockEffect::OnBunnyEffectDestroyed() {
    OnFinish();
}

void SpecialBlockEffect::OnPuppyEffectDestroyed() {
    OnFinish();
}

// ---------------------------------------------------------------------------------------------------------
// The clear

void SpecialBlockEffect::OnFinish() {
    const std::shared_ptr<SpecialBlockEffect> self = shared_from_this();  // the observer list lets go below
    if (!boardManager) return;
    std::vector<engine::Ref<Block>>& path = boardManager->GetPath();
    for (const engine::Ref<Block>& tile : blocks)
        if (tile && !Holds(path, *tile)) path.push_back(tile);
    // An empty clear would never land and leave the round in EFFECT: go straight on with the chain.
    if (path.empty()) {
        Execute();
        return;
    }
    Block::observers.clear();
    Block::PrepareEatBlock();
    Block::AddObserver(self);
    boardManager->EatBlocks(EatType::SpecialEat);
    // A no-moves rebuild inside the clear hands its landing to the state machine alone; stay on the
    // list behind it so that the chain still goes on (and the chain at time over still ends the game).
    const bool listed = std::any_of(Block::observers.begin(), Block::observers.end(),
                                    [&](const ObserverHandle& o) { return o.Get() == this; });
    if (!listed) Block::AddObserver(self);
}

}  // namespace tumbleton
