#pragma once
// The names of the "Login" scene's controls and panels that code outside their builder reaches (the
// tests, the bot, the app's web page). The builder names what it builds with these and everything else
// finds it by them; the ControlNames test (tests/menus) fails on a button or switch whose name is not in
// All, and on a name in All that the built screen does not bear.
//
//   game.TapControl(LoginControls::TAP_TO_START);

namespace tumbleton::LoginControls {

// ---- The title --------------------------------------------------------------------------------------
inline constexpr const char* TAP_TO_START = "TapToStart";     // the whole screen
inline constexpr const char* FLASHING_TEXT = "FlashingText";  // its "Tap"

// Every name above, for the walk of the built screen.
// clang-format off
inline constexpr const char* All[] = {
    TAP_TO_START, FLASHING_TEXT,
};
// clang-format on

}  // namespace tumbleton::LoginControls
