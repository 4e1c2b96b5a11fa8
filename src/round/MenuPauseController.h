#pragma once
// MenuPauseController: the main menu's quit dialog; both operations are bound to its buttons.

#include "platform/core/Component.h"

namespace tumbleton {

class MenuPauseController final : public engine::Component {
public:
    void Quit();
    // Hides the dialog.
    void Continue();
};

}  // namespace tumbleton
