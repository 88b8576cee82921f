#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/DisplayObjectContainer.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Image;
class Texture;
} // namespace platform

/// One strip of the backdrop: an image repeating endlessly sideways that follows the camera's pans and zooms only
/// by `paralaxAmount` (0 stands still, 1 moves with the world). Drawn 0.7 times its configured height, times the
/// layer's zoom. The strip is laid out anew after every change of texture, scroll or zoom, reusing its images.
///
/// Camera positions are taken as the game view gives them: where the world origin lies on screen. The centre terms
/// use the 960 x 540 design area, not the stage.
class ParalaxBackgroundLayer : public platform::Sprite {
public:
    static constexpr double Y_PARALAX_RATIO = 1;
    /// Tiles smaller than this would need thousands of images: such a layer (one without height) shows nothing.
    static constexpr double SMALLEST_TILE = 4;

    /// Heights and offsets are whole pixels; fractions are dropped.
    ParalaxBackgroundLayer(std::string textureName, double paralaxAmount, double height, double yOffset,
                           double recentreOffset = 0);

    double paralaxAmount;
    /// The atlas picture's name with its extension.
    std::string textureName;

    virtual void moveScreen(platform::Vec2 delta);
    virtual void moveScreenTo(platform::Vec2 position);
    virtual void zoomScreen(double factor);
    /// Zoom back to 1; the scroll stays until the next `moveScreenTo`.
    void reset();

    void setTexture(std::shared_ptr<platform::Texture> texture);
    const std::vector<std::shared_ptr<platform::Image>>& images() const { return _images; }
    /// Runs the picture's top row on upward and its bottom row on downward under every tile, far enough to fill
    /// the stage at any scroll: a single picture standing in for the whole backdrop then never shows a bare edge.
    /// Its edge rows should be of one colour each, or the run-on shows streaks.
    void extendEdges();
    /// The run-on above and below each tile, in the order of `images`; empty unless the edges are extended.
    const std::vector<std::shared_ptr<platform::Image>>& topEdges() const { return _topEdges; }
    const std::vector<std::shared_ptr<platform::Image>>& bottomEdges() const { return _bottomEdges; }
    virtual double zoom() const { return _zoom; }
    platform::Vec2 scroll() const { return _scroll; }

protected:
    /// Lays the strip out across the stage.
    void setUV();
    /// Sizes the edge images to the tiles, adding or dropping them.
    void layEdges();

    int _height;
    int _yOffset;
    int _recentreOffset;
    platform::Vec2 _scroll;
    double _zoom = 1;
    std::shared_ptr<platform::Texture> _texture;
    platform::Vec2 _imageSize;
    std::vector<std::shared_ptr<platform::Image>> _images;
    bool _extendsEdges = false;
    std::vector<std::shared_ptr<platform::Image>> _topEdges;
    std::vector<std::shared_ptr<platform::Image>> _bottomEdges;
    std::shared_ptr<platform::Sprite> _canvas = platform::create<platform::Sprite>();

    void setUp() override;
};

/// A layer whose tiles never scale: its zoom always reads 1.
class ParalaxForegroundLayer : public ParalaxBackgroundLayer {
public:
    ParalaxForegroundLayer(std::string textureName, double paralaxAmount, double height, double yOffset,
                           double blurAmount)
        : ParalaxBackgroundLayer(std::move(textureName), paralaxAmount, height, yOffset, blurAmount) {}
    double zoom() const override { return 1; }
    void zoomScreen(double) override {}
};
