// The "MainMenu" scene: the farm's sky by the hour, the status bar, the home with Play and the
// navigation bar; over them the shop, inventory, settings and coming-soon popups (one open at a time),
// and over everything the start overlay of the first showing and the exit dialog of the back key.

#include "menus/ButtonController.h"
#include "menus/MainMenu.h"
#include "menus/PopupController.h"
#include "menus/ScreenArt.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "profile/Avatars.h"
#include "profile/Items.h"
#include "profile/Scenes.h"
#include "scenes/Scenes.h"
#include "scenes/mainmenu/MainMenuParts.h"
#include "sound/SoundManagerFactory.h"

namespace {
using engine::Color;

void BuildMainMenu(engine::Scene& scene) {
    const bool day = ScreenArt::IsDay();
    ScreenArt::Camera(scene, day ? Color::Hex(0x8fd3ff) : Color::Hex(0x1d2b53));
    CreateSoundManager(scene);

    auto& menuObject = scene.CreateObject("MainMenu");
    MainMenuContext context{scene};
    context.menu = menuObject.AddComponent<MainMenu>();
    context.buttons = menuObject.AddComponent<ButtonController>();
    context.panels = menuObject.AddComponent<PopupController>();
    context.avatars = &Avatars::Shared();
    context.items = &Items::Shared();

    auto& backLayer = ScreenArt::Layer(scene, "BackgroundCanvas", 0);
    context.background = &ScreenArt::Element(scene, "Background", backLayer, {0, 0});
    ScreenArt::Sky(scene, *context.background, day);
    context.buttons->background = *context.background;

    context.canvas = &ScreenArt::Layer(scene, "Canvas", 10);
    context.popups = &ScreenArt::Layer(scene, "PopupCanvas", 15);
    context.status = &ScreenArt::Layer(scene, "StatusCanvas", 17);
    context.dialogs = &ScreenArt::Layer(scene, "DialogCanvas", 20);

    BuildHome(context);
    BuildStatusBar(context);
    BuildShop(context);
    BuildInventory(context);
    BuildSettings(context);
    BuildMenuDialogs(context);
}
}  // namespace

void RegisterMainMenuScene() {
    engine::Engine::RegisterScene(Scenes::MAIN_MENU, BuildMainMenu);
}
