#pragma once
// The player profile: level, experience within the level, gold, gems, high score, the equipped avatar
// and item, the purchases, the intro-seen flag and the four settings switches. Process-wide: every
// screen reads the fields and calls the operations directly.
//
//   Attributes::AddGold(-price);               // written through at once
//   if (Attributes::selectedAvatar == 9) ...
//
// Storage, by key (Strings): gold, gems, the switches, is_played and logged_facebook live in the settings
// store; the equipped ids, experience, level, high score and the purchase lists in the data store. Every
// setter writes its value through at once. The fields load on the class's first use; the component's
// creation (and leaving a paused round) reload them with LoadInitData, which also equips avatar 13.
// Main thread only.

#include <span>
#include <vector>

#include "platform/core/Component.h"
#include "profile/ProfileField.h"

namespace tumbleton {

class Attributes final : public engine::Component {
public:
    static constexpr int IS_ON = 1;  // a switch is on only when it equals IS_ON
    static constexpr int IS_OFF = 0;

    static inline ProfileField isPlayed;
    static inline ProfileField selectedAvatar;
    static inline ProfileField selectedItem;
    static inline ProfileField currentExp;  // gathered since the last level-up, not a lifetime total
    static inline ProfileField currentLevel;
    static inline ProfileField currentGold;
    static inline ProfileField currentGem;
    static inline ProfileField highScore;
    static inline ProfileField backgroundMusic;
    static inline ProfileField effect;
    static inline ProfileField vibrate;
    static inline ProfileField notification;
    static inline ProfileField isLoggedFacebook;
    static inline ProfileField tipsSeen;          // one bit for each tip of the first visit shown once
    static inline ProfileField roundsPlayed;      // rounds that reached their result, counted by SettleRound
    static inline ProfileField shareRewardRound;  // roundsPlayed when the share's reward was last paid

    // The key table: where each field is kept and what it reads as when its key is missing. Data-store
    // keys are caller keys (the store adds "_intdata"). In the order LoadInitData reads them.
    enum class Store { Settings, Data };
    struct StoredField {
        ProfileField* field;
        const char* key;
        Store store;
        int defaultValue;
    };
    static std::span<const StoredField> KeyTable();

    // Creation of the component reloads the profile.
    void Awake() override;

    // Reads every field from its store, then equips the default avatar (the item stays).
    static void LoadInitData();

    static bool IsPlayed();
    static void SetPlayed();

    static int GetGold();
    static int GetGem();
    // The amount may be negative (spending); callers check the balance first. Saturates at the int range.
    static void AddGold(int amount);
    static void AddGem(int amount);

    static void ActiveAvatar(int id);
    static void ActiveItem(int id);
    // Used up by a finished round: drops a bought avatar or item and equips the default again.
    // The defaults (avatar 13, item 5) are never dropped.
    static void DeleteAvatar(int id);
    static void DeleteItem(int id);
    static void PurchaseAvatar(int avatarId);  // once; buying an owned one changes nothing
    static void PurchaseItem(int itemId);
    static std::vector<int> GetPurchasedAvatarsId();  // in purchase order, read from the data store
    static std::vector<int> GetPurchasedItemsId();

    // Records `hscore` when it is at least the best so far (equal included) and says whether it did.
    static bool SetHighScore(int hscore);
    static int GetHighScore();

    static void SetLevelUp();
    static int GetCurrentLevel();
    static void SetCurrentExp(int exp);
    static int GetCurrentExp();
    // Experience needed to leave the current level L: L(L+1)(L+2)(L+2)/50 + 500.
    static int TotalExpToLevelUp();
    static int TotalExpToLevelUp(int level);  // the same for any level L
    static bool CheckLevelUp(int totalExp);

    // What settling a round changed, for the result screen.
    struct RoundSettlement {
        bool isHighScore = false;  // the score became the high score (equal to the best counts)
        int levelsGained = 0;      // also the gems paid
    };
    // Settles a finished round as one durable step: the score becomes the high score when it is at least
    // the best so far, the gold is paid, the experience raises the level as often as it reaches the
    // level's requirement (a gem for each level) and the rest stays as the experience within the level,
    // the equipped avatar and item are used up (the defaults stay) and the round is counted. Each store's
    // file is written once, together, so a stop at any moment leaves either the whole profile before or the
    // whole one after. A round played without the equipment (the daily farm) leaves it in place:
    // `useUpEquipment` false.
    static RoundSettlement SettleRound(int score, int gold, int exp, bool useUpEquipment = true);

    // Each stores its argument as it is (the settings popup passes IS_ON or IS_OFF).
    static void SetBackgroundMusic(int bgm);
    static void SetEffect(int efft);
    static void SetVibrate(int vibr);
    static void SetNotification(int notif);

    static bool IsLogginFacebook();

    // The share's reward is paid once for each finished round: ready while a round has finished since
    // it was last paid; taking it pays `gold` and says whether it did.
    static bool ShareRewardReady();
    static bool TakeShareReward(int gold);

    // The first visit's guidance and tips, each shown once per profile: `tip` is a bit (1 << n).
    static bool TipSeen(int tip);
    static void SetTipSeen(int tip);
    // The same in memory only, for a tip shown in a round, which must not write a save while it is
    // played: SaveTipsSeen writes the marks, and the round's settlement does (SettleRound), as does
    // pausing the round and leaving it.
    static void MarkTipSeen(int tip);
    static void SaveTipsSeen();

    // Loads the fields unless they are loaded; every field and operation calls it first.
    static void EnsureLoaded();
    // Marks the fields unloaded so the next use reads storage again (through ResetPersistentState).
    static void ForgetLoadedState();

private:
    static void ReadAll();
    static inline bool loaded = false;
    static inline bool tipsUnsaved = false;  // MarkTipSeen's marks not yet written
};

}  // namespace tumbleton
