#pragma once
// NormalBlock: a produce tile or the Sun. It can be dragged into a path; when cleared it jumps away,
// fades out and is removed three seconds later.

#include "board/Block.h"
#include "platform/core/Routine.h"

namespace engine {
class Body2D;
}  // namespace engine

namespace tumbleton {

class NormalBlock final : public Block {
public:
    BlockState state = BlockState::Normal;
    engine::Ref<engine::Body2D> rb;  // added by the first fall-away; empty before

    // Stores the state and acts on it: Normal sleeps (or dances during a combo) and gives the connector
    // back, Selected wakes up with the selection sound, Destroy plays the voice and falls away.
    void SetState(BlockState newState) override;
    // Starts the fall-away routine.
    void FallDown(float timeToDestroy);
    // The fall-away: untouchable at once, one jump, a linear fade over `time`, then destroyed.
    engine::Routine Fall(float time);
};

}  // namespace tumbleton
