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

    // Loads the power that the profile's selected item names in items.json (ItemPowers: 1 the tractor,
    // 2 the bottle, 3 the scythe, 4 the scarecrow as shipped); an id the catalogue lacks, or the power
    // "none", loads nothing. Called once per round by the clock.
    void LoadItem();
    // As the observer of a one-kind clear: the loaded item counts it. Nothing without an item.
    void Execute() override;
    // The loaded item; empty before LoadItem and for an id without a power.
    ItemInterface* loadedItem() const { return item.Get(); }

private:
    engine::Ref<ItemInterface> item;
};

}  // namespace tumbleton
