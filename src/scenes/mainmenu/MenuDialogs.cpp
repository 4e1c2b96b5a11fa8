// The dialogs of the menu: the start overlay that greets the player the first time the menu shows and
// the exit dialog that the back key brings up over the overlay. Each lies on a shade that takes every
// press, so nothing under it is touched.

#include "art/ScreenArt.h"
#include "menus/MainMenu.h"
#include "menus/MainMenuControls.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "round/MenuPauseController.h"
#include "scenes/mainmenu/MainMenuParts.h"
#include "scenes/mainmenu/MenuArt.h"

namespace tumbleton {

namespace {
using engine::Color;
using engine::SceneObject;
namespace Controls = tumbleton::MainMenuControls;

// Enter or Space presses `confirm`, Escape `cancel` (none: Escape is the menu's back key), while the
// dialog is the top-most one shown.
void Keys(SceneObject& dialog, engine::Button& confirm, engine::Button* cancel) {
    auto& keys = dialog.AddComponent<engine::Dialog>();
    keys.defaultButton = confirm;
    if (cancel) keys.cancelButton = *cancel;
}

void StartOverlay(MainMenuContext& context) {
    auto menu = context.menu;
    engine::Scene& scene = context.scene;
    auto& overlay = ScreenArt::Element(scene, Controls::START_OBJECT, *context.dialogs, {0, 0});
    auto& box = ScreenArt::PopupBox(scene, overlay, {580, 520}, "Welcome to the farm!");
    ScreenArt::Emoji(scene, "Farmer", box, {0, -20}, 160, "🧑‍🌾", "F", Color::Hex(0xb07840));
    ScreenArt::Text(scene, "Line", box, {0, 90}, "Your fields are waiting.", 34, ScreenArt::OnPanel, 520);
    auto& start = ScreenArt::Button(scene, Controls::START_BUTTON, box, {0, 185}, {300, 90}, "Let's go!", 42,
                                    MenuArt::Tapped(menu, [menu] {
                                        if (menu) menu->HideSplash();
                                    }));
    // Escape on the greeting is the back key: it asks whether to leave.
    Keys(overlay, start, nullptr);
    menu->startObject = overlay;
}

void ExitDialog(MainMenuContext& context) {
    auto menu = context.menu;
    engine::Scene& scene = context.scene;
    auto& dialog = ScreenArt::Element(scene, Controls::EXIT_CONFIRM_DIALOG, *context.dialogs, {0, 0});
    auto& box = ScreenArt::PopupBox(scene, dialog, {560, 420}, "Leave the farm?");
    engine::Ref<MenuPauseController> pause = dialog.AddComponent<MenuPauseController>();
    ScreenArt::Text(scene, "Line", box, {0, -30}, "Your fields will wait for you.", 34, ScreenArt::OnPanel,
                    500);
    auto& quit = ScreenArt::Button(scene, Controls::QUIT, box, {-130, 100}, {220, 90}, "Quit", 40,
                                   MenuArt::Tapped(menu, [pause] {
                                       if (pause) pause->Quit();
                                   }));
    auto& stay = ScreenArt::Button(scene, Controls::CONTINUE, box, {130, 100}, {220, 90}, "Stay", 40,
                                   MenuArt::Tapped(menu, [pause] {
                                       if (pause) pause->Continue();
                                   }));
    // Enter answers the question; Escape, which asked it, takes it back.
    Keys(dialog, quit, &stay);
    dialog.SetActive(false);
    menu->exitConfirmDialog = dialog;
}

}  // namespace

void BuildMenuDialogs(MainMenuContext& context) {
    StartOverlay(context);
    ExitDialog(context);
}

}  // namespace tumbleton
