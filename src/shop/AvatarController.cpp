/*
 * Instantiates a row under the container for each avatar record but the last and loads the record
 * into it.
 */
#include "shop/AvatarController.h"

#include "platform/core/SceneObject.h"
#include "profile/Avatars.h"
#include "shop/ShopAvatarEntry.h"

namespace tumbleton {

void AvatarController::Start() {
    if (!avatars || !avatarsContainer || !avatarItem || avatars->avatars.empty()) return;
    const auto& records = avatars->avatars;
    // Adding 1 to i, not subtracting from the unsigned size, avoids wraparound; a single record
    // gives no rows.
    for (size_t i = 0; i + 1 < records.size(); ++i) {
        engine::SceneObject& row = avatarItem.Instantiate(scene(), avatarsContainer.Get());
        row.localScale = {1, 1, 1};
        if (auto* entry = row.GetComponent<ShopAvatarEntry>()) entry->LoadAvatar(records[i]);
    }
}

}  // namespace tumbleton
