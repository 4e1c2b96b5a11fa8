/*
 * Runs one item's shop row, sold for gems only, so there is no price side to choose. LoadItem
 * fills the row and sets the record; Update then keeps the fade and the equipped state in step
 * with the profile. Buy spends the gems, stores the ownership and adds an inventory row, while
 * Equip updates the inventory slot and the profile.
 */
#include "shop/ShopItemEntry.h"

#include <algorithm>
#include <string>

#include "art/ScreenArt.h"
#include "platform/core/SceneObject.h"
#include "platform/device/WriteBatch.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "profile/Attributes.h"
#include "profile/Item.h"
#include "round/RoundArt.h"
#include "shop/InventoryController.h"
#include "shop/InventoryItemLoader.h"
#include "shop/Purse.h"

namespace tumbleton {

bool ShopItemEntry::IsOwned() const {
    if (!currentItem) return false;
    const auto owned = Attributes::GetPurchasedItemsId();
    return std::find(owned.begin(), owned.end(), currentItem->id) != owned.end();
}

void ShopItemEntry::LoadItem(const Item& item) {
    currentItem = &item;
    gameObject().name = item.name;
    if (txtName) txtName->SetText(item.name);
    if (txtDescription) txtDescription->SetText(RoundArt::WrapWords(item.description, descriptionLineLength));
    if (txtGem) txtGem->SetText(std::to_string(item.gem));
    if (itemImg) itemImg->sprite = ScreenArt::PictureSprite(item.sprite);
    // Cleared before the ownership test because Update takes this mark's state as the answer to
    // whether the item is owned.
    if (ownedMark) ownedMark->SetActive(false);
    if (IsOwned()) ShowOwned();
}

void ShopItemEntry::Update() {
    if (!currentItem) return;
    const bool owned = ownedMark && ownedMark->activeSelf();
    if (owned) ShowEquipped(currentItem->id == Attributes::selectedItem);
    // A price of 8 fades at 5 gems and is clear at 8; once owned, the fade is lifted.
    dim_.Set(purchaseButton.Get(), !owned && currentItem->gem > Attributes::GetGem());
}

// The equip button and the text take turns: one is on view while the other is hidden.
void ShopItemEntry::ShowEquipped(bool equipped) {
    if (equipButton && equipButton->gameObject().activeSelf() == equipped)
        equipButton->gameObject().SetActive(!equipped);
    if (ownedText) {
        ownedText->gameObject().SetActive(equipped);
        ownedText->SetText(equipped ? "Equipped" : "Owned");
    }
}

void ShopItemEntry::Equip() {
    if (!currentItem || !IsOwned()) return;
    if (InventoryController::instance) InventoryController::instance->ActiveItem(*currentItem);
    Attributes::ActiveItem(currentItem->id);
    // Switches the row at once instead of waiting for the next Update.
    ShowEquipped(true);
}

// Nothing in this class turns the button or the price back on, so a row is meant to be filled for
// one item and not reused.
void ShopItemEntry::ShowOwned() {
    if (purchaseButton) purchaseButton->interactable = false;
    if (purcharsedMoney) purcharsedMoney->SetActive(false);
    if (ownedMark) ownedMark->SetActive(true);
}

void ShopItemEntry::Buy() {
    // Owned already: buying again would take the gems and add nothing.
    if (!currentItem || buying_ || IsOwned()) return;
    buying_ = true;
    const Item& item = *currentItem;
    bool paid = false;
    {
        // The price and the purchase are saved as one step, as for an avatar.
        engine::WriteBatch batch;
        paid = Purse::SpendPrice(Coin::Gem, item.gem, "Not enough gem", "Item " + std::to_string(item.id));
        // Ownership is stored only when SpendPrice took the gems; a price of 0 or less also ends
        // here unpaid.
        if (paid) Attributes::PurchaseItem(item.id);
        batch.Commit();
    }
    if (paid) {
        ShowOwned();
        if (InventoryController::instance && InventoryController::instance->itemLoader)
            InventoryController::instance->itemLoader->AddItem(item);
    }
    buying_ = false;
}

}  // namespace tumbleton
