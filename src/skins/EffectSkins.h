#pragma once

#include "gui/skins/Skin.h"
#include "platform/scene/Image.h"

#include <memory>

class Gib;
class Shockwave;

/// A piece of debris from a destroyed target.
class GibSkin : public Skin {
public:
    explicit GibSkin(std::shared_ptr<Gib> gib);

protected:
    void draw() override;
};

/// A ring where a target died: it grows fast and slows, to about 600 pixels, as it fades out over its 30 ticks.
class ShockwaveSkin : public Skin {
public:
    static constexpr double SHOCKWAVE_SIZE = 600;

    explicit ShockwaveSkin(std::shared_ptr<Shockwave> shockwave);

    void update() override;

    const std::shared_ptr<platform::Image>& ring() const { return _ring; }

protected:
    void draw() override;

    std::shared_ptr<Shockwave> _shockwave;
    std::shared_ptr<platform::Image> _ring;
};
