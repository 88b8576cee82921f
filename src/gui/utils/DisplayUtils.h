#pragma once

#include "gui/input/MouseEvent.h"
#include "platform/base/Geometry.h"
#include "platform/clips/Clip.h"
#include "platform/scene/DisplayObjectContainer.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

/// The members of the geometry toolbox that reach the GPU display tree.
namespace Utils {

/// The GPU stage's size: the 960 x 540 design area, or what the root sized the stage to. Before the input hub exists
/// there is no stage to ask, and the design area is answered.
platform::Vec2 getScreenSize();

/// Appends to `found` every object of type T below `container`, depth first in child order. Containers are searched
/// and never collected themselves.
template <class T>
std::vector<std::shared_ptr<T>>& getAllSpriteChildrenOfType(const platform::DisplayObjectContainer& container,
                                                            std::vector<std::shared_ptr<T>>& found) {
    for (const auto& child : container.children()) {
        if (const auto* inner = dynamic_cast<const platform::DisplayObjectContainer*>(child.get()))
            getAllSpriteChildrenOfType(*inner, found);
        else if (auto typed = std::dynamic_pointer_cast<T>(child))
            found.push_back(std::move(typed));
    }
    return found;
}
template <class T>
std::vector<std::shared_ptr<T>> getAllSpriteChildrenOfType(const platform::DisplayObjectContainer& container) {
    std::vector<std::shared_ptr<T>> found;
    return getAllSpriteChildrenOfType(container, found);
}

/// Turns the touches that reach `node` into the game's `MouseEvent`s of one type: "mouseDown" for a touch that
/// began, "mouseMove" for one that moved, and "mouseUp" for one that ended when `type` is "mouseUp" or
/// "mouseClick". The touch stops on the node when the callback stopped the mouse event or `stopProp` is set, and
/// always while a menu of the native layer is showing, since the node is then under it. The subscription lasts as
/// long as the node.
void addMouseListener(std::string_view type, platform::DisplayObject& node, std::function<void(MouseEvent&)> callback,
                      bool stopProp = false);

/// Fades a native object to a quarter to show it cannot be used now, or with `doOrUndo` false brings it back.
void greyOut(platform::clips::Clip& object, bool doOrUndo = true);

/// Tells `addMouseListener` whether a menu of the native layer is showing; the screen manager plugs this in.
void setStageMenuTest(std::function<bool()> isShowingStageMenu);

} // namespace Utils
