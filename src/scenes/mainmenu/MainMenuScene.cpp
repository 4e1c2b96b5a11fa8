// The "MainMenu" scene: the farm's sky by the hour over a wide meadow with the player's farm on it, the
// status bar, the home with Play and the
// navigation bar; over them the popups of MenuPopupList.h (one open at a time), and over everything the
// start overlay of the first showing and the exit dialog of the back key.

#include "art/ScreenArt.h"
#include "art/Sky.h"
#include "farm/FarmScene.h"
#include "menus/ButtonController.h"
#include "menus/MainMenu.h"
#include "menus/MainMenuControls.h"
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
namespace Controls = tumbleton::MainMenuControls;

// The two older switchboards show and hide the menu's panels by hand; they find them here, by name,
// once everything is built, so no part of the menu writes itself into them.
void WireFaces(engine::Scene& scene, ButtonController& buttons, PopupController& panels) {
    const auto panel = [&scene](const char* name) {
        return engine::Ref<engine::SceneObject>(scene.FindIncludingInactive(name));
    };
    buttons.avatarPopup = panel(Controls::AVATAR_SHELF);
    buttons.background = panel(Controls::BACKGROUND);
    buttons.closePopup = panel(Controls::EXIT_CONFIRM_DIALOG);
    buttons.discussionPopup = panel(Controls::DISCUSSION_TAB);
    buttons.friendPopup = panel(Controls::FRIENDS_TAB);
    buttons.topPopup = panel(Controls::TOP_TAB);
    buttons.inventoryPopup = panel(Controls::INVENTORY_POPUP);
    buttons.itemPopup = panel(Controls::ITEM_SHELF);
    buttons.menuPopup = panel(Controls::MENU_POPUP);
    buttons.settingPopup = panel(Controls::SETTING_POPUP);
    buttons.shopPopup = panel(Controls::SHOP_POPUP);
    buttons.socialPopup = panel(Controls::SOCIAL_POPUP);
    buttons.topbar = panel(Controls::TOP_BAR);
    // The menu has no loading, login, story or result panel of its own: those are scenes.
    panels.menuPopup = buttons.menuPopup;
    panels.settingPopup = buttons.settingPopup;
    panels.iventoryPopup = buttons.inventoryPopup;
    panels.shopPopup = buttons.shopPopup;
}

void BuildTheMainMenu(engine::Scene& scene) {
    BuildMainMenu(scene);
}

}  // namespace

void BuildMainMenu(engine::Scene& scene, std::span<const MenuPart> extraPopups) {
    const bool day = engine::LocalClock::IsDay();
    ScreenArt::Camera(scene, Palette::SkyTop(day));
    CreateSoundManager(scene);

    auto& menuObject = scene.CreateObject("MainMenu");
    MainMenuContext context{scene};
    context.menu = menuObject.AddComponent<MainMenu>();
    auto& buttons = menuObject.AddComponent<ButtonController>();
    auto& panels = menuObject.AddComponent<PopupController>();
    context.avatars = &Avatars::Shared();
    context.items = &Items::Shared();

    // A high horizon and low hills leave a wide meadow for the farm; the sun or the moon rises over it.
    ScreenArt::SkyLook sky = ScreenArt::FarmSky(day);
    sky.horizon = FarmScene::Horizon - 20;  // the hills' lowest dip is still above the farm's horizon
    sky.hills = ScreenArt::SkyLook::LowHills;
    sky.lightsShift = {0, -60};
    context.background = &ScreenArt::Sky(scene, nullptr, Controls::BACKGROUND, sky, ScreenArt::Place::World);
    BuildFarmScene(context);

    context.canvas = &ScreenArt::Layer(scene, "Canvas", 10);
    context.popups = &ScreenArt::Layer(scene, "PopupCanvas", 15);
    context.status = &ScreenArt::Layer(scene, "StatusCanvas", 17);
    context.dialogs = &ScreenArt::Layer(scene, "DialogCanvas", 20);

    AdsAdapter::Ensure(scene, SocialConfig::Shared().ads);
    BuildSocial(context);
    BuildHome(context);
    BuildStatusBar(context);
#define MENU_POPUP(Name) Build##Name(context)
#include "scenes/mainmenu/MenuPopupList.h"
#undef MENU_POPUP
    for (MenuPart part : extraPopups) part(context);
    BuildMenuDialogs(context);
    WireFaces(scene, buttons, panels);
}

void RegisterMainMenuScene() {
    engine::Engine::RegisterScene(Scenes::MAIN_MENU, BuildTheMainMenu);
}

}  // namespace tumbleton
