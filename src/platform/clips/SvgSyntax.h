#pragma once

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/clips/VectorShape.h"

#include <optional>
#include <string_view>
#include <vector>

namespace platform::clips::svg {

/// The small languages inside SVG attributes. Each reader returns nothing for text it cannot read, so that the
/// caller can name the file and the attribute.

/// A length: a number, optionally followed by "px".
std::optional<double> length(std::string_view text);
/// Numbers separated by spaces or commas.
std::optional<std::vector<double>> numbers(std::string_view text);
/// Path data, every command including arcs, turned into moves, lines and cubic curves.
std::optional<VectorPath> pathData(std::string_view text);
/// A transform list: matrix, translate, scale, rotate, skewX, skewY.
std::optional<Matrix> transform(std::string_view text);
/// A colour: #rgb, #rrggbb, rgb(r, g, b) or a common name. "none" is not a colour.
std::optional<Color> color(std::string_view text);

} // namespace platform::clips::svg
