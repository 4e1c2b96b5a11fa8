#pragma once
// BlockMaker: the tile factory of the gameplay scene. It holds the tile templates in three lists and
// makes a tile of a given kind, or a random one from the draw pool.

#include <vector>

#include "board/BlockTemplate.h"
#include "platform/core/Component.h"
#include "platform/core/Slot.h"

namespace tumbleton {

class Block;

class BlockMaker final : public engine::Component {
public:
    // The draw pool: the kinds random filling draws from, the Sun included (filling skips it). Grows with
    // the score (AddInstance); the avatar power may take kinds out.
    std::vector<BlockTemplate> listBlocks;
    std::vector<BlockTemplate> specialBlocks;     // Bird, Bunny, Puppy
    std::vector<BlockTemplate> listRuntimeBlock;  // produce that joins the pool during a round
    static inline engine::Slot<BlockMaker> instance;

    // A new tile of a uniformly drawn entry of the pool; nullptr when the pool is empty.
    Block* RandomInstanceGameObject();
    // A new tile of that kind from the pool, else the animals, else the runtime list; nullptr if none.
    Block* InstanceBlock(BlockType type);
    // Adds a template to the pool unless its kind is already there; an empty template is ignored.
    void AddInstance(const BlockTemplate& prefab);
    // The runtime template of that kind; an empty one when there is none.
    BlockTemplate GetRuntimeBlock(BlockType type) const;

private:
    Block* Instantiate(const BlockTemplate& prefab);
};

}  // namespace tumbleton
