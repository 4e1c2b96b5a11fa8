/*
 * Switches the menu between panels by clearing a shared set and then showing the panels a handler
 * names. The reset has to come first, since run afterwards it would hide a panel just shown.
 */
#include "menus/PopupController.h"

#include "menus/Panels.h"
#include "platform/core/SceneObject.h"

namespace tumbleton {

using Panels::Show;

void PopupController::SetFalseAllPopup() {
    Panels::Hide(
        {&loadScreenPopup, &storyPopup, &loginPopup, &menuPopup, &iventoryPopup, &shopPopup, &gamePlayPopup});
}

void PopupController::ActiveLoadScreenPopup() {
    SetFalseAllPopup();
    Show({&loadScreenPopup});
}

// Shows the story panel; the shop panel belongs to ActiveShopPopup.
void PopupController::ActiveStorePopup() {
    SetFalseAllPopup();
    Show({&storyPopup});
}

void PopupController::ActiveLoginPopup() {
    SetFalseAllPopup();
    Show({&loginPopup});
}

void PopupController::ActiveMenuPopup() {
    SetFalseAllPopup();
    Show({&menuPopup});
}

void PopupController::ActiveSettingPopup() {
    SetFalseAllPopup();
    Show({&settingPopup});
}

void PopupController::ActiveIventoryPopup() {
    SetFalseAllPopup();
    // The reset has just hidden the menu panel, so it is shown again together with the inventory.
    Show({&menuPopup, &iventoryPopup});
}

void PopupController::ActiveShopPopup() {
    SetFalseAllPopup();
    Show({&menuPopup, &shopPopup});
}

void PopupController::ActiveGamePlayPopup() {
    SetFalseAllPopup();
    Show({&gamePlayPopup});
}

}  // namespace tumbleton
