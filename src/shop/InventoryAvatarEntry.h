#pragma once
// InventoryAvatarEntry: an owned avatar's row in the inventory, and also the slot that shows the
// equipped avatar. Tapping either equips the avatar it shows.
//
// Bound by the template: the row's (or slot's) button to ActiveAvatar.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Image;
class Label;
class SceneObject;
}  // namespace engine

namespace tumbleton {

class Avatar;

class InventoryAvatarEntry final : public engine::Component {
public:
    engine::Ref<engine::Image> avatarImage;
    engine::Ref<engine::Label> txtName;  // may be unset
    // Shown while the avatar on this row is the equipped one; may be unset (the slots have none).
    engine::Ref<engine::SceneObject> equippedMark;

    void Update() override;

    // Shows the avatar's picture and name and remembers the record.
    void LoadAvatar(const Avatar& avatar);
    // Equips the avatar shown: the slot shows it, the profile stores it, "Active avatar: " and the id
    // go to the log.
    void ActiveAvatar();

    const Avatar* shown() const { return avatar; }

private:
    const Avatar* avatar = nullptr;  // the catalogue's record, shared and read-only
};

}  // namespace tumbleton
