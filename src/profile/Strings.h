#pragma once

namespace tumbleton {

// The game's fixed texts and ids that several subsystems share: profile keys (the settings store's keys
// and the data store's caller keys), the default avatar and item and the tile animation parameters.

class Strings final {
public:
    // Profile keys. Settings store: is_played, gold, gem and the four switches, logged_facebook.
    // Data store (which adds its type suffix): avatar, item, experience, level, high score, purchases.
    static constexpr const char* DATA_IS_PLAYED = "is_played";
    static constexpr const char* DATA_CURRENT_AVATAR_ID = "current_avatar";
    static constexpr const char* DATA_CURRENT_ITEM_ID = "current_item";
    static constexpr const char* DATA_CURRENT_EXP = "current_exp";
    static constexpr const char* DATA_CURRENT_LEVEL = "current_level";
    static constexpr const char* DATA_GOLD = "secured_data_gold";  // a plain integer despite the name
    static constexpr const char* DATA_GEM = "secured_data_gem";    // likewise
    static constexpr const char* DATA_CURRENT_HIGH_SCORE = "current_high_score";
    static constexpr const char* DATA_BACKGROUND_MUSIC = "background_music";
    static constexpr const char* DATA_EFFECT = "effect";
    static constexpr const char* DATA_VIBRATE = "vibrate";
    static constexpr const char* DATA_NOTIFICATION = "notification";
    static constexpr const char* DATA_LOGGED_FACEBOOK = "logged_facebook";
    static constexpr const char* DATA_PURCHASED_AVATARS = "purchased_avatars";
    static constexpr const char* DATA_PURCHASED_ITEMS = "purchased_items";
    static constexpr const char* DATA_TIPS_SEEN = "tips_seen";  // the first visit's guidance, a bit per tip
    static constexpr const char* DATA_ROUNDS_PLAYED = "rounds_played";  // finished rounds of the profile
    // rounds_played when the share's reward was last paid: one reward for each finished round
    static constexpr const char* DATA_SHARE_REWARD_ROUND = "share_reward_round";

    // Equipped on a fresh install and after every round; never sold, never used up.
    static constexpr int DEFAULT_AVATAR = 13;
    static constexpr int DEFAULT_ITEM = 5;

    // The boolean parameters of a tile's animation controller.
    static constexpr const char* ANIM_EXCITED = "Excited";
    static constexpr const char* ANIM_SLEEP = "Sleep";
    static constexpr const char* ANIM_WAKEUP = "WakeUp";
};

}  // namespace tumbleton
