#pragma once
// SpecialBlockEffect: one chain of animal tiles firing one after another. The first tile fires at once
// (a tap, time over) or after an item's clear; animals caught in a bunny's row or a puppy's square are
// queued, and each fires when the clear before it has landed. The chain ends in `state`: PLAYING for a
// tap or an item, GAMEOVER for the chain at time over.
//
//   auto chain = std::make_shared<SpecialBlockEffect>(*BoardManager::instance);
//   chain->Effect(tappedTile);
//
// A chain is a plain object, always made with std::make_shared: it hands itself to the tiles' observer
// list and to the animations it starts (flying birds, the running bunny, the puppy's counter), and lives
// exactly as long as one of them holds it. The tiles themselves belong to the board. Main thread only.

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "board/BlockObserver.h"
#include "board/BlockTypes.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "round/GameState.h"

namespace tumbleton {

class Block;
class BirdEffect;
class BoardManager;
class SpecialBlock;

class SpecialBlockEffect final : public BlockObserver,
                                 public std::enable_shared_from_this<SpecialBlockEffect> {
public:
    engine::Ref<BoardManager> boardManager;
    engine::Ref<Block> block;                    // the animal firing now
    engine::Vector3 startPosition{0, 7.5f, -1};  // where flying birds set off, above the board
    // The current bird's flyers still in the air (the class is named in full: BirdEffect() is a member).
    std::vector<engine::Ref<tumbleton::BirdEffect>> birdEffects;
    // What the current effect clears: the animal first, no tile twice.
    std::vector<engine::Ref<Block>> blocks;
    std::deque<engine::Ref<Block>> specialBlocks;  // animals waiting to fire, first in, first out
    GameState state = GameState::PLAYING;          // entered when the queue runs empty

    // A chain for a tap or an item.
    explicit SpecialBlockEffect(BoardManager& boardManager);
    // The chain at time over ends the game (GAMEOVER).
    SpecialBlockEffect(BoardManager& boardManager, GameState state);
    // A chain on BoardManager::instance.
    SpecialBlockEffect();

    // Queues an animal; a missing tile is refused with a log line.
    void AddSpecialBlock(Block* block);
    // Fires one animal: the round enters EFFECT and its animation starts. A missing tile passes straight
    // on to the next queued one (Execute).
    void Effect(Block* block);
    // The clear of the last effect has landed (the round is PLAYING): fire the next queued animal, or end.
    void Execute() override;

    // The three effects. Each selects the tiles it will clear and starts its animation.
    void BirdEffect(SpecialBlock& bird);
    void BunnyEffect();
    void PuppyEffect(Block& puppy);
    // The bird's kind: the kind of a randomly drawn plain produce tile, so a kind is drawn in proportion
    // to how many of its tiles lie on the board. None when the board holds no plain produce tile.
    std::optional<BlockType> RandomBlockType() const;

    // The animations report their end.
    void OnBirdEffectDestroyed(tumbleton::BirdEffect& effect);
    void OnBunnyEffectDestroyed();
    void OnPuppyEffectDestroyed();
    // Hands the effect's tiles to the board's clearing step, with this chain as the only observer.
    void OnFinish();

private:
    // Selects every tile of an area: animals other than the one firing are queued (once), the rest is
    // added to `blocks` (once).
    void TakeArea(const std::vector<engine::Ref<Block>>& area);
    bool IsQueued(const Block& tile) const;
    bool IsCollected(const Block& tile) const;
    bool HasPlainProduce() const;
};

}  // namespace tumbleton
