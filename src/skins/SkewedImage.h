#pragma once

#include "platform/scene/Image.h"

#include <memory>

/// An image that can lean sideways: a horizontal skew of `skewX` radians about its pivot, so that a row at height
/// h above the pivot moves right by h sin(skewX) and the rows draw together by cos(skewX). A dancing decal sways
/// this way about its bottom edge.
class SkewedImage : public platform::Image {
public:
    using Image::Image;

    double skewX = 0;

    void render(platform::Renderer& renderer) override;
};
