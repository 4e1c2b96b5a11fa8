#pragma once
// BunnyAniControl: the running bunny, the first child of a bunny tile. Hidden until its tile fires; then
// it runs along the tile's row from the leftmost to the rightmost tile at 5 units per second, tells the
// chain it has crossed, and removes itself.

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace tumbleton {

class Block;
class SpecialBlockEffect;

class BunnyAniControl final : public engine::Component {
public:
    engine::Ref<Block> parent;  // the bunny tile
    engine::Vector2 start;      // the left end of the run
    engine::Vector2 end;        // the right end of the run
    bool running = false;
    std::shared_ptr<SpecialBlockEffect> effect;  // the chain told when the run is over

    static constexpr float Speed = 5;  // world units per second

    // Hides the bunny until its tile fires.
    void Awake() override;
    // Starts the run for `chain` from the left end of the parent tile's row.
    void SetRun(std::shared_ptr<SpecialBlockEffect> chain);
    void Update() override;
};

}  // namespace tumbleton
