#pragma once

#include "gui/skins/Skin.h"

#include <cstdint>

/// The skin of objects that name no skin of their own: a plain box of the object's size, centred on it.
class DefaultSkin : public Skin {
public:
    using Skin::Skin;

protected:
    virtual std::uint32_t fillColour() const { return 0x999999; }
    void draw() override;
};
