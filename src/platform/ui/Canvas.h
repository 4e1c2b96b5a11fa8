#pragma once
// Canvas: the root of a screen-space layer of UI drawn over the world, or, with worldSpace, of labels
// placed in the world (a score popping up over a tile). Higher sortingOrder draws later, on top.
// A canvas under another canvas starts a layer of its own with its own sortingOrder.

#include "platform/core/Component.h"

namespace engine {

class Canvas final : public Component {
public:
    int sortingOrder = 0;
    bool worldSpace = false;  // children's positions are world units, sizes world units too

    // The nearest canvas on `object` or above it; nullptr when there is none.
    static Canvas* Of(const SceneObject& object);
};

}  // namespace engine
