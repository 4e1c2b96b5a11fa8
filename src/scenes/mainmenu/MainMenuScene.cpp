// The "MainMenu" scene: the farm's sky by the hour, the status bar, the home with Play and the
// navigation bar; over them the shop, inventory, settings and coming-soon popups (one open at a time),
// and over everything the start overlay of the first showing and the exit dialog of the back key.

#include "art/ScreenArt.h"
#include "art/Sky.h"
#include "menus/ButtonController.h"
#include "menus/MainMenu.h"
#include "menus/PopupController.h"
#include "menus/Scenes.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/device/LocalClock.h"
#include "profile/Avatars.h"
#include "profile/Items.h"
#include "scenes/SceneRegistry.h"
#include "scenes/mainmenu/MainMenuParts.h"
#include "social/AdsAdapter.h"
#include "social/SocialConfig.h"
#include "sound/SoundManagerFactory.h"

namespace tumbleton {

namespace {

void BuildMainMenu(engine::Scene& scene) {
    const bool day = engine::LocalClock::IsDay();
    ScreenArt::Camera(scene, Palette::SkyTop(day));
    CreateSoundManager(scene);

    auto& menuObject = scene.CreateObject("MainMenu");
    MainMenuContext context{scene};
    context.menu = menuObject.AddComponent<MainMenu>();
    context.buttons = menuObject.AddComponent<ButtonController>();
    context.panels = menuObject.AddComponent<PopupController>();
    context.avatars = &Avatars::Shared();
    context.items = &Items::Shared();

    context.background =
        &ScreenArt::Sky(scene, nullptr, "Background", ScreenArt::FarmSky(day), ScreenArt::Place::World);
    context.buttons->background = *context.background;

    context.canvas = &ScreenArt::Layer(scene, "Canvas", 10);
    context.popups = &ScreenArt::Layer(scene, "PopupCanvas", 15);
    context.status = &ScreenArt::Layer(scene, "StatusCanvas", 17);
    context.dialogs = &ScreenArt::Layer(scene, "DialogCanvas", 20);

    AdsAdapter::Ensure(scene, SocialConfig::Shared().ads);
    BuildSocial(context);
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

}  // namespace tumbleton
