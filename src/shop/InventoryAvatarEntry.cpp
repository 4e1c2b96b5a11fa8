#include "shop/InventoryAvatarEntry.h"

#include <string>

#include "art/ScreenArt.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "profile/Attributes.h"
#include "profile/Avatar.h"
#include "shop/InventoryController.h"

namespace tumbleton {

void InventoryAvatarEntry::Update() {
    if (equippedMark) equippedMark->SetActive(avatar && avatar->id == Attributes::selectedAvatar);
}

void InventoryAvatarEntry::LoadAvatar(const Avatar& record) {
    avatar = &record;
    if (avatarImage) avatarImage->sprite = ScreenArt::PictureSprite(record.sprite);
    if (txtName) txtName->SetText(record.name);
}

void InventoryAvatarEntry::ActiveAvatar() {
    if (!avatar) return;
    if (InventoryController::instance) InventoryController::instance->ActiveAvatar(*avatar);
    Attributes::ActiveAvatar(avatar->id);
    engine::Log::Debug("Active avatar: " + std::to_string(avatar->id));
}

}  // namespace tumbleton
