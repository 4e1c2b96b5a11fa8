/*
 * Builds the shop's item rows on Start and leaves it to each row to show its price and whether it
 * is owned.
 */
#include "shop/ItemController.h"

#include "platform/core/SceneObject.h"
#include "profile/Items.h"
#include "shop/ShopItemEntry.h"

namespace tumbleton {

void ItemController::Start() {
    if (!items || items->items.empty()) return;
    const auto& records = items->items;
    // Five records give rows for indexes 0 to 3, and a single record gives none.
    for (size_t i = 0; i + 1 < records.size(); ++i) AddItem(records[i]);
}

void ItemController::AddItem(const Item& item) {
    if (!itemsContainer || !itemPrefab) return;
    engine::SceneObject& row = itemPrefab.Instantiate(scene(), itemsContainer.Get());
    row.localScale = {1, 1, 1};
    if (auto* entry = row.GetComponent<ShopItemEntry>()) entry->LoadItem(item);
}

}  // namespace tumbleton
