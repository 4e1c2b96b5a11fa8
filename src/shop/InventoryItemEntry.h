#pragma once
// InventoryItemEntry: an owned item's row in the inventory, and also the slot that shows the equipped
// item. Tapping either equips the item it shows.
//
// Bound by the template: the row's (or slot's) button to ActiveItem.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Image;
class Label;
class SceneObject;
}  // namespace engine

namespace tumbleton {

class Item;

class InventoryItemEntry final : public engine::Component {
public:
    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::Label> txtName;  // may be unset
    // Shown while the item on this row is the equipped one; may be unset (the slots have none).
    engine::Ref<engine::SceneObject> equippedMark;

    void Update() override;

    // Shows the item's picture and name and remembers the record.
    void LoadItem(const Item& item);
    // Equips the item shown: the slot shows it and the profile stores it.
    void ActiveItem();

    const Item* shown() const { return item; }

private:
    const Item* item = nullptr;  // the catalogue's record, shared and read-only
};

}  // namespace tumbleton
