#pragma once
// SpecialBlock: an animal tile (Bird, Bunny, Puppy). It is tapped to fire its effect; when cleared it
// vanishes at once.

#include "board/Block.h"
#include "platform/core/Template.h"

namespace tumbleton {

class SpecialBlock final : public Block {
public:
    bool isWakeUp = false, isSleep = false;  // cleared by every SetState
    engine::Template effectPrefab;           // what the tile's effect instantiates; set on the template

    void SetState(BlockState state) override;
};

}  // namespace tumbleton
