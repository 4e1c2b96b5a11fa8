#pragma once
// MainMenu: the "MainMenu" scene's controller and its one switchboard. Over the menu lie a start overlay
// and the popups its builders register: the social popup (the home, with Play), the shop, the
// inventory, the settings, a coming-soon notice and whatever is added after them. Exactly one popup is
// open at a time: every opening first closes them all (CloseAll), and closing any popup but the home
// brings the home back. The overlay greets the player the first time the menu shows in a run of the
// app; the back key brings the overlay back, and on the overlay asks whether to leave the game (the
// exit dialog, whose Quit ends the app).
//
//   menu.Register(MenuPopup::Of(MainMenuControls::SHOP_POPUP, shop));  // while building
//   menu.Open(MainMenuControls::SHOP_POPUP);                            // a button's tap
//   menu.Close(MainMenuControls::SHOP_POPUP);                           // its X: back home
//
// Bound by the scene: the overlay's control to HideSplash; the menu's buttons to Open (or OpenSocial,
// OpenInventory, OpenSettings, OpenCommingSoom, OpenShop), the popups' close buttons to Close and, on
// press, PlayButtonFX. ButtonController and PopupController are older faces of the same panels.

#include <string_view>
#include <vector>

#include "menus/MenuPopup.h"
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

    // The five popups the menu was first built with, for code that wants them by type; the switchboard
    // itself knows popups only through Register.
    engine::Ref<SocialMenu> social;
    engine::Ref<SettingController> settings;
    engine::Ref<InventoryController> inventory;
    engine::Ref<ShopController> shop;
    engine::Ref<ComingSoonController> comingSoon;
    // True when the app starts; false once the menu has been shown.
    static inline bool firstTimePlaying = true;
    engine::Ref<engine::SceneObject> startObject;        // the start overlay
    engine::Ref<engine::SceneObject> exitConfirmDialog;  // carries MenuPauseController

    // ---- The switchboard ------------------------------------------------------------------------------

    // Adds a popup while the scene is built, closed (the home too: Start opens it). CloseAll closes the
    // popups in the order they were registered, the home last. A second popup of one name, or a second home,
    // is refused with a log line ("the menu already has a popup named ...").
    void Register(MenuPopup popup);
    // CloseAll, then the popup's own opening. An unknown name opens nothing and logs "the menu has no
    // popup named ...".
    void Open(std::string_view name);
    // The popup's full close: its own close, then back home (a popup with a close action of its own
    // runs it itself). Closing the home just hides it. An open popup only: a closed one is left alone.
    void Close(std::string_view name);
    // The name of the popup showing ("" when none), and whether `name` is.
    std::string_view Showing() const;
    bool IsOpen(std::string_view name) const;
    // The registered popups' names, in registration order.
    std::vector<std::string_view> PopupNames() const;

    // Overlay on the first showing only; every popup's close action brings back the home; the home
    // opens; the menu music starts (day or night by the hour).
    void Start() override;
    // The back key.
    void Update() override;

    void OpenSocial();
    void OpenInventory();
    void OpenSettings();
    void OpenCommingSoom();
    void OpenShop();
    // Every popup's full close (close actions and sounds included), in registration order, the home
    // last: all end hidden. A popup with a controller of its own is closed whether or not it shows, as
    // the menu's first popups always were; a plain panel only when it shows.
    void CloseAll();
    void HideSplash();
    void OnFirstTimePlay();
    // Effect CLICK_BUTTON when a sound manager exists.
    void PlayButtonFX();

private:
    const MenuPopup* Find(std::string_view name) const;
    const MenuPopup* Home() const;
    static bool Shows(const MenuPopup& popup);
    static void OpenOnly(const MenuPopup& popup);
    void FullClose(const MenuPopup& popup);
    void GoHome();

    std::vector<MenuPopup> popups_;
};

}  // namespace tumbleton
