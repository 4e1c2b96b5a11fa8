#pragma once
// The kit a main-menu popup is built with: one declaration gives its name, its title, its look, its
// layer and its close button; Add builds the frame and registers the popup with the menu, which then
// opens it (MainMenu::Open), keeps it the only one open and brings the home back when it closes.
//
//   // A plain panel: shown with the dialog sound, hidden again by its X (or Escape), back home.
//   auto& credits = MenuPopups::Add(context, {.name = MainMenuControls::CREDITS_POPUP, .title = "Credits",
//                                             .closeButton = MainMenuControls::CLOSE_CREDITS});
//   ScreenArt::Text(context.scene, "Line", credits, {0, 0}, "Made on a farm", 34, ScreenArt::OnPanel);
//   // A popup run by a controller of its own, whose Open, Close and onCloseAction the menu uses.
//   auto& shop = MenuPopups::Add<ShopController>(context, {.name = MainMenuControls::SHOP_POPUP, ...});
//
// The popup's builder is listed once in MenuPopupList.h, which fixes the order the menu closes its
// popups in. Every name comes from menus/MainMenuControls.h. The popup is closed from its registration
// on (its contents may still be built under it); the menu opens the home at its start.

#include <string>

#include "menus/MainMenu.h"
#include "menus/MenuPopup.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "scenes/mainmenu/MainMenuParts.h"

namespace tumbleton::MenuPopups {

enum class Look {
    Frame,   // fills the popup area between the status bar and the navigation bar, its X at the top right
    Notice,  // a box of `size` on a shade that takes every press, its OK button at the bottom
    Strip,   // a frame of `size` at `centre`, its X at the top right; what is around it shows and works
};

enum class Layer {
    Popups,   // over the home and under the status bar (whose changes show over a popup)
    Dialogs,  // over everything, the status bar included
};

struct Declaration {
    const char* name = "";         // the panel's name and the key the menu opens it by
    std::string title;             // at the top of the frame or box
    const char* closeButton = "";  // the X (a frame) or the OK (a notice); Escape presses it too
    Look look = Look::Frame;
    Layer layer = Layer::Popups;
    engine::Vector2 size{580, 560};  // a notice's box or a strip
    engine::Vector2 centre{0, 0};    // a strip's centre
};

// Builds a plain popup and registers it; returns where its contents go (the frame, or a notice's box).
engine::SceneObject& Add(MainMenuContext& context, const Declaration& popup);

// Builds a popup whose own `Controller` (added to the popup's object) opens and closes it, and
// registers it; returns the controller. Its contents go on Content(controller.gameObject()).
template <class Controller>
Controller& Add(MainMenuContext& context, const Declaration& popup);

// Where a popup's contents go: the frame itself, or a notice's box.
engine::SceneObject& Content(engine::SceneObject& panel);

// The frame without the registration, for Add.
engine::SceneObject& Build(MainMenuContext& context, const Declaration& popup);

template <class Controller>
Controller& Add(MainMenuContext& context, const Declaration& popup) {
    Controller& controller = Build(context, popup).AddComponent<Controller>();
    context.menu->Register(MenuPopup::Of(popup.name, controller));
    return controller;
}

}  // namespace tumbleton::MenuPopups
