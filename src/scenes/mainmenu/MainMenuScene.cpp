// The "MainMenu" scene: the farm's sky by the hour, a top bar with the player's level, gold and gems, the
// title and a big Play button; over it the start overlay of the first showing and the exit dialog of the
// back key. The social, shop, inventory and settings popups are not part of this menu yet.

#include <string>

#include "art/ScreenArt.h"
#include "art/Sky.h"
#include "menus/ButtonController.h"
#include "menus/MainMenu.h"
#include "menus/Scenes.h"
#include "platform/core/Engine.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/device/LocalClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "profile/Attributes.h"
#include "round/MenuPauseController.h"
#include "scenes/SceneRegistry.h"
#include "sound/SoundManagerFactory.h"

namespace {
using engine::Color;
using engine::SceneObject;
using engine::Vector2;

// One figure of the top bar: an emoji and a number beside it.
void Figure(engine::Scene& scene, SceneObject& bar, const char* name, float x, const char* emoji,
            const char* fallback, Color fallbackColor, const std::string& value) {
    auto& figure = ScreenArt::Element(scene, name, bar, {x, 0});
    ScreenArt::Emoji(scene, "Icon", figure, {-60, 0}, 60, emoji, fallback, fallbackColor);
    auto& label = ScreenArt::Text(scene, "Value", figure, {30, 0}, value, 36, ScreenArt::OnPanel, 130);
    label.align = engine::TextAlign::Left;
}

// Read when the menu is built: the figures change only in the round and the shop, which the player
// reaches by leaving this scene.
SceneObject& TopBar(engine::Scene& scene, SceneObject& canvas) {
    auto& bar = ScreenArt::Element(scene, "TopBar", canvas, {0, -570});
    ScreenArt::Panel(bar, {680, 100}, Palette::PanelFill);
    Figure(scene, bar, "Level", -220, "⭐", "L", Palette::AccentGold,
           "Lv " + std::to_string(Attributes::GetCurrentLevel()));
    Figure(scene, bar, "Gold", 0, "🪙", "G", Palette::AccentGold, std::to_string(Attributes::GetGold()));
    Figure(scene, bar, "Gems", 220, "💎", "D", Palette::GemBlue, std::to_string(Attributes::GetGem()));
    return bar;
}

SceneObject& StartOverlay(engine::Scene& scene, SceneObject& layer, engine::Ref<MainMenu> menu) {
    auto& overlay = ScreenArt::Element(scene, "StartObject", layer, {0, 0});
    auto& box = ScreenArt::PopupBox(scene, overlay, {580, 520}, "Welcome to the farm!");
    ScreenArt::Emoji(scene, "Farmer", box, {0, -20}, 160, "🧑‍🌾", "F", Color::Hex(0xb07840));
    ScreenArt::Text(scene, "Line", box, {0, 90}, "Your fields are waiting.", 34, ScreenArt::OnPanel, 520);
    ScreenArt::Button(scene, "StartButton", box, {0, 185}, {300, 90}, "Let's go!", 42, [menu] {
        if (!menu) return;
        menu->PlayButtonFX();
        menu->HideSplash();
    });
    return overlay;
}

SceneObject& ExitDialog(engine::Scene& scene, SceneObject& layer, engine::Ref<MainMenu> menu) {
    auto& dialog = ScreenArt::Element(scene, "ExitConfirmDialog", layer, {0, 0});
    auto& box = ScreenArt::PopupBox(scene, dialog, {560, 420}, "Leave the farm?");
    engine::Ref<MenuPauseController> pause = dialog.AddComponent<MenuPauseController>();
    ScreenArt::Text(scene, "Line", box, {0, -30}, "Your fields will wait for you.", 34, ScreenArt::OnPanel,
                    500);
    ScreenArt::Button(scene, "Quit", box, {-130, 100}, {220, 90}, "Quit", 40, [menu, pause] {
        if (menu) menu->PlayButtonFX();
        if (pause) pause->Quit();
    });
    ScreenArt::Button(scene, "Continue", box, {130, 100}, {220, 90}, "Stay", 40, [menu, pause] {
        if (menu) menu->PlayButtonFX();
        if (pause) pause->Continue();
    });
    dialog.SetActive(false);
    return dialog;
}

void BuildMainMenu(engine::Scene& scene) {
    const bool day = engine::LocalClock::IsDay();
    ScreenArt::Camera(scene, Palette::SkyTop(day));
    CreateSoundManager(scene);

    auto& menuObject = scene.CreateObject("MainMenu");
    auto& menu = menuObject.AddComponent<MainMenu>();
    auto& buttons = menuObject.AddComponent<ButtonController>();
    engine::Ref<MainMenu> menuHandle = menu;
    engine::Ref<ButtonController> buttonsHandle = buttons;

    auto& background =
        ScreenArt::Sky(scene, nullptr, "Background", ScreenArt::FarmSky(day), ScreenArt::Place::World);

    auto& canvas = ScreenArt::Layer(scene, "Canvas", 10);
    auto& panel = ScreenArt::Element(scene, "MenuPopup", canvas, {0, 0});
    ScreenArt::Text(scene, "Title", panel, {0, -360}, "Tumbleton", 120, ScreenArt::OnArt);
    ScreenArt::Emoji(scene, "Bunny", panel, {-170, -120}, 150, "🐰", "B", Color::Hex(0xf0e0e0));
    ScreenArt::Emoji(scene, "Basket", panel, {0, -150}, 170, "🧺", "B", Palette::Soil);
    ScreenArt::Emoji(scene, "Puppy", panel, {170, -120}, 150, "🐶", "P", Color::Hex(0xc09060));
    ScreenArt::Button(scene, "Play", panel, {0, 120}, {400, 150}, "Play", 80, [menuHandle, buttonsHandle] {
        if (menuHandle) menuHandle->PlayButtonFX();
        if (buttonsHandle) buttonsHandle->Play();
    });
    // Said on the screen, so nobody looks for buttons that are not there.
    ScreenArt::Text(scene, "NotYet", panel, {0, 520}, "Shop, friends and settings\nare still on their way.",
                    30, ScreenArt::OnArt)
        .size.y = 90;

    auto& topbar = TopBar(scene, canvas);

    auto& popups = ScreenArt::Layer(scene, "PopupCanvas", 20);
    menu.startObject = StartOverlay(scene, popups, menuHandle);
    menu.exitConfirmDialog = ExitDialog(scene, popups, menuHandle);

    buttons.background = background;
    buttons.menuPopup = panel;
    buttons.topbar = topbar;
}
}  // namespace

void RegisterMainMenuScene() {
    engine::Engine::RegisterScene(Scenes::MAIN_MENU, BuildMainMenu);
}
