/*
 * Keeps the player's progress, balances, selections and switches in static fields that mirror two
 * key-value stores. The first read or assignment of a field fills all of them through KeyTable,
 * and later reads are answered from memory. Setters change the field and then write the same key
 * to its store, except that tip marks may wait in memory for SaveTipsSeen. The purchase lists have
 * no field, so each call goes to the data store. SettleRound and TakeShareReward chain these
 * setters inside a write batch, so their changes are committed together.
 */
#include "profile/Attributes.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/core/Log.h"
#include "platform/device/SettingsStore.h"
#include "platform/device/WriteBatch.h"
#include "profile/Strings.h"
#include "profile/utils/DataManager.h"

namespace tumbleton {

using engine::SettingsStore;
using Tessel::Utils::DataManager;

namespace {

// Callers add in 64 bits and narrow here, so a sum past the int range stops at its end: 2147483647
// + 1 stays 2147483647 instead of wrapping to a negative balance.
int Saturate(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

DataManager& Data() {
    return DataManager::instance();
}

}  // namespace

ProfileField::operator int() const {
    Attributes::EnsureLoaded();
    return value;
}

ProfileField& ProfileField::operator=(int newValue) {
    // Loading comes before the assignment; otherwise the first read afterwards would load the
    // stored number over the new one.
    Attributes::EnsureLoaded();
    value = newValue;
    return *this;
}

void Attributes::EnsureLoaded() {
    if (!loaded) ReadAll();
}

// Pending tip marks are dropped with the flag, because the next load replaces tipsSeen with the
// stored bits.
void Attributes::ForgetLoadedState() {
    loaded = false;
    tipsUnsaved = false;
}

// ReadAll relies on this table alone, so a new field needs a row here, and its setter must write
// the same key to the same store or the change is gone after a reload.
std::span<const Attributes::StoredField> Attributes::KeyTable() {
    static const StoredField table[] = {
        {&isPlayed, Strings::DATA_IS_PLAYED, Store::Settings, 0},
        {&selectedAvatar, Strings::DATA_CURRENT_AVATAR_ID, Store::Data, Strings::DEFAULT_AVATAR},
        {&selectedItem, Strings::DATA_CURRENT_ITEM_ID, Store::Data, Strings::DEFAULT_ITEM},
        {&currentExp, Strings::DATA_CURRENT_EXP, Store::Data, 0},
        {&currentLevel, Strings::DATA_CURRENT_LEVEL, Store::Data, 1},
        {&currentGold, Strings::DATA_GOLD, Store::Settings, 0},
        {&currentGem, Strings::DATA_GEM, Store::Settings, 0},
        {&highScore, Strings::DATA_CURRENT_HIGH_SCORE, Store::Data, 0},
        {&backgroundMusic, Strings::DATA_BACKGROUND_MUSIC, Store::Settings, IS_ON},
        // Effects start on: a fresh install whose clears made no sound hid half of the game's feedback.
        {&effect, Strings::DATA_EFFECT, Store::Settings, IS_ON},
        {&vibrate, Strings::DATA_VIBRATE, Store::Settings, IS_ON},
        {&notification, Strings::DATA_NOTIFICATION, Store::Settings, IS_OFF},
        {&isLoggedFacebook, Strings::DATA_LOGGED_FACEBOOK, Store::Settings, 0},
        {&tipsSeen, Strings::DATA_TIPS_SEEN, Store::Data, 0},
        {&roundsPlayed, Strings::DATA_ROUNDS_PLAYED, Store::Data, 0},
        {&shareRewardRound, Strings::DATA_SHARE_REWARD_ROUND, Store::Data, 0},
    };
    return table;
}

void Attributes::ReadAll() {
    loaded = true;  // first, so that nothing below loads again
    // Values go straight into `value`, past ProfileField's operator=, so loading neither re-enters
    // EnsureLoaded nor writes anything back.
    for (const auto& entry : KeyTable())
        entry.field->value = entry.store == Store::Settings
                                 ? SettingsStore::GetInt(entry.key, entry.defaultValue)
                                 : Data().GetInt(entry.key, entry.defaultValue);
}

void Attributes::Awake() {
    LoadInitData();
}

void Attributes::LoadInitData() {
    // This rereads even when the fields are loaded, so tip marks held only in memory are
    // overwritten; call SaveTipsSeen first to keep them.
    ReadAll();
    ActiveAvatar(Strings::DEFAULT_AVATAR);
}

// ---- intro ----

bool Attributes::IsPlayed() {
    return isPlayed != 0;
}

void Attributes::SetPlayed() {
    isPlayed = 1;
    SettingsStore::SetInt(Strings::DATA_IS_PLAYED, 1);
}

// Pass a single bit: a mask of several counts as seen as soon as one of them is set.
bool Attributes::TipSeen(int tip) {
    return (static_cast<int>(tipsSeen) & tip) != 0;
}

void Attributes::SetTipSeen(int tip) {
    MarkTipSeen(tip);
    SaveTipsSeen();
}

void Attributes::MarkTipSeen(int tip) {
    // A tip already seen leaves tipsUnsaved alone, so repeating it causes no write. With tipsSeen
    // at 5, tip 2 is new and makes it 7, while tip 4 changes nothing.
    if (TipSeen(tip)) return;
    tipsSeen = static_cast<int>(tipsSeen) | tip;
    tipsUnsaved = true;
}

void Attributes::SaveTipsSeen() {
    if (!tipsUnsaved) return;
    tipsUnsaved = false;
    Data().AddInt(Strings::DATA_TIPS_SEEN, tipsSeen);
}

// Unpaid rounds do not add up: after three rounds without a share, 3 > 0 allows one payment, which
// moves the mark to 3, and the next needs a fourth round. A new profile has 0 > 0 and is not
// ready.
bool Attributes::ShareRewardReady() {
    return static_cast<int>(roundsPlayed) > static_cast<int>(shareRewardRound);
}

bool Attributes::TakeShareReward(int gold) {
    if (!ShareRewardReady()) return false;
    engine::WriteBatch batch;  // the gold and the mark together: a stop cannot pay twice or lose it
    AddGold(gold);
    shareRewardRound = static_cast<int>(roundsPlayed);
    Data().AddInt(Strings::DATA_SHARE_REWARD_ROUND, shareRewardRound);
    batch.Commit();
    return true;
}

// ---- balances ----

int Attributes::GetGold() {
    return currentGold;
}

int Attributes::GetGem() {
    return currentGem;
}

void Attributes::AddGold(int amount) {
    currentGold = Saturate(std::int64_t{currentGold} + amount);
    SettingsStore::SetInt(Strings::DATA_GOLD, currentGold);
}

void Attributes::AddGem(int amount) {
    currentGem = Saturate(std::int64_t{currentGem} + amount);
    SettingsStore::SetInt(Strings::DATA_GEM, currentGem);
}

// ---- avatar and item ----

void Attributes::ActiveAvatar(int id) {
    selectedAvatar = id;
    Data().AddInt(Strings::DATA_CURRENT_AVATAR_ID, id);
}

void Attributes::ActiveItem(int id) {
    selectedItem = id;
    Data().AddInt(Strings::DATA_CURRENT_ITEM_ID, id);
}

void Attributes::DeleteAvatar(int id) {
    engine::Log::Debug("Delete avatar: " + std::to_string(id));
    if (id == Strings::DEFAULT_AVATAR) return;
    Data().RemoveIntFromList(Strings::DATA_PURCHASED_AVATARS, id);
    // The default is equipped whichever id was dropped, even if another avatar was selected.
    ActiveAvatar(Strings::DEFAULT_AVATAR);
    engine::Log::Debug("Selected avatar: " + std::to_string(selectedAvatar));
}

void Attributes::DeleteItem(int id) {
    if (id == Strings::DEFAULT_ITEM) return;
    Data().RemoveIntFromList(Strings::DATA_PURCHASED_ITEMS, id);
    ActiveItem(Strings::DEFAULT_ITEM);
    engine::Log::Debug("Selected item: " + std::to_string(selectedItem));
}

void Attributes::PurchaseAvatar(int avatarId) {
    // Nothing below touches a field, so the load has to be asked for explicitly.
    EnsureLoaded();
    Data().AddIntToList(Strings::DATA_PURCHASED_AVATARS, avatarId);
}

void Attributes::PurchaseItem(int itemId) {
    EnsureLoaded();
    Data().AddIntToList(Strings::DATA_PURCHASED_ITEMS, itemId);
}

std::vector<int> Attributes::GetPurchasedAvatarsId() {
    EnsureLoaded();
    return Data().GetIntList(Strings::DATA_PURCHASED_AVATARS);
}

std::vector<int> Attributes::GetPurchasedItemsId() {
    EnsureLoaded();
    return Data().GetIntList(Strings::DATA_PURCHASED_ITEMS);
}

// ---- score, level, experience ----

bool Attributes::SetHighScore(int hscore) {
    // The best starts at 0, so a first round scoring 0 already counts as a high score.
    if (hscore < highScore) return false;
    highScore = hscore;
    Data().AddInt(Strings::DATA_CURRENT_HIGH_SCORE, hscore);
    return true;
}

int Attributes::GetHighScore() {
    return highScore;
}

void Attributes::SetLevelUp() {
    currentLevel = Saturate(std::int64_t{currentLevel} + 1);
    Data().AddInt(Strings::DATA_CURRENT_LEVEL, currentLevel);
}

int Attributes::GetCurrentLevel() {
    return currentLevel;
}

void Attributes::SetCurrentExp(int exp) {
    currentExp = exp;
    Data().AddInt(Strings::DATA_CURRENT_EXP, exp);
}

int Attributes::GetCurrentExp() {
    return currentExp;
}

int Attributes::TotalExpToLevelUp() {
    return TotalExpToLevelUp(currentLevel);
}

// Formed in 64 bits: 32 would wrap past level 214. A threshold beyond the int range stays at its top;
// from a level of 1000 either way it is there, and a hand-edited level further out would overflow even
// 64 bits, so the level is bounded first.
int Attributes::TotalExpToLevelUp(int level) {
    const std::int64_t l = std::clamp(level, -1000, 1000);
    // l * (l + 1) is never negative for a whole number, so the result is at least 500 even for a
    // negative level. The division drops the remainder: level 1 gives 18 / 50 + 500 = 500, and
    // level 10 gives 15840 / 50 + 500 = 816.
    return Saturate(l * (l + 1) * (l + 2) * (l + 2) / 50 + 500);
}

// Reaching the requirement exactly is enough: 500 at level 1 levels up and leaves 0.
bool Attributes::CheckLevelUp(int totalExp) {
    return totalExp >= TotalExpToLevelUp();
}

// ---- the end of a round ----

Attributes::RoundSettlement Attributes::SettleRound(int score, int gold, int exp, bool useUpEquipment) {
    // The fields are loaded before the batch opens, so the batch covers only the settlement's own
    // changes.
    EnsureLoaded();
    engine::WriteBatch batch;
    RoundSettlement settled;
    settled.isHighScore = SetHighScore(score);
    AddGold(gold);
    // Experience past each level's requirement carries into the next level. Summed in 64 bits so a huge
    // round cannot wrap the total.
    std::int64_t total = static_cast<std::int64_t>(GetCurrentExp()) + std::max(exp, 0);
    // A negative `exp` has been counted as 0, and this cap keeps the narrowing casts below exact.
    total = std::min<std::int64_t>(total, std::numeric_limits<int>::max());
    const int oldLevel = GetCurrentLevel();
    // Each pass takes off at least 500, so the loop ends. From level 1 with 450 stored and 600
    // earned, 1050 - 500 = 550 reaches level 2, 550 - 501 = 49 reaches level 3, and 49 is short of
    // 506: two levels and two gems.
    while (CheckLevelUp(static_cast<int>(total))) {
        // Read before SetLevelUp, which raises currentLevel and with it the requirement this call
        // returns.
        const int requirement = TotalExpToLevelUp();
        SetLevelUp();
        total -= requirement;
    }
    SetCurrentExp(static_cast<int>(total));
    settled.levelsGained = GetCurrentLevel() - oldLevel;
    if (settled.levelsGained >= 1) AddGem(settled.levelsGained);
    if (useUpEquipment) {
        DeleteAvatar(selectedAvatar);
        DeleteItem(selectedItem);
    }
    // Counting the round is what makes ShareRewardReady true again after a paid share.
    roundsPlayed = Saturate(std::int64_t{roundsPlayed} + 1);
    Data().AddInt(Strings::DATA_ROUNDS_PLAYED, roundsPlayed);
    SaveTipsSeen();  // the tips the round showed
    batch.Commit();
    return settled;
}

// ---- switches ----

void Attributes::SetBackgroundMusic(int bgm) {
    // The switch setters keep the number unchecked, and anything other than IS_ON reads as off.
    backgroundMusic = bgm;
    SettingsStore::SetInt(Strings::DATA_BACKGROUND_MUSIC, bgm);
}

void Attributes::SetEffect(int efft) {
    effect = efft;
    SettingsStore::SetInt(Strings::DATA_EFFECT, efft);
}

void Attributes::SetVibrate(int vibr) {
    vibrate = vibr;
    SettingsStore::SetInt(Strings::DATA_VIBRATE, vibr);
}

void Attributes::SetNotification(int notif) {
    notification = notif;
    SettingsStore::SetInt(Strings::DATA_NOTIFICATION, notif);
}

bool Attributes::IsLogginFacebook() {
    return isLoggedFacebook != 0;
}

}  // namespace tumbleton
