#pragma once
// The names of the "MainMenu" scene's controls and panels that code outside their builder reaches:
// the switchboard's popups, the tests, the bot, the app's web page. Builders name what they build with
// these, and everything else finds it by them, so a name cannot drift between the two. The
// ControlNames test (tests/menus) walks the built menu: a control (a button or a switch) whose name is
// not in All, or a name in All that no object bears, fails it.
//
//   menu.Tap(MainMenuControls::SHOP_BUTTON);
//   MainMenu::instance->Open(MainMenuControls::SHOP_POPUP);

namespace tumbleton::MainMenuControls {

// ---- The popups (MainMenu's switchboard opens them by these) -----------------------------------------
inline constexpr const char* SOCIAL_POPUP = "SocialPopup";  // the home
inline constexpr const char* SHOP_POPUP = "ShopPopup";
inline constexpr const char* INVENTORY_POPUP = "InventoryPopup";
inline constexpr const char* SETTING_POPUP = "SettingPopup";
inline constexpr const char* COMING_SOON = "ComingSoon";
inline constexpr const char* GOALS_POPUP = "GoalsPopup";
inline constexpr const char* STATS_POPUP = "StatsPopup";
inline constexpr const char* FARM_POPUP = "FarmPopup";

// ---- The frame -------------------------------------------------------------------------------------
inline constexpr const char* BACKGROUND = "Background";  // the sky
inline constexpr const char* TOP_BAR = "TopBar";         // the status bar
inline constexpr const char* LEVEL = "Level";            // its figures (and the level on a leaderboard row)
inline constexpr const char* GOLD = "Gold";
inline constexpr const char* GEMS = "Gems";
inline constexpr const char* VALUE = "Value";             // a figure's number
inline constexpr const char* MENU_POPUP = "MenuPopup";    // the navigation bar
inline constexpr const char* HOME_BUTTON = "HomeButton";  // its buttons
inline constexpr const char* SHOP_BUTTON = "ShopButton";
inline constexpr const char* INVENTORY_BUTTON = "InventoryButton";
inline constexpr const char* SETTINGS_BUTTON = "SettingsButton";
inline constexpr const char* FRIENDS_BUTTON = "FriendsButton";
inline constexpr const char* FARM_BUTTON = "FarmButton";

// ---- The home (the social popup) -------------------------------------------------------------------
inline constexpr const char* TOP_TAB_BUTTON = "Top 10";  // the tabs, named after their captions
inline constexpr const char* FRIENDS_TAB_BUTTON = "Friends";
inline constexpr const char* CHAT_TAB_BUTTON = "Chat";
inline constexpr const char* TOP_TAB = "TopTab";  // what they show
inline constexpr const char* FRIENDS_TAB = "FriendsTab";
inline constexpr const char* DISCUSSION_TAB = "DiscussionTab";
inline constexpr const char* TOP_LIST = "TopList";
inline constexpr const char* FRIEND_LIST = "FriendList";
inline constexpr const char* NO_SCORES = "NoScores";  // over an empty list
inline constexpr const char* INVITE_FRIEND = "InviteFriend";
inline constexpr const char* SHARE_BUTTON = "ShareButton";
inline constexpr const char* INVITE_BUTTON = "InviteButton";
inline constexpr const char* RATE_BUTTON = "RateButton";
inline constexpr const char* MORE_GAMES_BUTTON = "MoreGamesButton";
inline constexpr const char* PLAY = "Play";
inline constexpr const char* DAILY_FARM_BUTTON = "DailyFarm";  // beside Play: the day's farm
inline constexpr const char* GOALS_BUTTON = "GoalsButton";     // in the sharing strip
inline constexpr const char* STATS_BUTTON = "StatsButton";
// The parts of a leaderboard or friends row.
inline constexpr const char* ROW_BADGE = "Badge";
inline constexpr const char* ROW_PLACE = "Place";
inline constexpr const char* ROW_AVATAR = "Avatar";
inline constexpr const char* ROW_YOU = "You";
inline constexpr const char* ROW_SCORE = "Score";

// ---- The shop --------------------------------------------------------------------------------------
inline constexpr const char* CLOSE_SHOP = "CloseShop";
inline constexpr const char* AVATARS_TAB_BUTTON = "Avatars";
inline constexpr const char* ITEMS_TAB_BUTTON = "Items";
inline constexpr const char* AVATAR_SHELF = "AvatarShelf";
inline constexpr const char* ITEM_SHELF = "ItemShelf";
// The parts of a shop row: the gold and gem prices of an avatar, the price of an item, "Owned", the
// number on a price.
inline constexpr const char* GOLD_SIDE = "GoldSide";
inline constexpr const char* GEM_SIDE = "GemSide";
inline constexpr const char* PRICE = "Price";
inline constexpr const char* OWNED = "Owned";
inline constexpr const char* EQUIP = "Equip";           // on a bought row: equip it at once
inline constexpr const char* SHOP_BADGE = "ShopBadge";  // on the Shop button: something can be bought
inline constexpr const char* START_CHAT = "StartChat";  // the chat tab's button: the coming-soon notice
inline constexpr const char* AMOUNT = "Amount";

// ---- The inventory ---------------------------------------------------------------------------------
inline constexpr const char* CLOSE_INVENTORY = "CloseInventory";
inline constexpr const char* AVATAR_COLUMN = "AvatarColumn";
inline constexpr const char* ITEM_COLUMN = "ItemColumn";
inline constexpr const char* AVATAR_SLOT = "AvatarSlot";  // the equipped ones
inline constexpr const char* ITEM_SLOT = "ItemSlot";
inline constexpr const char* OWNED_AVATAR = "OwnedAvatar";  // a row of a column
inline constexpr const char* OWNED_ITEM = "OwnedItem";
inline constexpr const char* ROW_NAME = "Name";  // on a row or a slot
inline constexpr const char* EQUIPPED = "Equipped";

// ---- The settings ----------------------------------------------------------------------------------
inline constexpr const char* CLOSE_SETTINGS = "CloseSettings";
inline constexpr const char* MUSIC_TOGGLE = "MusicToggle";
inline constexpr const char* EFFECT_TOGGLE = "EffectToggle";
inline constexpr const char* VIBRATE_TOGGLE = "VibrateToggle";
inline constexpr const char* NOTIFICATION_TOGGLE = "NotificationToggle";
inline constexpr const char* REDUCED_MOTION_TOGGLE = "ReducedMotionToggle";
inline constexpr const char* HIGH_CONTRAST_TOGGLE = "HighContrastToggle";
inline constexpr const char* COLOUR_BLIND_TOGGLE = "ColourBlindToggle";
inline constexpr const char* LARGE_TEXT_TOGGLE = "LargeTextToggle";
inline constexpr const char* CREDITS_BUTTON = "CreditsButton";  // the last row: opens the credits

// ---- The credits -----------------------------------------------------------------------------------
inline constexpr const char* CREDITS_POPUP = "CreditsPopup";
inline constexpr const char* CLOSE_CREDITS = "CloseCredits";

// ---- The goals, the statistics and the farm -----------------------------------------------------------
inline constexpr const char* CLOSE_GOALS = "CloseGoals";
inline constexpr const char* GOAL_ROW = "Goal";
inline constexpr const char* CLOSE_STATS = "CloseStats";
inline constexpr const char* STATS_LIST = "StatsList";
inline constexpr const char* CLOSE_FARM = "CloseFarm";
inline constexpr const char* FARM_VIEW = "FarmView";  // the menu's farm: each decoration a child
inline constexpr const char* DECORATION_LIST = "DecorationList";
inline constexpr const char* BUY_DECORATION = "BuyDecoration";  // a row's price button

// ---- The dialogs -----------------------------------------------------------------------------------
inline constexpr const char* CLOSE_COMING_SOON = "CloseComingSoon";
inline constexpr const char* START_OBJECT = "StartObject";  // the start overlay
inline constexpr const char* START_BUTTON = "StartButton";
inline constexpr const char* EXIT_CONFIRM_DIALOG = "ExitConfirmDialog";
inline constexpr const char* QUIT = "Quit";
inline constexpr const char* CONTINUE = "Continue";

// Every name above, for the walk of the built screen.
// clang-format off
inline constexpr const char* All[] = {
    SOCIAL_POPUP, SHOP_POPUP, INVENTORY_POPUP, SETTING_POPUP, COMING_SOON, GOALS_POPUP, STATS_POPUP, FARM_POPUP,
    BACKGROUND, TOP_BAR, LEVEL, GOLD, GEMS, VALUE, MENU_POPUP, HOME_BUTTON, SHOP_BUTTON, INVENTORY_BUTTON,
    SETTINGS_BUTTON, FRIENDS_BUTTON, FARM_BUTTON,
    TOP_TAB_BUTTON, FRIENDS_TAB_BUTTON, CHAT_TAB_BUTTON, TOP_TAB, FRIENDS_TAB, DISCUSSION_TAB, TOP_LIST,
    FRIEND_LIST, NO_SCORES, INVITE_FRIEND, SHARE_BUTTON, INVITE_BUTTON, RATE_BUTTON, MORE_GAMES_BUTTON, PLAY,
    DAILY_FARM_BUTTON, GOALS_BUTTON, STATS_BUTTON,
    ROW_BADGE, ROW_PLACE, ROW_AVATAR, ROW_YOU, ROW_SCORE,
    CLOSE_SHOP, AVATARS_TAB_BUTTON, ITEMS_TAB_BUTTON, AVATAR_SHELF, ITEM_SHELF, GOLD_SIDE, GEM_SIDE, PRICE,
    OWNED, EQUIP, SHOP_BADGE, START_CHAT, AMOUNT,
    CLOSE_INVENTORY, AVATAR_COLUMN, ITEM_COLUMN, AVATAR_SLOT, ITEM_SLOT, OWNED_AVATAR, OWNED_ITEM, ROW_NAME,
    EQUIPPED,
    CLOSE_SETTINGS, MUSIC_TOGGLE, EFFECT_TOGGLE, VIBRATE_TOGGLE, NOTIFICATION_TOGGLE, REDUCED_MOTION_TOGGLE,
    HIGH_CONTRAST_TOGGLE, COLOUR_BLIND_TOGGLE, LARGE_TEXT_TOGGLE, CREDITS_BUTTON,
    CREDITS_POPUP, CLOSE_CREDITS,
    CLOSE_GOALS, GOAL_ROW, CLOSE_STATS, STATS_LIST, CLOSE_FARM, FARM_VIEW, DECORATION_LIST,
    BUY_DECORATION,
    CLOSE_COMING_SOON, START_OBJECT, START_BUTTON, EXIT_CONFIRM_DIALOG, QUIT, CONTINUE,
};
// clang-format on

}  // namespace tumbleton::MainMenuControls
