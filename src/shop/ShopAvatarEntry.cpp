/*
 * Runs one avatar's shop row from display through purchase to equipping. LoadAvatar sets the
 * record that the other methods read, so it has to run before Start picks the price side. Buy pays
 * through Purse, records the purchase, then marks the row and feeds the inventory. Update polls
 * the profile every frame, so balances and choices changed elsewhere show here without a
 * notification.
 */
#include "shop/ShopAvatarEntry.h"

#include <algorithm>
#include <string>

#include "art/ScreenArt.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/device/WriteBatch.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "profile/Attributes.h"
#include "profile/Avatar.h"
#include "round/RoundArt.h"
#include "shop/InventoryAvatarLoader.h"
#include "shop/InventoryController.h"
#include "shop/Purse.h"

namespace tumbleton {

namespace {

bool SoldForGold(const Avatar& avatar) {
    return avatar.gold > 0;
}

}  // namespace

void ShopAvatarEntry::Start() {
    CheckActiveMoney();
}

// Reads the profile's list on every call, which Buy and Equip rely on; Update goes by the visible
// mark instead and spares that lookup each frame.
bool ShopAvatarEntry::IsOwned() const {
    if (!currentAvatar) return false;
    const auto owned = Attributes::GetPurchasedAvatarsId();
    return std::find(owned.begin(), owned.end(), currentAvatar->id) != owned.end();
}

void ShopAvatarEntry::LoadAvatar(const Avatar& avatar) {
    currentAvatar = &avatar;
    gameObject().name = avatar.name;
    if (txtName) txtName->SetText(avatar.name);
    if (txtDescription)
        txtDescription->SetText(RoundArt::WrapWords(avatar.description, descriptionLineLength));
    if (SoldForGold(avatar) && txtGold) txtGold->SetText(std::to_string(avatar.gold));
    // The gem side shows the price this row takes on it.
    if (!SoldForGold(avatar) && txtGem) txtGem->SetText(std::to_string(avatar.gem));
    if (avatarImg) avatarImg->sprite = ScreenArt::PictureSprite(avatar.sprite);
    if (ownedMark) ownedMark->SetActive(false);
    if (IsOwned()) ShowOwned();
}

void ShopAvatarEntry::Update() {
    if (!currentAvatar) return;
    const bool owned = ownedMark && ownedMark->activeSelf();
    if (owned) ShowEquipped(currentAvatar->id == Attributes::selectedAvatar);
    // A price of 120 fades at 100 gold and is clear at 120. An owned row passes false, which
    // undoes a fade from before the purchase.
    goldDim.Set(goldButton.Get(), !owned && currentAvatar->gold > Attributes::GetGold());
    gemDim.Set(gemButton.Get(), !owned && currentAvatar->gem > Attributes::GetGem());
}

// Uses the same test as Pay, so the side on view is the one charged. Gold wins when both prices
// are set: gold 50 and gem 5 shows only the gold side.
void ShopAvatarEntry::CheckActiveMoney() {
    const bool gold = !currentAvatar || SoldForGold(*currentAvatar);
    if (goldButtonObject) goldButtonObject->SetActive(gold);
    if (gemButtonObject) gemButtonObject->SetActive(!gold);
}

void ShopAvatarEntry::ShowOwned() {
    if (gemButton) gemButton->interactable = false;
    if (goldButton) goldButton->interactable = false;
    if (purcharsedMoney) purcharsedMoney->SetActive(false);
    if (ownedMark) ownedMark->SetActive(true);
}

void ShopAvatarEntry::Buy() {
    // Owned already: a second tap must not take the price again for nothing.
    if (!currentAvatar || buying_ || IsOwned()) return;
    buying_ = true;
    const Avatar& avatar = *currentAvatar;
    bool paid = false;
    {
        // The price and the purchase are saved as one step: a stop between them must not take the price
        // and leave the avatar unbought.
        engine::WriteBatch batch;
        paid = Pay(avatar);
        if (paid) Attributes::PurchaseAvatar(avatar.id);
        batch.Commit();
    }
    // The row and the inventory change only after the batch has been committed; a refused payment
    // leaves both as they were.
    if (paid) {
        ShowOwned();
        if (InventoryController::instance && InventoryController::instance->avatarLoader)
            InventoryController::instance->avatarLoader->AddAvatar(avatar);
    }
    buying_ = false;
}

void ShopAvatarEntry::ShowEquipped(bool equipped) {
    // The button belongs on view only while the avatar is not equipped, so activeSelf() equal to
    // equipped means it has to be switched.
    if (equipButton && equipButton->gameObject().activeSelf() == equipped)
        equipButton->gameObject().SetActive(!equipped);
    if (ownedText) {
        ownedText->gameObject().SetActive(equipped);
        ownedText->SetText(equipped ? "Equipped" : "Owned");
    }
}

// Unlike a tap on the inventory row, a repeated call does not take the avatar off.
void ShopAvatarEntry::Equip() {
    if (!currentAvatar || !IsOwned()) return;
    if (InventoryController::instance) InventoryController::instance->ActiveAvatar(*currentAvatar);
    Attributes::ActiveAvatar(currentAvatar->id);
    engine::Log::Debug("Active avatar: " + std::to_string(currentAvatar->id));
    ShowEquipped(true);
}

// An avatar with gold 0 and gem 30 costs 30 gems. With both at 0, SpendPrice refuses it and Buy
// records nothing.
bool ShopAvatarEntry::Pay(const Avatar& avatar) {
    const std::string what = "Avatar " + std::to_string(avatar.id);
    if (SoldForGold(avatar)) return Purse::SpendPrice(Coin::Gold, avatar.gold, "Not enough resouces", what);
    return Purse::SpendPrice(Coin::Gem, avatar.gem, "Not enough gem", what);
}

}  // namespace tumbleton
