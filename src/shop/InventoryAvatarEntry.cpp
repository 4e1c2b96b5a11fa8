#include "shop/InventoryAvatarEntry.h"

#include <string>

#include "art/ScreenArt.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "profile/Attributes.h"
#include "profile/Avatar.h"
#include "profile/Avatars.h"
#include "profile/Strings.h"
#include "shop/InventoryController.h"
#include "social/Toast.h"

namespace tumbleton {

void InventoryAvatarEntry::Update() {
    // Compared with the profile on each update, so equipping from another row moves the mark
    // without the rows knowing of each other.
    if (equippedMark) equippedMark->SetActive(avatar && avatar->id == Attributes::selectedAvatar);
}

void InventoryAvatarEntry::LoadAvatar(const Avatar& record) {
    avatar = &record;
    if (avatarImage) avatarImage->sprite = ScreenArt::PictureSprite(record.sprite);
    if (txtName) txtName->SetText(record.name);
}

void InventoryAvatarEntry::ActiveAvatar() {
    if (!avatar) return;
    // A tap on the one equipped takes it off: the default farmer goes back on (kept for another round).
    const Avatar* chosen = avatar;
    if (avatar->id == Attributes::selectedAvatar && avatar->id != Strings::DEFAULT_AVATAR)
        if (const Avatar* farmer = Avatars::Shared().GetAvatarById(Strings::DEFAULT_AVATAR)) chosen = farmer;
    if (InventoryController::instance) InventoryController::instance->ActiveAvatar(*chosen);
    Attributes::ActiveAvatar(chosen->id);
    engine::Log::Debug("Active avatar: " + std::to_string(chosen->id));
    // What the one now on does, as the shop's row told it.
    Toast::Show(chosen->name + (chosen == avatar ? " equipped: " : " is back: ") + chosen->description);
}

}  // namespace tumbleton
