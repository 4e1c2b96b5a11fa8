/*
 * Draws one item and equips it on a tap. LoadItem sets the record that the rest works from, and
 * until then a tap does nothing. Update compares ids every frame, so a row's mark follows a change
 * made elsewhere without being told.
 */
#include "shop/InventoryItemEntry.h"

#include "art/ScreenArt.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "profile/Attributes.h"
#include "profile/Item.h"
#include "profile/Items.h"
#include "profile/Strings.h"
#include "shop/InventoryController.h"
#include "social/Toast.h"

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
    // A tap on the one equipped takes it off: the empty basket goes back on (the item kept).
    const Item* chosen = item;
    // With item 3 equipped, a tap on 3 picks the default and a tap on 4 picks 4. If the catalogue
    // lacks the default, the tapped item stays chosen.
    if (item->id == Attributes::selectedItem && item->id != Strings::DEFAULT_ITEM)
        if (const Item* basket = Items::Shared().GetItemById(Strings::DEFAULT_ITEM)) chosen = basket;
    if (InventoryController::instance) InventoryController::instance->ActiveItem(*chosen);
    Attributes::ActiveItem(chosen->id);
    Toast::Show(chosen->name + (chosen == item ? " equipped: " : " is back: ") + chosen->description);
}

}  // namespace tumbleton
