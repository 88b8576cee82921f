/*
 * Fills a layer with clouds from a world's cloud options and moves them a frame at a time. Set-up
 * runs the virtual init, which places the clouds, and update then drives them. Each cloud keeps a
 * copy of the layer's random function, so placement and later re-entry both draw through it.
 * Missing options or a missing picture leave the list empty, and update then does nothing.
 */
#include "graphics/background/ForegroundAnimation.h"

#include "core/Config.h"
#include "core/utils/Utils.h"
#include "graphics/GraphicsServices.h"
#include "graphics/TextureList.h"
#include "graphics/TextureManager.h"
#include "platform/scene/BlendMode.h"
#include "world/WorldRandom.h"

#include <cmath>
#include <numbers>

namespace {

constexpr int INTRO_CLOUDS = 70;
constexpr double INTRO_SPEED_MIN = -20;
constexpr double INTRO_SPEED_MAX = -10;

// Null when the configuration is not loaded, the index is out of range or the world has no clouds.
const WorldOptions::Cloud* cloudOptions(int worldIndex) {
    const auto& config = GraphicsServices::i().config;
    if (!config || !config->loaded())
        return nullptr;
    const auto& worlds = config->worldOptions();
    if (worldIndex < 0 || worldIndex >= int(worlds.size()) || !worlds[std::size_t(worldIndex)].cloud)
        return nullptr;
    return &*worlds[std::size_t(worldIndex)].cloud;
}

// With a draw from 0 up to 1 the result stays below the whole part of size: 0.999 of 540.5 gives
// floor(0.999 * 540) = 539.
double wholeBelow(double size, double draw) {
    return std::floor(draw * std::floor(size));
}

} // namespace

ForegroundAnimation::ForegroundAnimation(int worldIndex, std::optional<platform::Rect> area,
                                         ForegroundThing::Random random)
    : _random(random ? std::move(random) : ForegroundThing::Random([] { return WorldRandom::seeded().next(); })),
      _worldIndex(worldIndex), _area(area.value_or(Config::ARENA_BOUNDS)) {}

void ForegroundAnimation::setUp() {
    Sprite::setUp();
    touchable = false;
    // A virtual call, made here because a call from the constructor would not reach a derived
    // layer's override.
    init(_worldIndex, _area);
}

void ForegroundAnimation::registerBlendMode() {
    using namespace platform::blend_factor;
    // The sum is picture * scene + scene * picture: 0.25 over 0.8 gives 0.4.
    platform::BlendMode::registerMode(CLOUD_BLEND_MODE, {DST_COLOR, SRC_COLOR});
}

void ForegroundAnimation::init(int worldIndex, const platform::Rect& area) {
    const auto* options = cloudOptions(worldIndex);
    if (!options)
        return;
    registerBlendMode();
    auto texture = TextureManager::i().getTexture(options->texture);
    if (!texture) {
        Utils::logError("Cloud picture not loaded: " + options->texture);
        return;
    }
    for (int n = 0; n < int(options->numClouds); ++n) {
        // Seven draws a cloud, each in its own statement, since C++ does not fix the order in
        // which function arguments are evaluated. Another order would give different clouds from
        // the same seed.
        const double vx = uniform(options->velMin.x, options->velMax.x);
        const double vy = uniform(options->velMin.y, options->velMax.y);
        const double spin = uniform(options->angularVelMin, options->angularVelMax);
        const double cx = area.x + wholeBelow(area.width, random());
        const double cy = area.bottom() - wholeBelow(area.height, random());
        auto cloud = platform::create<ForegroundThing>(texture, platform::Vec2{cx, cy}, platform::Vec2{vx, vy}, spin,
                                                       area, _random);
        cloud->blendMode = CLOUD_BLEND_MODE;
        const double size = uniform(options->sizeMin, options->sizeMax);
        // The pivot makes x and y the cloud's centre. Both sides then take the drawn size whatever
        // the picture's shape: 300 from 600 x 400 gives scales of 0.5 and 0.75.
        cloud->pivotX = texture->width() / 2, cloud->pivotY = texture->height() / 2;
        cloud->scaleX = size / texture->width();
        cloud->scaleY = size / texture->height();
        cloud->rotation = uniform(0, 2 * std::numbers::pi);
        addChild(cloud);
        _foregroundThings.push_back(std::move(cloud));
    }
}

void ForegroundAnimation::update() {
    for (const auto& cloud : _foregroundThings) {
        // Worked out from originalVel each time, so the multiplier does not build up: (-4, 2) at
        // 0.5 stays (-2, 1).
        cloud->vel = cloud->originalVel * speedMultiplier;
        cloud->update();
    }
}

// Only spin and size come from the world's options, yet without them there are no intro clouds at
// all. The level motion needs no draw, so a cloud takes six.
void IntroForegroundAnimation::init(int worldIndex, const platform::Rect& area) {
    const auto* options = cloudOptions(worldIndex);
    if (!options)
        return;
    registerBlendMode();
    const auto& handle = TextureList::i().introForeground;
    auto texture = handle ? handle->texture : nullptr;
    if (!texture) {
        Utils::logError("Cloud picture not loaded: introForeground");
        return;
    }
    for (int n = 0; n < INTRO_CLOUDS; ++n) {
        const double vx = uniform(INTRO_SPEED_MIN, INTRO_SPEED_MAX);
        const double spin = uniform(options->angularVelMin, options->angularVelMax);
        const double cx = area.x + wholeBelow(area.width, random());
        const double cy = area.bottom() - wholeBelow(area.height, random());
        auto cloud = platform::create<ForegroundThing>(texture, platform::Vec2{cx, cy}, platform::Vec2{vx, 0}, spin,
                                                       area, _random);
        const double size = uniform(options->sizeMin, options->sizeMax);
        cloud->pivotX = texture->width() / 2, cloud->pivotY = texture->height() / 2;
        cloud->scaleX = size / texture->width();
        cloud->scaleY = size / texture->height();
        cloud->rotation = uniform(0, 2 * std::numbers::pi);
        addChild(cloud);
        _foregroundThings.push_back(std::move(cloud));
    }
}
