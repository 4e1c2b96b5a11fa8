#pragma once
// The "MainMenu" scene is built in parts: the frame (camera, sky, sound, the menu's controllers), the
// status bar, the home popup with the navigation bar, the shop, the inventory, the settings, and the
// dialogs (start overlay, coming-soon notice, exit). Each part adds its objects and wires them to the
// controllers; the parts meet through this context.

#include "platform/core/Ref.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace tumbleton {

class Avatars;
class ButtonController;
class Items;
class MainMenu;
class PopupController;

struct MainMenuContext {
    engine::Scene& scene;
    engine::SceneObject* background = nullptr;  // the sky
    engine::SceneObject* canvas = nullptr;      // home and navigation bar
    engine::SceneObject* popups = nullptr;      // shop, inventory, settings, coming soon: over the home
    engine::SceneObject* status = nullptr;      // the status bar, over the popups: its pops show over them
    engine::SceneObject* dialogs = nullptr;     // start overlay and exit dialog: over everything
    engine::Ref<MainMenu> menu;
    engine::Ref<ButtonController> buttons;
    engine::Ref<PopupController> panels;
    const Avatars* avatars = nullptr;
    const Items* items = nullptr;
};

// The status bar across the top: level, experience, gold, gems.
void BuildStatusBar(MainMenuContext& context);
// The home: the social popup with its leaderboard, friends and chat tabs, the sharing buttons and Play.
void BuildSocial(MainMenuContext& context);
// The navigation bar that opens the other popups.
void BuildHome(MainMenuContext& context);
void BuildShop(MainMenuContext& context);
void BuildInventory(MainMenuContext& context);
void BuildSettings(MainMenuContext& context);
// The start overlay, the coming-soon notice and the exit dialog.
void BuildMenuDialogs(MainMenuContext& context);

}  // namespace tumbleton
