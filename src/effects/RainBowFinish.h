#pragma once
// RainBowFinish: on the bottle's rainbow animation; its end event ("Finish") ends the bottle's effect.

#include "platform/core/Component.h"

namespace tumbleton {

class RainBowFinish final : public engine::Component {
public:
    void Awake() override;
    void Finish();
};

}  // namespace tumbleton
