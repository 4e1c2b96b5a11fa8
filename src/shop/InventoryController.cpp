/*
 * Shows and hides the inventory popup and passes a newly equipped record on to the matching slot,
 * which draws and remembers it; storing the choice in the profile is left to the callers.
 */
#include "shop/InventoryController.h"

#include "menus/Panels.h"
#include "platform/core/SceneObject.h"
#include "shop/InventoryAvatarEntry.h"
#include "shop/InventoryItemEntry.h"

namespace tumbleton {

void InventoryController::Open() {
    gameObject().SetActive(true);
    Panels::PlayDialogSound();
}

void InventoryController::Close() {
    gameObject().SetActive(false);
    if (onCloseAction) onCloseAction();
}

void InventoryController::ActiveAvatar(const Avatar& avatar) {
    if (activeAvatar) activeAvatar->LoadAvatar(avatar);
}

void InventoryController::ActiveItem(const Item& item) {
    if (activeItem) activeItem->LoadItem(item);
}

}  // namespace tumbleton
