/*
 * Turns the owned avatars into inventory rows on Start and then hands the equipped one to the
 * controller's slot; a shop row calls AddAvatar after a sale, so both paths build a row the same
 * way.
 */
#include "shop/InventoryAvatarLoader.h"

#include "platform/core/SceneObject.h"
#include "profile/Avatars.h"
#include "shop/Equipped.h"
#include "shop/InventoryAvatarEntry.h"
#include "shop/InventoryController.h"

namespace tumbleton {

void InventoryAvatarLoader::Start() {
    LoadPurchasedAvatars();
}

void InventoryAvatarLoader::LoadPurchasedAvatars() {
    if (!avatars) return;
    for (const Avatar* avatar : Equipped::OwnedAvatars(*avatars)) AddAvatar(*avatar);
    const Avatar* equipped = Equipped::EquippedAvatar(*avatars);
    // With no record to show or no controller registered, the slot is left as it was.
    if (equipped && InventoryController::instance) InventoryController::instance->ActiveAvatar(*equipped);
}

void InventoryAvatarLoader::AddAvatar(const Avatar& avatar) {
    if (!avatarsContainer || !avatarPrefab) return;
    engine::SceneObject& row = avatarPrefab.Instantiate(scene(), avatarsContainer.Get());
    row.localScale = {1, 1, 1};
    if (auto* entry = row.GetComponent<InventoryAvatarEntry>()) entry->LoadAvatar(avatar);
}

}  // namespace tumbleton
