#pragma once
// TapToStart: the title's tap control. Tap is bound to it and leaves for the main menu.

#include "platform/core/Component.h"

namespace tumbleton {

class TapToStart final : public engine::Component {
public:
    // Loads "MainMenu" through the loading screen.
    void Tap();
};

}  // namespace tumbleton
