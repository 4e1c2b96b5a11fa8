/*
 * Turns raw pixel rows into a PNG held in a byte vector. Both public methods pass their pixel size
 * and format to EncodePixels, which wraps the pixels in an SDL surface and lets SDL_image write
 * through a stream that appends to the result. An empty vector means failure, and the reason has
 * been logged.
 */
#include "platform/render/PngEncoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <string>

#include "platform/core/Log.h"

namespace engine {
namespace {

// An SDL_RWops that appends whatever is written to a byte vector.
struct MemoryWriter {
    // The stream keeps a pointer to `out`, which must outlive it and stay in place.
    static SDL_RWops* Open(std::vector<uint8_t>& out) {
        SDL_RWops* rw = SDL_AllocRW();
        if (!rw) return nullptr;
        rw->type = SDL_RWOPS_UNKNOWN;
        rw->hidden.unknown.data1 = &out;
        rw->size = [](SDL_RWops* self) -> Sint64 { return static_cast<Sint64>(Bytes(self).size()); };
        // The position is always the end, whatever is asked for, since writes only append.
        rw->seek = [](SDL_RWops* self, Sint64, int) -> Sint64 {
            return static_cast<Sint64>(Bytes(self).size());
        };
        rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
        rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
            auto& bytes = Bytes(self);
            const auto* p = static_cast<const uint8_t*>(data);
            bytes.insert(bytes.end(), p, p + size * count);
            // SDL expects the number of items written, not of bytes.
            return count;
        };
        rw->close = [](SDL_RWops* self) -> int {
            SDL_FreeRW(self);
            return 0;
        };
        return rw;
    }
    static std::vector<uint8_t>& Bytes(SDL_RWops* rw) {
        return *static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1);
    }
};

std::vector<uint8_t> EncodePixels(const std::vector<uint8_t>& pixels, int width, int height,
                                  int bytesPerPixel, Uint32 format) {
    std::vector<uint8_t> png;
    // A 100 by 50 RGB picture needs 15000 bytes; extra bytes are ignored. Widening first keeps the
    // product from overflowing int.
    if (width <= 0 || height <= 0 || pixels.size() < static_cast<size_t>(width) * height * bytesPerPixel) {
        Log::Error("PNG: no picture to encode");
        return png;
    }
    static const bool started = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    (void)started;  // SDL_image links libpng directly here; a failed start shows as a failed save below
    // The surface borrows the pixels without copying them, so they must live until it is freed.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(pixels.data()), width, height, bytesPerPixel * 8, width * bytesPerPixel, format);
    SDL_RWops* out = surface ? MemoryWriter::Open(png) : nullptr;
    // The 1 hands the stream over to be closed by the save.
    const bool saved = out && IMG_SavePNG_RW(surface, out, 1) == 0;
    if (surface) SDL_FreeSurface(surface);
    if (!saved) {
        Log::Error(std::string("PNG: cannot encode the picture: ") + SDL_GetError());
        // Drops a partly written file, so callers need only test for empty.
        png.clear();
    }
    return png;
}

}  // namespace

std::vector<uint8_t> PngEncoder::Encode(const std::vector<uint8_t>& rgb, int width, int height) {
    return EncodePixels(rgb, width, height, 3, SDL_PIXELFORMAT_RGB24);
}

std::vector<uint8_t> PngEncoder::EncodeRgba(const std::vector<uint8_t>& rgba, int width, int height) {
    return EncodePixels(rgba, width, height, 4, SDL_PIXELFORMAT_RGBA32);
}

}  // namespace engine
