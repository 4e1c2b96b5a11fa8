#pragma once
// BackGroundController: the day or night background by the device's hour (LocalClock::IsDay),
// and at RESULT the result background in place of the board.

#include "platform/core/Component.h"

namespace engine {
class SceneObject;
}

namespace tumbleton {

class BackGroundPopup;

class BackGroundController final : public engine::Component {
public:
    engine::Ref<BackGroundPopup> NightBackGround;
    engine::Ref<BackGroundPopup> DayBackGround;
    engine::Ref<BackGroundPopup> ResultBackGround;
    engine::Ref<engine::SceneObject> boardGame;  // the board's root object

    // Picks day or night by the local hour; runs at start.
    void ViewBackGround();
    // Hides the board and the day and night backgrounds, shows the result background.
    void ViewResultBackGround();

    void Start() override { ViewBackGround(); }
};

}  // namespace tumbleton
