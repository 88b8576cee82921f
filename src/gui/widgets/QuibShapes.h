#pragma once

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/clips/Clip.h"

#include <memory>
#include <optional>

/// Plain rectangles drawn by code on the native display list: the highlight outline of buttons, the fade sheet and
/// the grey mat behind dialogs.
namespace QuibShapes {

std::shared_ptr<platform::clips::Clip> rectangle(const platform::Rect& box, std::optional<platform::Color> fill,
                                                 std::optional<platform::Color> stroke = {}, double strokeWidth = 1);

} // namespace QuibShapes
