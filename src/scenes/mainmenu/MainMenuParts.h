#pragma once
// The "MainMenu" scene is built in parts: the frame (camera, sky, sound, the menu's controllers), the
// player's farm on the meadow, the status bar, the home popup with the navigation bar, the popups of
// MenuPopupList.h (each in its own file, built with the kit of MenuPopups.h), and the dialogs (start overlay,
// exit). Each part adds its objects and registers its popup with the menu; the parts meet through this
// context.

#include <span>

#include "platform/core/Ref.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace tumbleton {

class Avatars;
class FarmScene;
class Items;
class MainMenu;

struct MainMenuContext {
    engine::Scene& scene;
    engine::SceneObject* background = nullptr;  // the sky
    engine::SceneObject* canvas = nullptr;      // home and navigation bar
    engine::SceneObject* popups = nullptr;      // the popups: over the home
    engine::SceneObject* status = nullptr;      // the status bar, over the popups: its pops show over them
    engine::SceneObject* dialogs = nullptr;     // start overlay and exit dialog: over everything
    engine::Ref<MainMenu> menu;
    engine::Ref<FarmScene> farm;  // the player's farm on the meadow, behind the home and every popup
    const Avatars* avatars = nullptr;
    const Items* items = nullptr;
};

// A part of the menu.
using MenuPart = void (*)(MainMenuContext& context);

// The whole menu; `extraPopups` are built after the listed popups (a test's own popup).
void BuildMainMenu(engine::Scene& scene, std::span<const MenuPart> extraPopups = {});

// The player's farm on the meadow, under the home and the popups.
void BuildFarmScene(MainMenuContext& context);
// The status bar across the top: level, experience, gold, gems.
void BuildStatusBar(MainMenuContext& context);
// The home: the social popup with its leaderboard, friends and chat tabs, the sharing buttons and Play.
void BuildSocial(MainMenuContext& context);
// The navigation bar that opens the other popups.
void BuildHome(MainMenuContext& context);
// The popups.
#define MENU_POPUP(Name) void Build##Name(MainMenuContext& context)
#include "scenes/mainmenu/MenuPopupList.h"
#undef MENU_POPUP
// The start overlay and the exit dialog.
void BuildMenuDialogs(MainMenuContext& context);

}  // namespace tumbleton
