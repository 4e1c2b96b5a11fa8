#pragma once
// MenuPopup: one popup of the main menu as the switchboard (MainMenu) knows it: the name it is opened
// by, the panel whose being shown is its whole state, and its own open and close. A popup is declared
// once, by its builder, and registered with the menu; the menu keeps one popup open at a time.
//
//   // A plain panel: opening shows it with the dialog sound, closing hides it and goes back home.
//   menu.Register({.name = MainMenuControls::CREDITS_POPUP, .panel = popup});
//   // A popup with a controller of its own (Open, Close and the onCloseAction that its Close runs).
//   menu.Register(MenuPopup::Of(MainMenuControls::SHOP_POPUP, shop));
//
// The builders' kit in scenes/mainmenu/MenuPopups.h declares a popup, frame and all, in one call.

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace tumbleton {

struct MenuPopup {
    // The panel's object name (a constant of MainMenuControls.h) and the key MainMenu::Open takes.
    const char* name = "";
    // Shown exactly while the popup is open.
    engine::Ref<engine::SceneObject> panel;
    // The popup's own opening; empty: show the panel, then the dialog sound.
    std::function<void()> open;
    // The popup's own closing; empty: hide the panel.
    std::function<void()> close;
    // For a popup whose own close runs a close action (onCloseAction): hands it the menu's "back home".
    // Empty: the menu goes back home itself after closing the popup.
    std::function<void(std::function<void()>)> setCloseAction;
    // The menu's home (the social popup): open when no other popup is, and closed last by CloseAll.
    bool home = false;

    // A popup on `controller`'s object, opened and closed by its Open and Close; when it has an
    // onCloseAction, the menu sets it.
    template <class Controller>
    static MenuPopup Of(const char* name, Controller& controller);
};

template <class Controller>
MenuPopup MenuPopup::Of(const char* name, Controller& controller) {
    engine::Ref<Controller> handle = controller;
    MenuPopup popup{.name = name, .panel = controller.gameObject()};
    popup.open = [handle] {
        if (handle) handle->Open();
    };
    popup.close = [handle] {
        if (handle) handle->Close();
    };
    if constexpr (requires { controller.onCloseAction; }) {
        popup.setCloseAction = [handle](std::function<void()> action) {
            if (handle) handle->onCloseAction = std::move(action);
        };
    }
    return popup;
}

}  // namespace tumbleton
