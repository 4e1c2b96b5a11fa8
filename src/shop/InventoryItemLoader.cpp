/*
 * Lists the owned items as inventory rows on Start, then fills the equipped slot; later rows come
 * through AddItem when a shop row sells an item.
 */
#include "shop/InventoryItemLoader.h"

#include "platform/core/SceneObject.h"
#include "profile/Items.h"
#include "shop/Equipped.h"
#include "shop/InventoryController.h"
#include "shop/InventoryItemEntry.h"

namespace tumbleton {

void InventoryItemLoader::Start() {
    LoadPurchasedItems();
}

void InventoryItemLoader::LoadPurchasedItems() {
    if (!items) return;
    for (const Item* item : Equipped::OwnedItems(*items)) AddItem(*item);
    const Item* equipped = Equipped::EquippedItem(*items);
    if (equipped && InventoryController::instance) InventoryController::instance->ActiveItem(*equipped);
}

// Without a container or a template nothing is added. The row is filled only if it carries the
// entry component.
void InventoryItemLoader::AddItem(const Item& item) {
    if (!itemsContainer || !itemPrefab) return;
    engine::SceneObject& row = itemPrefab.Instantiate(scene(), itemsContainer.Get());
    row.localScale = {1, 1, 1};
    if (auto* entry = row.GetComponent<InventoryItemEntry>()) entry->LoadItem(item);
}

}  // namespace tumbleton
