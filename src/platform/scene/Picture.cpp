/*
 * Decodes picture files and byte blocks into premultiplied RGBA bitmaps by two routes. Bytes that
 * carry the PNG signature go through libpng, which can stop after the top rows; other bytes, and
 * pictures loaded by path, go through SDL_image and a converted surface. Both routes premultiply
 * once, just before returning, so callers must not do it again. Reading a file's size is separate
 * and looks only at its first 24 bytes.
 */
#include "platform/scene/Picture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>

namespace platform {
namespace {

bool isPng(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 8 && png_sig_cmp(bytes.data(), 0, 8) == 0;
}

struct PngSource {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
};

// Hands libpng the next bytes of the block. `at` never passes the end, so the subtraction cannot
// wrap, and a short block leaves through `png_error`, which does not return.
void readPng(png_structp png, png_bytep out, png_size_t count) {
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    if (count > source->bytes.size() - source->at)
        png_error(png, "the file ends early");
    std::memcpy(out, source->bytes.data() + source->at, count);
    source->at += count;
}

void quietWarning(png_structp, png_const_charp) {}

/// libpng, with every kind of PNG turned into 8-bit RGBA. libpng reports errors by jumping back to its set-up point,
/// so the function keeps nothing there that a jump could leave half made: the result lives behind a pointer set
/// before the jump point, and the error's text in a buffer.
Bitmap decodePng(std::span<const std::uint8_t> bytes, std::string_view name, std::optional<int> wanted) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, quietWarning);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        throw std::runtime_error("Cannot read picture " + std::string(name) + ": out of memory");
    }
    PngSource source{bytes};
    const auto result = std::make_unique<Bitmap>();
    const auto rowPointers = std::make_unique<std::vector<png_bytep>>();
    // A `png_error` raised below, `readPng`'s included, lands here with a nonzero value; the
    // structs are freed before the throw.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        throw std::runtime_error("Cannot read picture " + std::string(name) + ": damaged PNG data");
    }
    png_set_read_fn(png, &source, readPng);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    if (width == 0 || height == 0 || width > png_uint_32(LARGEST_PICTURE_SIDE) ||
        height > png_uint_32(LARGEST_PICTURE_SIDE))
        png_error(png, "absurd size");
    const int colour = png_get_color_type(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    // An opaque filler byte is added only when neither the file nor its tRNS data brings alpha;
    // rows then have four bytes a pixel, as the bitmap expects.
    if (!(colour & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    // Has to be asked for before the info update; it gives 1 for a plain file and 7 for an
    // interlaced one.
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // An interlaced picture spreads every row over the whole file: it is read whole.
    const int rows = passes > 1 || !wanted ? int(height) : std::clamp(*wanted, 1, int(height));
    *result = Bitmap(int(width), passes > 1 ? int(height) : rows);
    if (passes > 1) {
        for (int y = 0; y < int(height); ++y)
            rowPointers->push_back(result->row(y));
        png_read_image(png, rowPointers->data());
    } else {
        for (int y = 0; y < rows; ++y)
            png_read_row(png, result->row(y), nullptr);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    // Only an interlaced picture comes here: it was decoded at full height, and its lower rows are
    // dropped now.
    if (result->height() > rows) {
        Bitmap top(result->width(), rows);
        std::copy_n(result->row(0), std::size_t(result->width()) * 4 * std::size_t(rows), top.row(0));
        *result = std::move(top);
    }
    premultiply(*result);
    return std::move(*result);
}

// Takes ownership of `surface` and frees it even when the conversion fails. A null surface becomes
// the error of the load that made it.
Bitmap fromSurface(SDL_Surface* surface, std::string_view name) {
    if (surface == nullptr)
        throw std::runtime_error("Cannot read picture " + std::string(name) + ": " + IMG_GetError());
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(surface);
    if (rgba == nullptr)
        throw std::runtime_error("Cannot convert picture " + std::string(name) + ": " + SDL_GetError());
    Bitmap bitmap(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Row by row, because a surface's pitch may be wider than its pixels.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(bitmap.row(y), static_cast<const std::uint8_t*>(rgba->pixels) + std::ptrdiff_t(y) * rgba->pitch,
                    std::size_t(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    premultiply(bitmap);
    return bitmap;
}

} // namespace

Bitmap loadPicture(const std::string& path) {
    return fromSurface(IMG_Load(path.c_str()), path);
}

std::optional<std::pair<int, int>> pngFileSize(const std::string& path) {
    constexpr unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    unsigned char header[24] = {};
    std::ifstream in(path, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(header), sizeof header) ||
        !std::equal(std::begin(signature), std::end(signature), header) || std::memcmp(header + 12, "IHDR", 4) != 0)
        return std::nullopt;
    // The width and height are stored high byte first: 0, 0, 4, 0 gives 4 << 8 = 1024. Widening
    // before the shift keeps a high top byte out of the sign bit.
    const auto word = [&](int at) {
        return std::uint32_t(header[at]) << 24 | std::uint32_t(header[at + 1]) << 16 |
               std::uint32_t(header[at + 2]) << 8 | std::uint32_t(header[at + 3]);
    };
    const std::uint32_t width = word(16), height = word(20);
    if (width == 0 || height == 0 || width > std::uint32_t(LARGEST_PICTURE_SIDE) ||
        height > std::uint32_t(LARGEST_PICTURE_SIDE))
        return std::nullopt;
    return std::make_pair(int(width), int(height));
}

Bitmap decodePicture(std::span<const std::uint8_t> bytes, std::string_view name, std::optional<int> rows) {
    if (isPng(bytes))
        return decodePng(bytes, name, rows);
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    // The 1 makes SDL_image close the stream, whether or not the picture loads.
    return fromSurface(stream == nullptr ? nullptr : IMG_Load_RW(stream, 1), name);
}

void premultiply(Bitmap& bitmap) {
    auto pixels = bitmap.pixels();
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
        const unsigned alpha = pixels[i + 3];
        if (alpha == 255)
            continue;
        // Adding 127 rounds to nearest: colour 200 at alpha 128 gives 25727 / 255 = 100, and alpha
        // 0 gives 0.
        for (std::size_t c = 0; c < 3; ++c)
            pixels[i + c] = std::uint8_t((pixels[i + c] * alpha + 127) / 255);
    }
}

} // namespace platform
