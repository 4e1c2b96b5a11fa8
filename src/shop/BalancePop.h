#pragma once
// BalancePop: the status bar's way of showing that a figure changed: the figure swells and settles, and
// the change ("-300", "+2") rises from it and fades. It runs on unscaled time, so a menu reached from a
// paused round still moves.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Label;
class SceneObject;
}  // namespace engine

namespace tumbleton {

class BalancePop final : public engine::Component {
public:
    static constexpr float Seconds = 0.9f;

    engine::Ref<engine::SceneObject> figure;  // scaled by the pop
    engine::Ref<engine::Label> change;        // shows the change; hidden when the pop is over

    void Start() override;
    void Update() override;
    void Play(int amount);

    bool playing() const { return age_ < Seconds; }

private:
    void Pose();

    float age_ = Seconds;
    float changeY_ = 0;  // where the change label rests
};

}  // namespace tumbleton
