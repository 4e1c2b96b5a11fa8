#pragma once
// BonusText: the one world-space message label over the board (combo counts, added seconds). Open
// restarts its show animation, which rises and fades and ends by calling FinishText.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {
class Label;
}

namespace tumbleton {

class BonusText final : public engine::Component {
public:
    engine::Ref<engine::Label> content;
    // Above 0, a message's centre is moved in to within this distance of x = 0, so a message at a tile of
    // the outer columns is not cut by the screen's edge.
    float keepWithinX = 0;

    // Hides the label, moves it to `position`, sets the text and shows it again.
    void Open(const std::string& message, engine::Vector3 position);
    // Hides the label; bound as the animation event "FinishText".
    void FinishText();

    void Awake() override;
};

}  // namespace tumbleton
