#pragma once

#include "platform/base/Bitmap.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace platform {

/// Decodes PNG and JPEG pictures into premultiplied bitmaps, ready for upload. Premultiplying once here is what lets
/// every blend mode and the linear filter work on transparent edges without dark fringes.
/// A picture that cannot be read throws `std::runtime_error` naming it.
Bitmap loadPicture(const std::string& path);
Bitmap decodePicture(std::span<const std::uint8_t> bytes, std::string_view name);

/// Multiplies the colour of every pixel by its alpha, in place.
void premultiply(Bitmap& bitmap);

} // namespace platform
