#pragma once
// BirdEffect: one flying bird of a bird tile's effect. It glides toward its target tile, covering a
// share of the remaining way each frame (frame time x speed), so it slows as it closes in. When it is
// within 0.1 units, or the target has gone, it reports once through onDestroy and removes itself.

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace tumbleton {

class Block;

class BirdEffect final : public engine::Component {
public:
    engine::Ref<Block> target;                   // the tile it flies to
    std::function<void(BirdEffect&)> onDestroy;  // called once, when it arrives or its target has gone
    float speed = 2;

    void Update() override;

private:
    void Arrive();
};

}  // namespace tumbleton
