#pragma once
// PngEncoder: 24-bit RGB or 32-bit RGBA pixels to PNG bytes in memory, through libpng (the same files
// SDL_image writes, without loading it and its picture libraries); or 24-bit RGB rows handed over one
// at a time, so that a picture already in memory in another form (the off-screen frame) is never
// copied whole.

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class PngEncoder final {
public:
    // `rgb` holds height rows of width * 3 bytes. Empty on failure (logged).
    static std::vector<uint8_t> Encode(const std::vector<uint8_t>& rgb, int width, int height);
    // `rgba` holds height rows of width * 4 bytes, alpha not premultiplied (icons).
    static std::vector<uint8_t> EncodeRgba(const std::vector<uint8_t>& rgba, int width, int height);
    // `row(y, rgb)` fills the width * 3 bytes of row y (top to bottom, each asked for once). The same
    // bytes as Encode of the whole picture. Empty on failure (logged).
    using RowSource = std::function<void(int y, uint8_t* rgb)>;
    static std::vector<uint8_t> EncodeRows(int width, int height, const RowSource& row);
};

}  // namespace engine
