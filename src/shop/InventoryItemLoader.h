#pragma once
// InventoryItemLoader: builds the inventory's item rows when the inventory first opens in a menu scene
// (one row per owned item, in purchase order) and fills the equipped-item slot; the shop adds a row for
// each item bought afterwards.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace engine {
class SceneObject;
}

namespace tumbleton {

class Item;
class Items;

class InventoryItemLoader final : public engine::Component {
public:
    const Items* items = nullptr;  // the shared catalogue
    engine::Ref<engine::SceneObject> itemsContainer;
    engine::Template itemPrefab;  // a row; carries an InventoryItemEntry

    void Start() override;  // LoadPurchasedItems
    void LoadPurchasedItems();
    // One row at the end of the list.
    void AddItem(const Item& item);
};

}  // namespace tumbleton
