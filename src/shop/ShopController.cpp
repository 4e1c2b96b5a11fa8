#include "shop/ShopController.h"

#include "menus/Panels.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/VerticalList.h"
#include "shop/ShopBadge.h"

namespace tumbleton {

void ShopController::Open() {
    // Every opening starts on the avatars, at the top: a player coming back to buy finds the same shop.
    OpenAvatars();
    if (selectAvatarsTab) selectAvatarsTab();
    for (const auto& list : {avatarList, itemList})
        if (list) list->ScrollTo(0);
    gameObject().SetActive(true);
    if (ShopBadge::instance) ShopBadge::instance->ShopOpened();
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
