#pragma once
// A tile template: the authored factory of one kind of tile, with the kind its tile component carries,
// so that the draw pool can be searched by kind without making a tile. An empty one (no factory) stands
// for "no template".

#include "board/BlockTypes.h"
#include "platform/core/Template.h"

namespace tumbleton {

struct BlockTemplate {
    BlockType type = BlockType::Apple;
    engine::Template prefab;

    explicit operator bool() const { return static_cast<bool>(prefab); }
};

}  // namespace tumbleton
