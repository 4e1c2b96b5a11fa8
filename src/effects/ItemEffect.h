#pragma once
// ItemEffect: connects the round to the equipped power-up item. The clock loads the item when 50 seconds
// are left; from then on the input step registers this component as the observer of every released path
// of one kind (after setting `type`), and each such clear, once landed, is counted by the item.

#include "board/BlockObserver.h"
#include "board/BlockTypes.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Slot.h"

namespace tumbleton {

class ItemInterface;

class ItemEffect final : public engine::Component, public BlockObserver {
public:
    BlockType type = BlockType::Apple;  // the kind of the path just released
    static inline engine::Slot<ItemEffect> instance;

    // Loads the item of the profile's selected item id: 1 car, 2 bottle, 3 scythe, 4 scarecrow; any
    // other id has no power. Called once per round by the clock.
    void LoadItem();
    // As the observer of a one-kind clear: the loaded item counts it. Nothing without an item.
    void Execute() override;
    // The loaded item; empty before LoadItem and for an id without a power.
    ItemInterface* loadedItem() const { return item.Get(); }

private:
    engine::Ref<ItemInterface> item;
};

}  // namespace tumbleton
