#pragma once
// ShopBadge: the mark on the menu's Shop button the first time the player can afford something there
// (an avatar for gold, an item for gems, not owned yet), so a new player learns what the round's gold
// is for. Opening the shop while it shows puts it away for good (a bit of the profile's tips).

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Slot.h"

namespace engine {
class SceneObject;
}

namespace tumbleton {

class ShopBadge final : public engine::Component {
public:
    static constexpr int SeenBit = 1 << 12;  // Attributes::TipSeen: the shop was opened with it on
    static inline engine::Slot<ShopBadge> instance;
    engine::Ref<engine::SceneObject> badge;

    // Something in the shop that the balances pay for and the player does not own.
    static bool SomethingAffordable();
    // The shop opened: a badge on show has done its work.
    void ShopOpened();

    void Update() override;

private:
    bool checked_ = false;
    int gold_ = 0, gems_ = 0;  // the balances last looked at
};

}  // namespace tumbleton
