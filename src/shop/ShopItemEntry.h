#pragma once
// ShopItemEntry: one power-up item row of the shop: picture, name, description and gem price; tapping
// its button buys the item with gems. An owned item shows no price and cannot be bought again. A short
// balance writes "Not enough gem" to the log and changes nothing. A bought item goes into the inventory
// at once when the inventory popup exists.
//
// Bound by the template: purchaseButton to Buy.

#include <cstddef>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Button;
class Image;
class Label;
class SceneObject;
}  // namespace engine

#include "shop/PriceDim.h"

namespace tumbleton {

class Item;

class ShopItemEntry final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> purcharsedMoney;  // the price display; hidden once owned
    engine::Ref<engine::Image> itemImg;
    engine::Ref<engine::Label> txtDescription;
    engine::Ref<engine::Label> txtGem;
    engine::Ref<engine::Button> purchaseButton;
    engine::Ref<engine::Label> txtName;
    engine::Ref<engine::SceneObject> ownedMark;
    engine::Ref<engine::Label> ownedText;     // "Owned", or "Equipped" once it is
    engine::Ref<engine::Button> equipButton;  // offered over those words while bought and not equipped
    size_t descriptionLineLength = 0;         // the description is broken into lines this long; 0: as it is

    void LoadItem(const Item& item);
    void Buy();
    // Equips the bought one at once (as the bag's row does): the player need not look for it there.
    void Equip();
    // Fades the price while the gems cannot pay it (it stays tappable for its "you need" notice).
    void Update() override;

    bool IsOwned() const;
    const Item* item() const { return currentItem; }

private:
    void ShowOwned();
    void ShowEquipped(bool equipped);

    const Item* currentItem = nullptr;  // the catalogue's record, shared and read-only
    bool buying_ = false;               // a tap that arrives while this row's purchase runs is not taken
    PriceDim dim_;
};

}  // namespace tumbleton
