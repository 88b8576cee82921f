#pragma once

#include "platform/scene/DisplayEvents.h"
#include "platform/scene/DisplayObjectContainer.h"
#include "platform/scene/Image.h"

#include <cstdint>
#include <memory>
#include <vector>

/// Small operations on the GPU display tree that skins and on-stage buttons share.
namespace SceneUtils {

/// Tints an image, or every image below a container, with `colour` faded toward white: each channel is OR-ed with
/// (1 - amount) x 255, so amount 1 gives the colour itself and 0 white (no tint). Anything else logs an error.
void tint(platform::DisplayObject& object, std::uint32_t colour, double amount = 1);

/// Appends every image below `container`, depth first in child order.
std::vector<std::shared_ptr<platform::Image>>&
getAllImagesRecurse(const platform::DisplayObjectContainer& container,
                    std::vector<std::shared_ptr<platform::Image>>& found);
std::vector<std::shared_ptr<platform::Image>> getAllImagesRecurse(const platform::DisplayObjectContainer& container);

/// Keeps an event from travelling further up the tree: the editors hang it on their panels so that touches there
/// do not reach the game below.
void stopPropagatingEvent(platform::Event& event);

} // namespace SceneUtils
