#pragma once
// MouseFollow: the sparkle trail under the player's finger. The particles start when the finger goes
// down, follow it while it is held (on the camera's view ray, `distance` units in front of the camera),
// and stop when it lifts; live particles fade out on their own. It runs in every round state.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class ParticleEmitter;
}  // namespace engine

namespace tumbleton {

class MouseFollow final : public engine::Component {
public:
    float distance = 10;                          // along the view ray, from the camera
    engine::Ref<engine::ParticleEmitter> effect;  // the trail; authored

    void Start() override;
    void Update() override;
};

}  // namespace tumbleton
