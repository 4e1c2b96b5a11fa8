#pragma once
// Bottle: the bottle and its rainbow (item 2). Two purple onion paths in a row fire it: the rainbow
// plays over the board and every carrot on the board is cleared when it ends (RainBowFinish passes the
// animation's end event on). Without a carrot the round simply goes on.

#include <cstdint>

#include "effects/ItemInterface.h"
#include "platform/core/Slot.h"

namespace engine {
class Animator;
}  // namespace engine

namespace tumbleton {

class Bottle final : public ItemInterface {
public:
    int32_t currentTime = 0;  // counted clears
    static inline engine::Slot<Bottle> instance;
    static inline BlockType eatType = BlockType::Carrot;  // the kind it clears

    // The rainbow's animation; restarted every time the bottle fires. Authored.
    engine::Ref<engine::Animator> rainbow;

    void CheckRunConditon(BlockType kind) override;
    void SetRun() override;
    // The end of the rainbow: the carrots are cleared, or the round goes back to PLAYING without any.
    void Finish();

    void Awake() override;
};

}  // namespace tumbleton
