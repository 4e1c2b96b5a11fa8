#pragma once
// ComingSoonController: the notice that a part of the game is still on its way. Opening and closing
// both sound the dialog effect; closing runs the close action the main menu sets.
//
// Bound by the scene: its close button to Close.

#include <functional>

#include "platform/core/Component.h"

namespace tumbleton {

class ComingSoonController final : public engine::Component {
public:
    std::function<void()> onCloseAction;  // set by the main menu; may be empty

    // Shows the notice, then OPEN_DIALOG.
    void Open();
    // Hides it, runs onCloseAction, then OPEN_DIALOG.
    void Close();
};

}  // namespace tumbleton
