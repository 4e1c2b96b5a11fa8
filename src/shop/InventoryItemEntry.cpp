#include "shop/InventoryItemEntry.h"

#include "art/ScreenArt.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "profile/Attributes.h"
#include "profile/Item.h"
#include "shop/InventoryController.h"

namespace tumbleton {

void InventoryItemEntry::Update() {
    if (equippedMark) equippedMark->SetActive(item && item->id == Attributes::selectedItem);
}

void InventoryItemEntry::LoadItem(const Item& record) {
    item = &record;
    if (itemImage) itemImage->sprite = ScreenArt::PictureSprite(record.sprite);
    if (txtName) txtName->SetText(record.name);
}

void InventoryItemEntry::ActiveItem() {
    if (!item) return;
    if (InventoryController::instance) InventoryController::instance->ActiveItem(*item);
    Attributes::ActiveItem(item->id);
}

}  // namespace tumbleton
