#pragma once

#include "platform/base/EventDispatcher.h"
#include "platform/base/Geometry.h"

#include <string_view>

/// A model object that is shown in the game world. It names its visual by a skin tag, which the skins layer
/// maps to a skin class, and tells the skin its half-extents, centre and rotation; the skin hears its animation
/// requests through the object's own dispatcher.
///
/// Interfaces that extend it (the editors' `Movable` and `Editable`) and every implementation inherit it virtually,
/// so that an object has one `Skinnable` however many of them it implements.
class Skinnable {
public:
    virtual ~Skinnable() = default;

    virtual std::string_view skinClass() const = 0;
    /// Half-extents in world pixels.
    virtual double width() const = 0;
    virtual double height() const = 0;
    /// The centre in world pixels, y downward.
    virtual platform::Vec2 pos() const = 0;
    virtual double rotation() const = 0;
    virtual platform::EventDispatcher& dispatcher() = 0;
};
