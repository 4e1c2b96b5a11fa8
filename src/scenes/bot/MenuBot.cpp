#include "scenes/bot/MenuBot.h"

#include <climits>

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
    if (!control) co_return;
    if (auto at = BotFinger::CentreOf(*control)) co_await BotFinger::Tap(*at);
}

}  // namespace

void MenuBot::Start() {
    StartRoutine(Trip());
}

engine::Routine MenuBot::TapNamed(const char* name) {
    co_await BotFinger::Wait(AutoPlayer::pace.menuStepFrames);
    if (auto at = BotFinger::CentreOf(name)) co_await BotFinger::Tap(*at);
}

engine::Routine MenuBot::Trip() {
    co_await BotFinger::Wait(AutoPlayer::pace.menuStepFrames);
    if (BotFinger::CentreOf(MainMenuControls::START_BUTTON))
        co_await TapNamed(MainMenuControls::START_BUTTON);
    if (AutoPlayer::stats.roundsPlayed >= AutoPlayer::roundsWanted) {
        if (AutoPlayer::onFinished) AutoPlayer::onFinished();
        co_return;
    }
    // Between two rounds, not before the first (nothing earned yet) nor after the last.
    if (AutoPlayer::stats.roundsPlayed > 0) co_await Shop();
    co_await TapNamed(AutoPlayer::daily ? MainMenuControls::DAILY_FARM_BUTTON : MainMenuControls::PLAY);
}

engine::Routine MenuBot::Shop() {
    co_await TapNamed(MainMenuControls::SHOP_BUTTON);
    co_await TapNamed(MainMenuControls::AVATARS_TAB_BUTTON);
    int avatarId = 0, itemId = 0;
    if (ShopAvatarEntry* avatar = AvatarToBuy()) {
        avatarId = avatar->currentAvatar->id;
        engine::Ref<engine::SceneObject> side = avatar->goldButtonObject;
        co_await TapInList(avatar->gameObject(), side);
        engine::Log::Debug("MenuBot: bought avatar " + std::to_string(avatarId));
    }
    co_await TapNamed(MainMenuControls::ITEMS_TAB_BUTTON);
    co_await BotFinger::Wait(AutoPlayer::pace.menuStepFrames);
    if (ShopItemEntry* item = ItemToBuy()) {
        itemId = item->item()->id;
        engine::Ref<engine::SceneObject> price;
        if (item->purchaseButton) price = item->purchaseButton->gameObject();
        co_await TapInList(item->gameObject(), price);
        engine::Log::Debug("MenuBot: bought item " + std::to_string(itemId));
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
    co_await TapInList(row, buy);
    engine::Log::Debug("MenuBot: bought the " + best->name);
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
