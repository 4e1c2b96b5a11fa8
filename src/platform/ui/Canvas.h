#pragma once
// Canvas: the root of a screen-space layer of UI drawn over the world, or, with worldSpace, of labels
// placed in the world (a score popping up over a tile). Higher sortingOrder draws later, on top.

#include "platform/core/Component.h"

namespace engine {

class Canvas final : public Component {
public:
    int sortingOrder = 0;
    bool worldSpace = false;  // children's positions are world units, sizes world units too
};

}  // namespace engine
