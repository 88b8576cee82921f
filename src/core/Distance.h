#pragma once

#include "platform/base/Geometry.h"

#include <memory>
#include <optional>

/// The answer to a closest-object query: the object found, its distance in pixels and, where the query had
/// them, the vector to it and the nearest point on it.
class Distance {
public:
    Distance(std::shared_ptr<const void> closest, double distance, std::optional<platform::Vec2> vec = std::nullopt,
             std::optional<platform::Vec2> pointOnObject = std::nullopt)
        : _closest(std::move(closest)), _distance(distance), _vec(vec), _pointOnObject(pointOnObject) {}

    const std::shared_ptr<const void>& closest() const { return _closest; }
    double distance() const { return _distance; }
    const std::optional<platform::Vec2>& vec() const { return _vec; }
    const std::optional<platform::Vec2>& pointOnObject() const { return _pointOnObject; }

private:
    std::shared_ptr<const void> _closest;
    double _distance;
    std::optional<platform::Vec2> _vec;
    std::optional<platform::Vec2> _pointOnObject;
};
