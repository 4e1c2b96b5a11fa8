#pragma once
// MainMenu: the "MainMenu" scene's controller. Over the menu lie a start overlay and five popups: the
// social popup (the home, with Play), the shop, the inventory, the settings and a coming-soon notice.
// Exactly one popup is open at a time: every Open* first closes them all (CloseAll), and closing any of
// the other four brings back the social popup. The overlay greets the player the first time the menu
// shows in a run of the app; the back key brings the overlay back, and on the overlay asks whether to
// leave the game (the exit dialog, whose Quit ends the app).
//
// Bound by the scene: the overlay's control to HideSplash; the menu's buttons to OpenSocial,
// OpenInventory, OpenSettings, OpenCommingSoom, OpenShop and, on press, PlayButtonFX.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Slot.h"

namespace engine {
class SceneObject;
}

namespace tumbleton {

class ComingSoonController;
class InventoryController;
class SettingController;
class ShopController;
class SocialMenu;

class MainMenu final : public engine::Component {
public:
    // The current menu.
    static inline engine::Slot<MainMenu> instance;

    engine::Ref<SocialMenu> social;
    engine::Ref<SettingController> settings;
    engine::Ref<InventoryController> inventory;
    engine::Ref<ShopController> shop;
    engine::Ref<ComingSoonController> comingSoon;
    // True when the app starts; false once the menu has been shown.
    static inline bool firstTimePlaying = true;
    engine::Ref<engine::SceneObject> startObject;        // the start overlay
    engine::Ref<engine::SceneObject> exitConfirmDialog;  // carries MenuPauseController

    // Overlay on the first showing only; closing a popup brings back the social popup; the social popup
    // opens; the menu music starts (day or night by the hour).
    void Start() override;
    // The back key.
    void Update() override;

    void OpenSocial();
    void OpenInventory();
    void OpenSettings();
    void OpenCommingSoom();
    void OpenShop();
    // Closes the inventory, shop, settings, coming-soon and social popups, in that order, each with its
    // full close (close actions and sounds included): all five end hidden.
    void CloseAll();
    void HideSplash();
    void OnFirstTimePlay();
    // Effect CLICK_BUTTON when a sound manager exists.
    void PlayButtonFX();
};

}  // namespace tumbleton
