#pragma once
// The game's colours, named once: the farm's skies and grounds, the panels, texts and controls of every
// screen, and the gold and gem accents. Screens and art take their colours from here; a colour used by
// one picture only (an emoji's fallback disc, a rainbow's bands) stays beside that picture.

#include "platform/core/Math.h"

namespace tumbleton {

namespace Palette {
using engine::Color;

// Skies and grounds.
inline constexpr Color DaySkyTop = Color::Hex(0x8fd3ff);
inline constexpr Color DaySkyBottom = Color::Hex(0xdff4ff);
inline constexpr Color NightSkyTop = Color::Hex(0x1d2b53);
inline constexpr Color NightSkyBottom = Color::Hex(0x3a4a8a);
inline constexpr Color Grass = Color::Hex(0x7cc65a);
inline constexpr Color NightGrass = Color::Hex(0x3f6f3a);
inline constexpr Color Soil = Color::Hex(0x8a5a3b);
inline constexpr Color Furrow = Color::Hex(0x74482c);  // a darker line ploughed into the soil
inline constexpr Color Sun = Color::Hex(0xffe27a);
inline constexpr Color Moon = Color::Hex(0xfdf3c4);
inline constexpr Color MoonShade = Color::Hex(0x22315e);  // the night sky cutting the moon to a crescent
inline constexpr Color Star = Color::Hex(0xfff8d6, 0.9f);
inline constexpr Color Cloud = Color::White();

// Panels and text.
inline constexpr Color PanelFill = Color::Hex(0xfff6e5);
inline constexpr Color PanelBorder = Color::Hex(0xe0b070);
inline constexpr Color RowFill = Color::Hex(0xffe7a8);      // a strip or frame on a panel
inline constexpr Color Highlight = Color::Hex(0xffd86a);    // a strip that stands out (a new best)
inline constexpr Color DarkText = Color::Hex(0x5a3a1a);     // text on panels
inline constexpr Color Shade = Color::Hex(0x000000, 0.4f);  // over the screen under a popup

// Controls and accents.
inline constexpr Color AccentGold = Color::Hex(0xffc83d);
inline constexpr Color GoldBorder = Color::Hex(0xc98a1e);
inline constexpr Color SwitchOff = Color::Hex(0xcbbda8);
inline constexpr Color SwitchOn = Grass;
inline constexpr Color GemBlue = Color::Hex(0x45c6ff);

// The two farm skies, for the letterbox bars beside them.
constexpr Color SkyTop(bool day) {
    return day ? DaySkyTop : NightSkyTop;
}

}  // namespace Palette

}  // namespace tumbleton
