#pragma once

#include "platform/base/Bitmap.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

/// A side no picture of ours comes near: a header that claims more is damaged, and is refused before allocating.
constexpr int LARGEST_PICTURE_SIDE = 16384;

/// Decodes PNG and JPEG pictures into premultiplied bitmaps, ready for upload. Premultiplying once here is what lets
/// every blend mode and the linear filter work on transparent edges without dark fringes.
/// A picture that cannot be read throws `std::runtime_error` naming it.
Bitmap loadPicture(const std::string& path);
/// With `rows`, a PNG picture gives only its top rows, and the rest of the file is never inflated: an atlas
/// packed into its top part costs neither the time nor the memory of the whole.
Bitmap decodePicture(std::span<const std::uint8_t> bytes, std::string_view name, std::optional<int> rows = {});

/// The width and height that a PNG file's header gives, without decoding it; none when the file is not a PNG or
/// its size is 0 or above `LARGEST_PICTURE_SIDE`.
std::optional<std::pair<int, int>> pngFileSize(const std::string& path);

/// Multiplies the colour of every pixel by its alpha, in place.
void premultiply(Bitmap& bitmap);

} // namespace platform
