/*
 * Turns a level's geometry into meshes on two display layers, one behind the level's objects and
 * one in front. Creation runs setUp, which stacks the empty layers, draws the islands one by one,
 * hands the round pieces to a nested instance of the same class and then starts listening to the
 * decor option. The geometry pointer is borrowed for that run, so drawing has to finish inside
 * setUp. Unload ends the listening and takes the display work down, nested instances included.
 */
#include "graphics/terrain/LevelGraphics.h"

#include "core/cookies/GraphicsCookie.h"
#include "core/events/OptionsEvent.h"
#include "graphics/IslandTextureList.h"
#include "graphics/TextureManager.h"
#include "graphics/meshes/TriangleMesh.h"
#include "graphics/terrain/TerrainEdgeGraphics.h"
#include "world/levelProcessor/LevelGeometry.h"
#include "world/levels/ExternalConfig.h"

#include <memory>

namespace {

constexpr double MAX_STEEPNESS = 1;
constexpr double CAP_SWAY = 0.05;
constexpr double MIN_LENGTH = 70;

// Null when there is no handle or when its texture is null; callers test the result and leave that
// mesh out.
std::shared_ptr<platform::Texture> loaded(const std::shared_ptr<TextureWrapper>& handle) {
    return handle ? handle->texture : nullptr;
}

} // namespace

LevelGraphics::LevelGraphics(const LevelGeometry& geometry, std::vector<int> islandSkins, bool editingMode)
    : _geometry(&geometry), _islandSkins(std::move(islandSkins)), _editingMode(editingMode) {}

// Registering the listener needs shared_from_this, which works once a shared_ptr owns the object,
// so this cannot move into the constructor.
void LevelGraphics::setUp() {
    EventDispatcher::setUp();
    for (const auto& layer : {_ground, _groundShading, _partialOutline, _fullOutline, _roots})
        levelBackground->addChild(layer);
    levelForeground->addChild(_grass);
    levelForeground->addChild(_groundDecals);
    showDecor(GraphicsCookie::i().getOption(GraphicsCookie::GROUND_DECOR));
    TextureManager::i().freePrefix("debugIsland");
    for (std::size_t i = 0; i < _geometry->islands.size(); ++i)
        drawIsland(i);
    skinCircles(_geometry->circles);
    // The geometry belongs to the caller and may be gone right after creation, as the local one in
    // skinCircles is.
    _geometry = nullptr;
    GraphicsCookie::i().listen<&LevelGraphics::groundDecorOptionChanged>(
        OptionsEvent::GROUND_DECOR_CHANGED, std::static_pointer_cast<LevelGraphics>(shared_from_this()));
}

// An island without triangles is skipped whole, grass included. The first texture record serves
// every island.
void LevelGraphics::drawIsland(std::size_t index) {
    if (index >= _geometry->fineTriangles.size() || !_geometry->fineTriangles[index])
        return;
    const auto& records = IslandTextureList::i().islandTextures;
    if (records.empty())
        return;
    const IslandTexture& record = records.front();
    const auto& triangles = *_geometry->fineTriangles[index];
    if (auto groundTexture = loaded(record.groundTexture))
        _ground->addChild(platform::create<TriangleMesh>(triangles, record.groundDims, groundTexture, false,
                                                         record.animationSpeed, record.showRange));
    // Added after the ground mesh so that it draws over it, and kept in _groundSparks for
    // animateHappyWhales.
    if (auto lightsTexture = loaded(record.groundLightsTexture)) {
        auto lights = platform::create<TriangleMesh>(triangles, record.groundDims, lightsTexture, true,
                                                     record.animationSpeed, record.showRange);
        _ground->addChild(lights);
        _groundSparks.push_back(lights);
    }
    // Has to be a named local, because the reference below may bind to it. An island without
    // points gets an empty grass layer.
    const std::vector<platform::Vec2> noPoints;
    const auto& points = index < _geometry->points.size() ? _geometry->points[index] : noPoints;
    const TerrainEdgeGraphics edge(
        points, record.grassOffset, ExternalConfig::i().TEXTURE_GRASS_CAP_OFFSET, record.grassDims, true, MAX_STEEPNESS,
        record.sway, CAP_SWAY, MIN_LENGTH, loaded(record.grassTexture), loaded(record.grassTexture2),
        loaded(record.grassTexture3), loaded(record.grassTexture4), loaded(record.grassTexture5));
    _grass->addChild(edge.drawEdge());
}

// The empty check also ends the recursion, since the nested instance's setUp calls this again with
// its own geometry's circles.
void LevelGraphics::skinCircles(const std::vector<platform::Rect>& circles) {
    if (circles.empty())
        return;
    std::vector<TerrainPiece> squares;
    for (const auto& circle : circles) {
        TerrainPiece square;
        square.pos = {circle.x, circle.y};
        // The size comes from the circle's width alone: a width of 80 gives a square of 40 by 40.
        square.width = square.height = circle.width / 2;
        squares.push_back(square);
    }
    const LevelGeometry geometry(squares, 1.0);
    auto graphics = platform::create<LevelGraphics>(geometry, std::vector<int>{}, _editingMode);
    levelBackground->addChild(graphics->levelBackground);
    levelForeground->addChild(graphics->levelForeground);
    _circleGraphics.push_back(std::move(graphics));
}

// Switches whole layers, so no mesh is rebuilt. The full outline shows exactly when the decor is
// hidden. Round pieces follow the option through their own listeners.
void LevelGraphics::showDecor(bool on) {
    _groundDecals->visible = _partialOutline->visible = _grass->visible = _roots->visible = on;
    _fullOutline->visible = !on;
}

void LevelGraphics::groundDecorOptionChanged(platform::Event& event) {
    if (const auto* options = dynamic_cast<OptionsEvent*>(&event))
        showDecor(options->newVal);
}

void LevelGraphics::animateHappyWhales() {
    for (const auto& lights : _groundSparks)
        lights->startHappyWhaleAnimation();
}

// Uses shared_from_this, so it must be called while a shared_ptr still owns the object, not from a
// destructor.
void LevelGraphics::unload() {
    if (_unloaded)
        return;
    _unloaded = true;
    GraphicsCookie::i().unlisten<&LevelGraphics::groundDecorOptionChanged>(
        OptionsEvent::GROUND_DECOR_CHANGED, std::static_pointer_cast<LevelGraphics>(shared_from_this()));
    // Nested instances registered listeners of their own, and each has to remove its own.
    for (const auto& circles : _circleGraphics)
        circles->unload();
    levelBackground->removeFromParent();
    levelForeground->removeFromParent();
    levelBackground->dispose();
    levelForeground->dispose();
    _groundSparks.clear();
}
