#pragma once

#include "graphics/GraphicsServices.h"
#include "graphics/background/ParalaxBackgroundLayer.h"

#include <memory>
#include <vector>

namespace platform {
class TextureAtlas;
}

/// The backdrop behind the game world, one instance for the whole run: a stack of parallax strips, the first the
/// farthest back. Each finished background batch replaces the layers (the world's configured strips from its atlas,
/// or one flat picture when parallax is off); every arena view shows this same instance beneath its world, forwards
/// the camera to it, and resets it when it unloads.
///
/// A new layer is brought to the camera as it stands: zoomed by the one factor of the base zoom, then placed at the
/// base position. Content is moved down by the stage's height beyond 16:9, so it sits on the stage's bottom edge.
class ParalaxBackground : public platform::Sprite {
    struct Token {};

public:
    explicit ParalaxBackground(Token) {}
    static ParalaxBackground& i();
    static std::shared_ptr<ParalaxBackground> shared();

    const std::vector<std::shared_ptr<ParalaxBackgroundLayer>>& layers() const { return _elements; }

    /// Replaces the layers, each given its picture from `atlas`; a layer whose picture is missing is logged by name
    /// and left out.
    void init(const std::vector<std::shared_ptr<ParalaxBackgroundLayer>>& layers,
              const std::shared_ptr<platform::TextureAtlas>& atlas);
    /// The same from the batch's description of the layers.
    void init(const std::vector<ParalaxLayerSpec>& layers, const std::shared_ptr<platform::TextureAtlas>& atlas);
    /// One flat layer of the world's single picture; none leaves the backdrop empty.
    void initNoParalax(const std::shared_ptr<platform::Texture>& texture);

    /// A pan of the camera in screen pixels.
    void move(platform::Vec2 delta);
    /// The camera's canvas offset: where the world origin lies on screen.
    void moveTo(platform::Vec2 position);
    void zoom(double factor);
    void reset();

    /// The content's shift down on a stage of that size: 0 on 960 x 540, 192 on 1024 x 768.
    static double verticalOffset(double stageWidth, double stageHeight);
    /// Takes the shift of the stage the game runs on; the design stage's until called.
    void fitToStage(double stageWidth, double stageHeight) { y = verticalOffset(stageWidth, stageHeight); }

    platform::Vec2 basePosition() const { return _basePosition; }
    double baseZoom() const { return _baseZoom; }

protected:
    void setUp() override;
    void addElement(const std::shared_ptr<ParalaxBackgroundLayer>& layer);

private:
    void clearLayers();

    std::vector<std::shared_ptr<ParalaxBackgroundLayer>> _elements;
    platform::Vec2 _basePosition;
    double _baseZoom = 1;
};
