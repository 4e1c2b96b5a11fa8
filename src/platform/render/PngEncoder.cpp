#include "platform/render/PngEncoder.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <string>

#include "platform/core/Log.h"

namespace engine {
namespace {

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

// The rows written as SDL_image writes an 8-bit RGB or RGBA picture (no interlace, libpng's default
// compression and filters, no other chunks), so the files are the ones it gave.
bool WriteRows(int width, int height, int colourType, const PngEncoder::RowSource& source,
               std::vector<uint8_t>& out, std::vector<uint8_t>& row, std::string& error) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, PngError, PngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_set_write_fn(png, &out, AppendPng, FlushPng);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, colourType,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        source(y, row.data());
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

std::vector<uint8_t> EncodeWith(int width, int height, int bytesPerPixel, const PngEncoder::RowSource& row) {
    std::vector<uint8_t> png;
    if (width <= 0 || height <= 0 || !row) {
        Log::Error("PNG: no picture to encode");
        return png;
    }
    // Made before libpng can jump back over them, and not resized afterwards.
    std::vector<uint8_t> line(static_cast<size_t>(width) * bytesPerPixel);
    std::string error;
    const int colourType = bytesPerPixel == 4 ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB;
    if (!WriteRows(width, height, colourType, row, png, line, error)) {
        Log::Error("PNG: cannot encode the picture: " +
                   (error.empty() ? std::string("out of memory") : error));
        png.clear();
    }
    return png;
}

std::vector<uint8_t> EncodePixels(const std::vector<uint8_t>& pixels, int width, int height,
                                  int bytesPerPixel) {
    if (width <= 0 || height <= 0 || pixels.size() < static_cast<size_t>(width) * height * bytesPerPixel) {
        Log::Error("PNG: no picture to encode");
        return {};
    }
    const size_t stride = static_cast<size_t>(width) * bytesPerPixel;
    return EncodeWith(width, height, bytesPerPixel, [&pixels, stride](int y, uint8_t* out) {
        std::memcpy(out, pixels.data() + static_cast<size_t>(y) * stride, stride);
    });
}

}  // namespace

std::vector<uint8_t> PngEncoder::EncodeRows(int width, int height, const RowSource& row) {
    return EncodeWith(width, height, 3, row);
}

std::vector<uint8_t> PngEncoder::Encode(const std::vector<uint8_t>& rgb, int width, int height) {
    return EncodePixels(rgb, width, height, 3);
}

std::vector<uint8_t> PngEncoder::EncodeRgba(const std::vector<uint8_t>& rgba, int width, int height) {
    return EncodePixels(rgba, width, height, 4);
}

}  // namespace engine
