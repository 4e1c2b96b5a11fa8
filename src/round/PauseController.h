#pragma once
// PauseController: the pause panel. Open is called by the state machine's pause path; Continue and
// BackMenu are bound to the panel's buttons. The same panel may serve other scenes, so both buttons
// look at the loaded scene's name.

#include "platform/core/Component.h"

namespace tumbleton {

class PauseController final : public engine::Component {
public:
    void Open();
    // Hides the panel; in "GamePlay" the round takes up where it was (GameManager::ContinueRound).
    void Continue();
    // Hides the panel; from "GamePlay" back to "MainMenu" with the profile reloaded from storage; in
    // "MainMenu" the app quits.
    void BackMenu();
};

}  // namespace tumbleton
