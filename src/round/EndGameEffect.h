#pragma once
// EndGameEffect: the "Time's up!" animation at GAMEOVER. Its clip ends with the event "EndAnimation",
// which hides it and moves the round to RESULT.

#include "platform/core/Component.h"

namespace tumbleton {

class EndGameEffect final : public engine::Component {
public:
    // Shows the animation object (which starts its clip).
    void Open();
    void EndAnimation();

    void Awake() override;
};

}  // namespace tumbleton
