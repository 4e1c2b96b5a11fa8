#pragma once
// ComboMeter: beside the score, the combo run as the player needs it — the multiplier the run's last
// clear scored with (×1, ×2, ...) and a bar of what is left of the combo window. Hidden while no run is
// going.
// Reads the combo counter every frame and changes nothing.

#include "platform/core/Component.h"

namespace engine {
class Image;
class Label;
class SceneObject;
}  // namespace engine

namespace tumbleton {

class ComboMeter final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> body;  // shown while a run is going
    engine::Ref<engine::Label> multiplier;
    engine::Ref<engine::Image> window;  // filled by the share of the combo window left

    void Update() override;
};

}  // namespace tumbleton
