/*
 * Works out from the player's level and the saved id lists what stands on the farm, what may be
 * bought and how much of the shop's collection has been played. The lists are read from the store
 * for each question, not kept here. Tried fills the two lists that CollectionComplete measures
 * against the shop's ids, and its answer opens CanBuy and with it Buy.
 */
#include "farm/Farm.h"

#include <algorithm>
#include <optional>

#include "platform/core/Log.h"
#include "platform/device/AssetFolder.h"
#include "platform/device/WriteBatch.h"
#include "profile/Attributes.h"
#include "profile/Avatars.h"
#include "profile/Items.h"
#include "profile/Strings.h"
#include "profile/utils/DataManager.h"
#include "shop/Purse.h"

namespace tumbleton {
namespace {

Tessel::Utils::DataManager& Store() {
    return Tessel::Utils::DataManager::instance();
}

struct Collection {
    std::vector<int> avatars;
    std::vector<int> items;
};

// What the shop sells: every record of the catalogues but the last (the defaults), read on first use.
std::optional<Collection>& Given() {
    static std::optional<Collection> c;
    return c;
}

// Ids handed to SetCollection win over the catalogues', which are still loaded once, on the first
// call, and kept from then on.
const Collection& Shop() {
    static const Collection fromCatalogues = [] {
        Collection c;
        const Avatars avatars = Avatars::Load(engine::AssetFolder::Path() / "avatars.json");
        // The size is unsigned, so i + 1 is compared and not size - 1, which would wrap round on
        // an empty catalogue. Five records give four ids.
        for (size_t i = 0; i + 1 < avatars.avatars.size(); ++i) c.avatars.push_back(avatars.avatars[i].id);
        const Items items = Items::Load(engine::AssetFolder::Path() / "items.json");
        for (size_t i = 0; i + 1 < items.items.size(); ++i) c.items.push_back(items.items[i].id);
        return c;
    }();
    return Given() ? *Given() : fromCatalogues;
}

bool Contains(const std::vector<int32_t>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Counts over the shop's ids, not over the saved list, so a saved id the shop does not sell adds
// nothing.
int CountTried(const std::vector<int>& ids, const char* key) {
    const std::vector<int32_t> tried = Store().GetIntList(key);
    return static_cast<int>(
        std::count_if(ids.begin(), ids.end(), [&](int id) { return Contains(tried, id); }));
}

}  // namespace

bool Farm::Has(const Decoration& d) {
    return Attributes::GetCurrentLevel() >= d.level || Contains(Store().GetIntList(DATA_BOUGHT), d.id);
}

std::vector<const Decoration*> Farm::Shown(const FarmTable& table) {
    std::vector<const Decoration*> shown;
    for (const Decoration& d : table.decorations)
        if (Has(d)) shown.push_back(&d);
    return shown;
}

Farm::Offer Farm::CanBuy(const Decoration& d) {
    // The order decides the answer: with the level not reached, a price of 500, 100 gold and one
    // avatar unplayed, the result is AfterCollection, not TooDear.
    if (Has(d)) return Offer::Owned;
    if (d.gold <= 0) return Offer::NotForSale;
    if (!CollectionComplete()) return Offer::AfterCollection;
    if (Attributes::GetGold() < d.gold) return Offer::TooDear;
    return Offer::Buy;
}

bool Farm::Buy(const Decoration& d) {
    const Offer offer = CanBuy(d);
    // TooDear goes on to the purse, which tells the player and refuses, so the purchase still ends
    // in false.
    if (offer != Offer::Buy && offer != Offer::TooDear) return false;
    engine::WriteBatch batch;  // the gold and the farm in one write
    // Too little gold is told to the player by the purse.
    if (!Purse::SpendPrice(Coin::Gold, d.gold, "Not enough gold for a decoration", d.name)) return false;
    Store().AddIntToList(DATA_BOUGHT, d.id);
    batch.Commit();
    engine::Log::Debug("Farm: bought " + d.name + " for " + std::to_string(d.gold) + " gold");
    return true;
}

void Farm::Tried(int avatarId, int itemId) {
    engine::WriteBatch batch;
    if (avatarId != Strings::DEFAULT_AVATAR && avatarId > 0)
        Store().AddIntToList(DATA_AVATARS_TRIED, avatarId);
    if (itemId != Strings::DEFAULT_ITEM && itemId > 0) Store().AddIntToList(DATA_ITEMS_TRIED, itemId);
}

void Farm::SetCollection(std::vector<int> avatarIds, std::vector<int> itemIds) {
    // One empty list alone is taken as given: {3, 4} with no items makes a collection of two.
    if (avatarIds.empty() && itemIds.empty())
        Given().reset();
    else
        Given() = Collection{std::move(avatarIds), std::move(itemIds)};
}

bool Farm::AvatarTried(int id) {
    return Contains(Store().GetIntList(DATA_AVATARS_TRIED), id);
}

bool Farm::ItemTried(int id) {
    return Contains(Store().GetIntList(DATA_ITEMS_TRIED), id);
}

bool Farm::CollectionComplete() {
    // Without the size test an empty collection would count as complete, 0 of 0, and open buying.
    return CollectionSize() > 0 && TriedCount() == CollectionSize();
}

int Farm::TriedCount() {
    return CountTried(Shop().avatars, DATA_AVATARS_TRIED) + CountTried(Shop().items, DATA_ITEMS_TRIED);
}

int Farm::Bought() {
    return static_cast<int>(Store().GetIntList(DATA_BOUGHT).size());
}

int Farm::CollectionSize() {
    return static_cast<int>(Shop().avatars.size() + Shop().items.size());
}

}  // namespace tumbleton
