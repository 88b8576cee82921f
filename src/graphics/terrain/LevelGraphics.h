#pragma once

#include "platform/base/EventDispatcher.h"
#include "platform/scene/DisplayObjectContainer.h"

#include <memory>
#include <vector>

class LevelGeometry;
class TriangleMesh;
namespace platform {
class Event;
}

/// Draws a level's terrain: for every island a ground mesh in world space, its ground lights over it and a strip of
/// grass along its outline, in the current world's island textures. `levelBackground` goes behind the level objects
/// and `levelForeground` (the grass) in front of them. The "groundDecor" option shows or hides the grass without a
/// rebuild.
///
/// Made by `platform::create`, which draws everything from the geometry at once; the geometry is not kept.
/// `unload` ends it.
class LevelGraphics : public platform::EventDispatcher {
public:
    LevelGraphics(const LevelGeometry& geometry, std::vector<int> islandSkins, bool editingMode = false);

    std::shared_ptr<platform::Sprite> levelBackground = platform::create<platform::Sprite>();
    std::shared_ptr<platform::Sprite> levelForeground = platform::create<platform::Sprite>();

    void groundDecorOptionChanged(platform::Event& event);
    /// Round pieces: each a square island at roundness 1, which draws as a full circle.
    void skinCircles(const std::vector<platform::Rect>& circles);
    void animateHappyWhales();
    /// Stops listening and disposes every mesh; a second call does nothing.
    void unload();

    const std::vector<std::shared_ptr<TriangleMesh>>& groundSparks() const { return _groundSparks; }
    const std::shared_ptr<platform::Sprite>& ground() const { return _ground; }
    const std::shared_ptr<platform::Sprite>& grass() const { return _grass; }

protected:
    void setUp() override;

private:
    void showDecor(bool on);
    void drawIsland(std::size_t index);

    /// Read while drawing, during set-up only.
    const LevelGeometry* _geometry;
    std::vector<int> _islandSkins;
    bool _editingMode;
    bool _unloaded = false;

    std::shared_ptr<platform::Sprite> _ground = platform::create<platform::Sprite>();
    std::shared_ptr<platform::Sprite> _groundShading = platform::create<platform::Sprite>();
    std::shared_ptr<platform::Sprite> _partialOutline = platform::create<platform::Sprite>();
    std::shared_ptr<platform::Sprite> _fullOutline = platform::create<platform::Sprite>();
    std::shared_ptr<platform::Sprite> _roots = platform::create<platform::Sprite>();
    std::shared_ptr<platform::Sprite> _grass = platform::create<platform::Sprite>();
    std::shared_ptr<platform::Sprite> _groundDecals = platform::create<platform::Sprite>();
    std::vector<std::shared_ptr<TriangleMesh>> _groundSparks;
    std::vector<std::shared_ptr<LevelGraphics>> _circleGraphics;
};
