#pragma once
// The names of the "GamePlay" scene's controls and panels that code outside their builder reaches (the
// tests, the bot, the app's web page). The builder names what it builds with these and everything else
// finds it by them; the ControlNames test (tests/menus) fails on a button or switch whose name is not in
// All, and on a name in All that the built screen does not bear.
//
//   game.TapControl(GamePlayControls::CONTINUE);

namespace tumbleton::GamePlayControls {

// ---- The frame --------------------------------------------------------------------------------------
inline constexpr const char* DAY_BACKGROUND = "DayBackGround";
inline constexpr const char* NIGHT_BACKGROUND = "NightBackGround";
inline constexpr const char* RESULT_BACKGROUND = "ResultBackGround";  // behind the result popups

// ---- The HUD ----------------------------------------------------------------------------------------
inline constexpr const char* HUD = "HUD";
inline constexpr const char* AVATAR = "Avatar";  // the equipped avatar (a result popup shows one too)
inline constexpr const char* SCORE = "Score";
inline constexpr const char* TIME_BAR = "TimeBar";
inline constexpr const char* DOG = "Dog";  // running along the time bar
inline constexpr const char* SECONDS = "Seconds";
inline constexpr const char* ITEM_POPUP = "ItemPopup";  // the equipped item's panel
inline constexpr const char* COMBO_METER = "ComboMeter";
inline constexpr const char* COMBO_BODY = "Body";  // the meter's part that shows
inline constexpr const char* MULTIPLIER = "Multiplier";
inline constexpr const char* WINDOW = "Window";             // the combo's time left
inline constexpr const char* BONUS_TEXT = "BonusText";      // a clear's message over the board
inline constexpr const char* PAUSE_BUTTON = "PauseButton";  // the back key's pause, for a finger
inline constexpr const char* SCORE_POP = "ScorePop";        // a clear's "+N"

// ---- The item effects -------------------------------------------------------------------------------
inline constexpr const char* CAR = "Car";
inline constexpr const char* BOTTLE = "Bottle";
inline constexpr const char* SCYTHE = "Scythe";
inline constexpr const char* SCARESROW = "Scaresrow";

// ---- The first visit's guide ------------------------------------------------------------------------
inline constexpr const char* LESSON = "Lesson";
inline constexpr const char* SKIP = "Skip";               // ends the lesson
inline constexpr const char* TIP = "Tip";                 // tapped away
inline constexpr const char* FINGER = "Finger";           // the hand that shows a path
inline constexpr const char* TEXT = "Text";               // a lesson's or tip's words
inline constexpr const char* CLOCK_WAITS = "ClockWaits";  // the first round's clock waits for a clear

// ---- The pause --------------------------------------------------------------------------------------
inline constexpr const char* PAUSE_PANEL = "PausePanel";
inline constexpr const char* CONTINUE = "Continue";
inline constexpr const char* BACK_MENU = "BackMenu";

// ---- The result -------------------------------------------------------------------------------------
inline constexpr const char* RESULT_POPUP = "ResultPopup";
inline constexpr const char* RESULT_OK = "ResultOK";
inline constexpr const char* HIGH_SCORE_POPUP = "HighScorePopup";
inline constexpr const char* HIGH_SCORE_OK = "HighScoreOK";
inline constexpr const char* LEVEL_UP_POPUP = "LevelUpPopup";
inline constexpr const char* LEVEL_UP_OK = "LevelUpOK";
inline constexpr const char* PLAY_AGAIN = "PlayAgain";
inline constexpr const char* AVATAR_BONUS = "AvatarBonus";
inline constexpr const char* LEVEL_BAR = "LevelBar";
inline constexpr const char* GOLD_IS_FOR = "GoldIsFor";    // what gold buys, on the result
inline constexpr const char* GEMS_ARE_FOR = "GemsAreFor";  // what gems buy, on the level-up popup

// Every name above, for the walk of the built screen.
// clang-format off
inline constexpr const char* All[] = {
    DAY_BACKGROUND, NIGHT_BACKGROUND, RESULT_BACKGROUND,
    HUD, AVATAR, SCORE, TIME_BAR, DOG, SECONDS, ITEM_POPUP, COMBO_METER, COMBO_BODY, MULTIPLIER, WINDOW,
    BONUS_TEXT, PAUSE_BUTTON, SCORE_POP,
    CAR, BOTTLE, SCYTHE, SCARESROW,
    LESSON, SKIP, TIP, FINGER, TEXT, CLOCK_WAITS,
    PAUSE_PANEL, CONTINUE, BACK_MENU,
    RESULT_POPUP, RESULT_OK, HIGH_SCORE_POPUP, HIGH_SCORE_OK, LEVEL_UP_POPUP, LEVEL_UP_OK, PLAY_AGAIN,
    AVATAR_BONUS, LEVEL_BAR, GOLD_IS_FOR, GEMS_ARE_FOR,
};
// clang-format on

}  // namespace tumbleton::GamePlayControls
