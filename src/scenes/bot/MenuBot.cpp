#include "scenes/bot/MenuBot.h"

#include <climits>
#include <string>

#include "farm/Farm.h"
#include "farm/FarmTable.h"
#include "menus/MainMenuControls.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/VerticalList.h"
#include "profile/Attributes.h"
#include "profile/Avatar.h"
#include "profile/Item.h"
#include "profile/Strings.h"
#include "scenes/bot/AutoPlayer.h"
#include "scenes/bot/BotFinger.h"
#include "shop/InventoryAvatarEntry.h"
#include "shop/InventoryItemEntry.h"
#include "shop/ShopAvatarEntry.h"
#include "shop/ShopItemEntry.h"

namespace tumbleton {

namespace {

engine::Scene& Here() {
    return *engine::Engine::ActiveScene();
}

// What the bot buys of a list of rows by its shopping strategy: the cheapest it can afford; or (collector)
// the cheapest it has never played, once it can afford it; or (saver) the priciest it has never played,
// once it can afford it. nullptr when it buys nothing this time.
template <class Row, class Price, class Tried>
Row* Choose(const std::vector<Row*>& rows, int balance, Price price, Tried tried) {
    Row* best = nullptr;
    const BotShop shop = AutoPlayer::shop;
    for (Row* row : rows) {
        const int cost = price(*row);
        if (cost <= 0 || row->IsOwned()) continue;
        if (shop == BotShop::Cheapest) {
            if (cost <= balance && (!best || cost < price(*best))) best = row;
            continue;
        }
        if (tried(*row)) continue;
        if (!best || (shop == BotShop::Collector ? cost < price(*best) : cost > price(*best))) best = row;
    }
    return best && price(*best) <= balance ? best : nullptr;
}

ShopAvatarEntry* AvatarToBuy() {
    return Choose(
        Here().FindObjectsOfType<ShopAvatarEntry>(), Attributes::GetGold(),
        [](const ShopAvatarEntry& row) { return row.currentAvatar ? row.currentAvatar->gold : 0; },
        [](const ShopAvatarEntry& row) { return tumbleton::Farm::AvatarTried(row.currentAvatar->id); });
}

ShopItemEntry* ItemToBuy() {
    return Choose(
        Here().FindObjectsOfType<ShopItemEntry>(), Attributes::GetGem(),
        [](const ShopItemEntry& row) { return row.item() ? row.item()->gem : 0; },
        [](const ShopItemEntry& row) { return tumbleton::Farm::ItemTried(row.item()->id); });
}

// The inventory's row (not its equipped slot) of an owned avatar or item.
template <class Entry, class Shown>
engine::SceneObject* OwnedRow(int id, Shown shown) {
    // Equipped slots share the entry type but sit in no list, so VerticalList::Of tells them
    // apart.
    for (Entry* entry : Here().FindObjectsOfType<Entry>())
        if (const auto* record = shown(*entry);
            record && record->id == id && engine::VerticalList::Of(entry->gameObject()))
            return &entry->gameObject();
    return nullptr;
}

// Scrolls a row into view and taps one of its controls.
engine::Routine TapInList(engine::Ref<engine::SceneObject> row, engine::Ref<engine::SceneObject> control) {
    co_await BotFinger::ScrollIntoView(row, AutoPlayer::pace.framesPerTile * 2);
    co_await BotFinger::Wait(AutoPlayer::pace.menuStepFrames / 2);
    // Empty when the item row has no purchase button, or when the control went away during the
    // waits.
    if (!control) co_return;
    if (auto at = BotFinger::CentreOf(*control)) co_await BotFinger::Tap(*at);
}

struct Balances {
    int gold = 0;
    int gems = 0;
    static Balances Now() { return {Attributes::GetGold(), Attributes::GetGem()}; }
};

// Keeps a purchase in the run's stats when the balances show it went through; false when they did not
// move (the tap missed, or the shop refused).
bool Note(const char* kind, int id, const std::string& name, Balances before) {
    const Balances after = Balances::Now();
    if (after.gold >= before.gold && after.gems >= before.gems) {
        engine::Log::Debug(std::string("MenuBot: the ") + kind + " " + name + " was not bought");
        return false;
    }
    AutoPlayStats& stats = AutoPlayer::stats;
    stats.purchases.push_back(
        {stats.roundsPlayed, kind, id, name, before.gold - after.gold, before.gems - after.gems});
    return true;
}

}  // namespace

void MenuBot::Start() {
    StartRoutine(Trip());
}

engine::Routine MenuBot::TapNamed(const char* name) {
    // The wait comes before the lookup, so a control opened by the previous tap has time to
    // appear. A name that is not found is skipped.
    co_await BotFinger::Wait(AutoPlayer::pace.menuStepFrames);
    if (auto at = BotFinger::CentreOf(name)) co_await BotFinger::Tap(*at);
}

engine::Routine MenuBot::Trip() {
    co_await BotFinger::Wait(AutoPlayer::pace.menuStepFrames);
    if (BotFinger::CentreOf(MainMenuControls::START_BUTTON))
        co_await TapNamed(MainMenuControls::START_BUTTON);
    const bool last = AutoPlayer::stats.roundsPlayed >= AutoPlayer::roundsWanted;
    // Between two rounds, not before the first (nothing earned yet), and after the last only when asked.
    if (AutoPlayer::stats.roundsPlayed > 0 && (!last || AutoPlayer::lastTrip)) co_await Shop();
    if (last) {
        if (AutoPlayer::onFinished) AutoPlayer::onFinished();
        co_return;
    }
    co_await TapNamed(AutoPlayer::daily ? MainMenuControls::DAILY_FARM_BUTTON : MainMenuControls::PLAY);
}

engine::Routine MenuBot::Shop() {
    co_await TapNamed(MainMenuControls::SHOP_BUTTON);
    co_await TapNamed(MainMenuControls::AVATARS_TAB_BUTTON);
    int avatarId = 0, itemId = 0;
    // An avatar or item bought and still equipped waits for its round (the daily farm does not use it up):
    // the bot buys nothing that would push it aside unplayed.
    const bool avatarWaits = static_cast<int>(Attributes::selectedAvatar) != Strings::DEFAULT_AVATAR;
    const bool itemWaits = static_cast<int>(Attributes::selectedItem) != Strings::DEFAULT_ITEM;
    if (ShopAvatarEntry* avatar = avatarWaits ? nullptr : AvatarToBuy()) {
        avatarId = avatar->currentAvatar->id;
        const std::string name = avatar->currentAvatar->name;
        engine::Ref<engine::SceneObject> side = avatar->goldButtonObject;
        const Balances before = Balances::Now();
        co_await TapInList(avatar->gameObject(), side);
        if (Note("avatar", avatarId, name, before))
            engine::Log::Debug("MenuBot: bought avatar " + std::to_string(avatarId));
        else
            avatarId = 0;
    }
    co_await TapNamed(MainMenuControls::ITEMS_TAB_BUTTON);
    co_await BotFinger::Wait(AutoPlayer::pace.menuStepFrames);
    if (ShopItemEntry* item = itemWaits ? nullptr : ItemToBuy()) {
        itemId = item->item()->id;
        const std::string name = item->item()->name;
        engine::Ref<engine::SceneObject> price;
        if (item->purchaseButton) price = item->purchaseButton->gameObject();
        const Balances before = Balances::Now();
        co_await TapInList(item->gameObject(), price);
        if (Note("item", itemId, name, before))
            engine::Log::Debug("MenuBot: bought item " + std::to_string(itemId));
        else
            itemId = 0;
    }
    if (avatarId || itemId) co_await Equip(avatarId, itemId);
    // A collector or a saver who has played the whole collection spends on the farm.
    if (AutoPlayer::shop != BotShop::Cheapest && Farm::CollectionComplete()) co_await Decorate();
    co_await TapNamed(MainMenuControls::HOME_BUTTON);
}

engine::Routine MenuBot::Decorate() {
    co_await TapNamed(MainMenuControls::FARM_BUTTON);
    co_await BotFinger::Wait(AutoPlayer::pace.menuStepFrames);
    const Decoration* best = nullptr;
    for (const Decoration& d : FarmTable::Shared().decorations) {
        if (Farm::CanBuy(d) != Farm::Offer::Buy) continue;
        if (!best || (AutoPlayer::shop == BotShop::Collector ? d.gold < best->gold : d.gold > best->gold))
            best = &d;
    }
    if (!best) co_return;
    engine::SceneObject* list = Here().Find(MainMenuControls::DECORATION_LIST);
    engine::SceneObject* row = list ? list->FindDeep(best->name) : nullptr;
    engine::SceneObject* buy = row ? row->FindDeep(MainMenuControls::BUY_DECORATION) : nullptr;
    if (!buy) co_return;
    const std::string name = best->name;
    const Balances before = Balances::Now();
    co_await TapInList(row, buy);
    if (Note("decoration", 0, name, before)) engine::Log::Debug("MenuBot: bought the " + name);
}

engine::Routine MenuBot::Equip(int avatarId, int itemId) {
    co_await TapNamed(MainMenuControls::INVENTORY_BUTTON);
    co_await BotFinger::Wait(AutoPlayer::pace.menuStepFrames);
    if (avatarId)
        if (engine::SceneObject* row =
                OwnedRow<InventoryAvatarEntry>(avatarId, [](InventoryAvatarEntry& e) { return e.shown(); }))
            co_await TapInList(row, row);
    if (itemId)
        if (engine::SceneObject* row =
                OwnedRow<InventoryItemEntry>(itemId, [](InventoryItemEntry& e) { return e.shown(); }))
            co_await TapInList(row, row);
}

}  // namespace tumbleton
