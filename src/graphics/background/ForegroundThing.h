#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/Image.h"

#include <functional>
#include <memory>

/// One cloud: an image that drifts and turns by fixed amounts a frame and, once it has left its area, comes back in
/// from an edge, chosen by how much of its motion is sideways. Every draw comes from `random`, the seeded generator
/// of play.
class ForegroundThing : public platform::Image {
public:
    using Random = std::function<double()>;

    ForegroundThing(std::shared_ptr<platform::Texture> texture, platform::Vec2 position, platform::Vec2 velocity,
                    double angularVelocity, platform::Rect area, Random random);

    platform::Vec2 originalVel;
    platform::Vec2 vel;

    void update();
    /// Moves the cloud to a fresh entry point at an edge of its area.
    void randomisePos();

    double angularVelocity() const { return _angularVelocity; }
    const platform::Rect& area() const { return _area; }

private:
    bool insideArea() const;

    double _angularVelocity;
    platform::Rect _area;
    Random _random;
};
