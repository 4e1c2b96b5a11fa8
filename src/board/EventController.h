#pragma once
// EventController: turns the finger into board actions, once per frame tick and only while the round is
// PLAYING. A press on an animal fires it (a SpecialBlockEffect chain); holding over produce offers each
// tile to the path; lifting the finger hands the path to the clearing step with its observer chosen.
// Press, hold and release are tested one after the other in the same tick (the tick of a press also
// runs the hold step).

#include "platform/core/Component.h"
#include "platform/core/Slot.h"

namespace engine {
class Collider2D;
}  // namespace engine
class Block;

class EventController final : public engine::Component {
public:
    static inline engine::Slot<EventController> instance;

    // The input step.
    void Update() override;

private:
    // What the finger is over this tick. `swallowed`: the rest of the input step is skipped, because the
    // collider blocks touches or is no tile (then `noTileLine` is logged).
    struct Touch {
        engine::Collider2D* hit = nullptr;
        Block* block = nullptr;
        bool swallowed = false;
    };
    static Touch Touched(const char* noTileLine);
    // Each returns false when the rest of this tick's input step is to be skipped.
    bool Pressed();
    bool Held();
    void Released();
    // Fires a tapped animal tile.
    void FireSpecialBlock(Block& block);
    // The collider under the finger, or nullptr.
    static engine::Collider2D* HitTest();
};
