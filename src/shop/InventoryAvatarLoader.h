#pragma once
// InventoryAvatarLoader: builds the inventory's avatar rows when the inventory first opens in a menu
// scene (one row per owned avatar, in purchase order) and fills the equipped-avatar slot; the shop adds
// a row for each avatar bought afterwards.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace engine {
class SceneObject;
}

namespace tumbleton {

class Avatar;
class Avatars;

class InventoryAvatarLoader final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> avatarsContainer;
    engine::Template avatarPrefab;     // a row; carries an InventoryAvatarEntry
    const Avatars* avatars = nullptr;  // the shared catalogue

    void Start() override;  // LoadPurchasedAvatars
    void LoadPurchasedAvatars();
    // One row at the end of the list.
    void AddAvatar(const Avatar& avatar);
};

}  // namespace tumbleton
