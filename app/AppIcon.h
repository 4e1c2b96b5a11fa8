#pragma once
// The game's icon: the red apple of the title screen and the story on a square of the board's soil
// brown, drawn by the game's own painter from the emoji font, so the desktop icons and the window's icon
// are the art the player sees. Drawn large and shrunk by averaging, so the small sizes stay smooth.
// Without the emoji font the apple is a lettered shape, as the game's emoji fall back to.
//
//   std::vector<uint8_t> png = AppIcon::Png(256);   // an RGBA PNG, for the icon theme
//   SDL_Surface* icon = AppIcon::Surface(64);       // for SDL_SetWindowIcon; the caller frees it

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace tumbleton {

class AppIcon final {
public:
    // Straight (not premultiplied) RGBA rows of side `size`; empty when it cannot be drawn.
    static std::vector<uint8_t> Rgba(int size);
    static std::vector<uint8_t> Png(int size);
    static SDL_Surface* Surface(int size);

    // The sizes the icon theme gets (hicolor/NxN/apps).
    static constexpr int ThemeSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};
};

}  // namespace tumbleton
