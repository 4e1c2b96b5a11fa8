#pragma once
// ItemController: fills the shop's items tab when the tab is first shown, one row per catalogue item in
// catalogue order, all but the last record (the default item, which is never sold). Without a catalogue
// the tab stays empty.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace engine {
class SceneObject;
}

namespace tumbleton {

class Item;
class Items;

class ItemController final : public engine::Component {
public:
    const Items* items = nullptr;
    engine::Ref<engine::SceneObject> itemsContainer;
    engine::Template itemPrefab;  // a row; carries a ShopItemEntry

    void Start() override;
    // One row at the end of the tab.
    void AddItem(const Item& item);
};

}  // namespace tumbleton
