#pragma once
// MainMenu: the "MainMenu" scene's controller. It greets the player with the start overlay the first
// time the menu shows in a run of the app, starts the menu music and answers the back key: with the
// overlay hidden the key brings it back, with it showing the key asks whether to leave the game.
//
// Not built yet: the social, settings, inventory, shop and coming-soon popups and the operations that
// switch between them (OpenSocial, OpenSettings, OpenInventory, OpenShop, OpenCommingSoom, CloseAll).
//
// Bound by the scene: the overlay's control to HideSplash, the menu's buttons to PlayButtonFX.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Slot.h"

namespace engine {
class SceneObject;
}

class MainMenu final : public engine::Component {
public:
    // The current menu.
    static inline engine::Slot<MainMenu> instance;
    // True when the app starts; false once the menu has been shown.
    static inline bool firstTimePlaying = true;

    engine::Ref<engine::SceneObject> startObject;        // the start overlay
    engine::Ref<engine::SceneObject> exitConfirmDialog;  // carries MenuPauseController

    // Overlay on the first showing only, then the menu music (day or night by the hour).
    void Start() override;
    // The back key.
    void Update() override;

    void HideSplash();
    void OnFirstTimePlay();
    // Effect CLICK_BUTTON when a sound manager exists.
    void PlayButtonFX();
};
