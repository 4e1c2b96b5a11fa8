#include "shop/ShopController.h"

#include "menus/Panels.h"
#include "platform/core/SceneObject.h"

namespace tumbleton {

void ShopController::Open() {
    if (!shownBefore_) {
        shownBefore_ = true;
        OpenAvatars();
    }
    gameObject().SetActive(true);
    Panels::PlayDialogSound();
}

void ShopController::Close() {
    gameObject().SetActive(false);
    if (onCloseAction) onCloseAction();
    Panels::PlayDialogSound();
}

void ShopController::OpenAvatars() {
    Panels::Show({&avatarsTab});
    Panels::Hide({&itemsTab});
}

void ShopController::OpenItems() {
    Panels::Show({&itemsTab});
    Panels::Hide({&avatarsTab});
}

}  // namespace tumbleton
