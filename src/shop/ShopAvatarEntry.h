#pragma once
// ShopAvatarEntry: one avatar row of the shop. It shows the avatar's picture, name, description and
// price, and buys it when its button is tapped. An avatar with a gold price is sold for gold; one whose
// gold price is 0 or less shows its gem side and is sold for its `gem` price in gems. An owned avatar
// (its id in the profile's purchase list) shows no price and cannot be bought again.
//
// A purchase never leaves a balance below zero: the price is checked against the balance first, and a
// short balance only writes "Not enough resouces" (gold) or "Not enough gem" (gems) to the log. A bought
// avatar goes into the inventory at once when the inventory popup exists.
//
// Bound by the template: goldButton and gemButton to Buy.

#include <cstddef>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "shop/PriceDim.h"

namespace engine {
class Button;
class Image;
class Label;
class SceneObject;
}  // namespace engine

namespace tumbleton {

class Avatar;

class ShopAvatarEntry final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> purcharsedMoney;   // the price display; hidden once owned
    engine::Ref<engine::SceneObject> goldButtonObject;  // the gold price and its button
    engine::Ref<engine::SceneObject> gemButtonObject;   // the gem price and its button
    engine::Ref<engine::Image> avatarImg;
    engine::Ref<engine::Label> txtDescription;
    engine::Ref<engine::Label> txtGold;
    engine::Ref<engine::Label> txtGem;
    engine::Ref<engine::Button> gemButton;
    engine::Ref<engine::Button> goldButton;
    const Avatar* currentAvatar = nullptr;  // the catalogue's record, shared and read-only
    // Shown beside the picture, and the mark an owned row shows where its price was.
    engine::Ref<engine::Label> txtName;
    engine::Ref<engine::SceneObject> ownedMark;
    engine::Ref<engine::Label> ownedText;     // "Owned", or "Equipped" once it is
    engine::Ref<engine::Button> equipButton;  // offered over those words while bought and not equipped
    PriceDim goldDim, gemDim;
    size_t descriptionLineLength = 0;  // the description is broken into lines this long; 0: as it is

    // Chooses the gold or the gem side, once, when the row first shows.
    void Start() override;
    // Fades the price while the balance cannot pay it (it stays tappable for its "you need" notice).
    void Update() override;

    // Fills the row from the record and marks it owned when it is.
    void LoadAvatar(const Avatar& avatar);
    void CheckActiveMoney();
    void Buy();
    // Equips the bought one at once (as the bag's row does): the player need not look for it there.
    void Equip();

    bool IsOwned() const;

private:
    void ShowOwned();
    // Takes the price on the row's side; false (and a log line) when the balance is short.
    static bool Pay(const Avatar& avatar);
    void ShowEquipped(bool equipped);
    bool buying_ = false;  // a tap that arrives while this row's purchase runs is not taken
};

}  // namespace tumbleton
