#include "platform/render/PngEncoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <csetjmp>
#include <cstring>
#include <string>

#include "platform/core/Log.h"

namespace engine {
namespace {

// An SDL_RWops that appends whatever is written to a byte vector.
struct MemoryWriter {
    static SDL_RWops* Open(std::vector<uint8_t>& out) {
        SDL_RWops* rw = SDL_AllocRW();
        if (!rw) return nullptr;
        rw->type = SDL_RWOPS_UNKNOWN;
        rw->hidden.unknown.data1 = &out;
        rw->size = [](SDL_RWops* self) -> Sint64 { return static_cast<Sint64>(Bytes(self).size()); };
        rw->seek = [](SDL_RWops* self, Sint64, int) -> Sint64 {
            return static_cast<Sint64>(Bytes(self).size());
        };
        rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
        rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
            auto& bytes = Bytes(self);
            const auto* p = static_cast<const uint8_t*>(data);
            bytes.insert(bytes.end(), p, p + size * count);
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
    if (width <= 0 || height <= 0 || pixels.size() < static_cast<size_t>(width) * height * bytesPerPixel) {
        Log::Error("PNG: no picture to encode");
        return png;
    }
    static const bool started = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    (void)started;  // SDL_image links libpng directly here; a failed start shows as a failed save below
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(pixels.data()), width, height, bytesPerPixel * 8, width * bytesPerPixel, format);
    SDL_RWops* out = surface ? MemoryWriter::Open(png) : nullptr;
    const bool saved = out && IMG_SavePNG_RW(surface, out, 1) == 0;
    if (surface) SDL_FreeSurface(surface);
    if (!saved) {
        Log::Error(std::string("PNG: cannot encode the picture: ") + SDL_GetError());
        png.clear();
    }
    return png;
}

// libpng's write and flush callbacks, into a byte vector.
void AppendPng(png_structp png, png_bytep data, png_size_t size) {
    auto& out = *static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out.insert(out.end(), data, data + size);
}
void FlushPng(png_structp) {}

// What libpng reports, kept for the log line; libpng then jumps back to the encoder.
void PngError(png_structp png, png_const_charp message) {
    *static_cast<std::string*>(png_get_error_ptr(png)) = message ? message : "unknown error";
    png_longjmp(png, 1);
}
void PngWarning(png_structp, png_const_charp) {}

// The rows written as SDL_image writes a 24-bit picture (8 bits, no interlace, libpng's default
// compression and filters, no other chunks), so both give the same file.
bool WriteRows(int width, int height, const PngEncoder::RowSource& source, std::vector<uint8_t>& out,
               std::vector<uint8_t>& row, std::string& error) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, PngError, PngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_set_write_fn(png, &out, AppendPng, FlushPng);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        source(y, row.data());
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

std::vector<uint8_t> PngEncoder::EncodeRows(int width, int height, const RowSource& row) {
    std::vector<uint8_t> png;
    if (width <= 0 || height <= 0 || !row) {
        Log::Error("PNG: no picture to encode");
        return png;
    }
    // Made before libpng can jump back over them, and not resized afterwards.
    std::vector<uint8_t> line(static_cast<size_t>(width) * 3);
    std::string error;
    if (!WriteRows(width, height, row, png, line, error)) {
        Log::Error("PNG: cannot encode the picture: " +
                   (error.empty() ? std::string("out of memory") : error));
        png.clear();
    }
    return png;
}

std::vector<uint8_t> PngEncoder::Encode(const std::vector<uint8_t>& rgb, int width, int height) {
    return EncodePixels(rgb, width, height, 3, SDL_PIXELFORMAT_RGB24);
}

std::vector<uint8_t> PngEncoder::EncodeRgba(const std::vector<uint8_t>& rgba, int width, int height) {
    return EncodePixels(rgba, width, height, 4, SDL_PIXELFORMAT_RGBA32);
}

}  // namespace engine
