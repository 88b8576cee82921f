#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/DisplayObjectContainer.h"
#include "platform/scene/Stage.h"

#include <filesystem>
#include <memory>
#include <vector>

class ForegroundAnimation;
class LevelGeometry;
class LevelGraphics;
class PhysicsObject;
class RadarPointer;
class Target;
class Trail;

namespace scene_testing {

/// A busy stretch of a level drawn the way the arena lays it out, from the baked pictures of world 1: the parallax
/// backdrop, a cloud layer behind and one in front, islands with ground, ground lights and waving grass, the particle
/// layers with effects running, a flight trail and off-screen pointers. The tests look at it and the benchmark
/// times it.
class ArenaScene {
public:
    /// Loads the textures below `gameFolder`; `loaded` tells whether the baked content was there.
    explicit ArenaScene(const std::filesystem::path& gameFolder);
    ~ArenaScene();
    ArenaScene(const ArenaScene&) = delete;
    ArenaScene& operator=(const ArenaScene&) = delete;

    bool loaded() const { return _loaded; }

    /// An explosion's worth of effects: target kills, sparks, stars, the cannon and burst tentacles.
    void explode();
    /// One frame of play: the shell moves along its arc, the trail and the clouds follow, the scheduler advances.
    void step();
    void render() { stage->render(); }

    std::shared_ptr<platform::Stage> stage = platform::create<platform::Stage>();
    std::shared_ptr<platform::Sprite> worldCanvas = platform::create<platform::Sprite>();
    std::shared_ptr<LevelGraphics> terrain;
    std::shared_ptr<Trail> trail;
    int frame = 0;

private:
    void buildWorld();

    bool _loaded = false;
    std::unique_ptr<LevelGeometry> _geometry;
    std::shared_ptr<ForegroundAnimation> _backClouds, _frontClouds;
    std::shared_ptr<platform::Sprite> _pointerLayer = platform::create<platform::Sprite>();
    std::vector<std::shared_ptr<RadarPointer>> _pointers;
    std::vector<std::shared_ptr<Target>> _targets;
    std::vector<std::shared_ptr<PhysicsObject>> _emitters;
};

} // namespace scene_testing
