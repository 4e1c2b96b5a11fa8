#pragma once
// PngEncoder: 24-bit RGB or 32-bit RGBA pixels to PNG bytes in memory, through SDL_image (libpng).

#include <cstdint>
#include <vector>

namespace engine {

class PngEncoder final {
public:
    // `rgb` holds height rows of width * 3 bytes. Empty on failure (logged).
    static std::vector<uint8_t> Encode(const std::vector<uint8_t>& rgb, int width, int height);
    // `rgba` holds height rows of width * 4 bytes, alpha not premultiplied (icons).
    static std::vector<uint8_t> EncodeRgba(const std::vector<uint8_t>& rgba, int width, int height);
};

}  // namespace engine
