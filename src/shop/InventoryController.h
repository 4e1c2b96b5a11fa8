#pragma once
// InventoryController: the inventory popup of the main menu. It lists the avatars and items the player
// owns (built by its two loaders the first time it opens) and shows the equipped avatar and item in two
// slots; tapping a row equips it. Its slot is filled when the popup is first shown in a menu scene, so
// a purchase before that adds nothing here: the loaders list it when the popup first opens.
//
// Bound by the scene: the close button to Close; rows and slots to their own ActiveAvatar / ActiveItem.

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Slot.h"

namespace tumbleton {

class Avatar;
class Item;
class InventoryAvatarEntry;
class InventoryAvatarLoader;
class InventoryItemEntry;
class InventoryItemLoader;

class InventoryController final : public engine::Component {
public:
    static inline engine::Slot<InventoryController> instance;

    engine::Ref<InventoryAvatarEntry> activeAvatar;  // the slot of the equipped avatar
    engine::Ref<InventoryItemEntry> activeItem;      // the slot of the equipped item
    engine::Ref<InventoryAvatarLoader> avatarLoader;
    engine::Ref<InventoryItemLoader> itemLoader;
    std::function<void()> onCloseAction;  // set by the main menu; may be empty

    // Shows the popup, then OPEN_DIALOG.
    void Open();
    // Hides the popup and runs onCloseAction; no sound.
    void Close();
    // The slots show this avatar or item.
    void ActiveAvatar(const Avatar& avatar);
    void ActiveItem(const Item& item);
};

}  // namespace tumbleton
