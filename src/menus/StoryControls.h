#pragma once
// The names of the "Story" scene's controls and panels that code outside their builder reaches (the
// tests, the bot, the app's web page). The builder names what it builds with these and everything else
// finds it by them; the ControlNames test (tests/menus) fails on a button or switch whose name is not in
// All, and on a name in All that the built screen does not bear.
//
//   game.TapControl(StoryControls::NEXT);

namespace tumbleton::StoryControls {

// ---- The intro --------------------------------------------------------------------------------------
inline constexpr const char* NEXT = "Next";                 // the whole screen: the next picture
inline constexpr const char* SKIP = "Skip";                 // straight to the title
inline constexpr const char* BLACK_SCREEN = "BlackScreen";  // a black cover over the pictures as they change

// Every name above, for the walk of the built screen.
// clang-format off
inline constexpr const char* All[] = {
    NEXT, SKIP, BLACK_SCREEN,
};
// clang-format on

}  // namespace tumbleton::StoryControls
