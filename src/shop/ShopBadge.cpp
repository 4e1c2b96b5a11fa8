#include "shop/ShopBadge.h"

#include <algorithm>
#include <vector>

#include "platform/core/SceneObject.h"
#include "profile/Attributes.h"
#include "profile/Avatars.h"
#include "profile/Items.h"

namespace tumbleton {

namespace {

bool Owns(const std::vector<int>& owned, int id) {
    return std::find(owned.begin(), owned.end(), id) != owned.end();
}

}  // namespace

bool ShopBadge::SomethingAffordable() {
    // The catalogues list their default record last, which the shop never offers.
    const auto& avatars = Avatars::Shared().avatars;
    const std::vector<int> ownedAvatars = Attributes::GetPurchasedAvatarsId();
    for (size_t i = 0; i + 1 < avatars.size(); ++i)
        if (avatars[i].gold > 0 && avatars[i].gold <= Attributes::GetGold() &&
            !Owns(ownedAvatars, avatars[i].id))
            return true;
    const auto& items = Items::Shared().items;
    const std::vector<int> ownedItems = Attributes::GetPurchasedItemsId();
    for (size_t i = 0; i + 1 < items.size(); ++i)
        if (items[i].gem > 0 && items[i].gem <= Attributes::GetGem() && !Owns(ownedItems, items[i].id))
            return true;
    return false;
}

void ShopBadge::ShopOpened() {
    if (badge && badge->activeSelf()) Attributes::SetTipSeen(SeenBit);
    if (badge) badge->SetActive(false);
}

void ShopBadge::Update() {
    if (!badge || Attributes::TipSeen(SeenBit)) {
        if (badge && badge->activeSelf()) badge->SetActive(false);
        return;
    }
    // Looked at again only when a balance changed (a purchase changes one too): an idle frame reads
    // nothing from storage.
    const int gold = Attributes::GetGold(), gems = Attributes::GetGem();
    if (checked_ && gold == gold_ && gems == gems_) return;
    checked_ = true;
    gold_ = gold;
    gems_ = gems;
    const bool show = SomethingAffordable();
    if (badge->activeSelf() != show) badge->SetActive(show);
}

}  // namespace tumbleton
