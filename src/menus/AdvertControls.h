#pragma once
// The names of the house advert's controls (the cover that the desktop's advertising client raises over the
// game), for the tests and the bot. The ControlNames test (tests/menus) fails on a button whose name is
// not in All, and on a name in All that the advert does not bear.
//
//   game.TapControl(AdvertControls::CLOSE_ADVERT);

namespace tumbleton::AdvertControls {

// ---- The advert -------------------------------------------------------------------------------------
inline constexpr const char* CLOSE_ADVERT = "CloseAdvert";  // its X

// Every name above, for the walk of the built screen.
// clang-format off
inline constexpr const char* All[] = {
    CLOSE_ADVERT,
};
// clang-format on

}  // namespace tumbleton::AdvertControls
