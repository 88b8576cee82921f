#pragma once

#include "graphics/background/ForegroundThing.h"
#include "platform/scene/DisplayObjectContainer.h"

#include <memory>
#include <optional>
#include <vector>

/// A layer of large, slowly turning clouds that drift across an area (the arena's bounds by default) and re-enter
/// from an edge when they leave it. Clouds multiply the scene twice over ("CloudBlendMode"), so their grey 0x808080
/// leaves it unchanged, darker parts shade it and lighter parts light it. A world without cloud options gives an
/// empty layer.
///
/// Made by `platform::create`; the layer fills itself in its set-up through the overridable `init`, drawing from the
/// seeded generator of play.
class ForegroundAnimation : public platform::Sprite {
public:
    static constexpr const char* CLOUD_BLEND_MODE = "CloudBlendMode";

    explicit ForegroundAnimation(int worldIndex, std::optional<platform::Rect> area = std::nullopt,
                                 ForegroundThing::Random random = {});

    /// Scales every cloud's start velocity at each update; the arena's back layer drifts at half speed.
    double speedMultiplier = 1;

    /// One frame of every cloud.
    void update();
    const std::vector<std::shared_ptr<ForegroundThing>>& clouds() const { return _foregroundThings; }

    static void registerBlendMode();

protected:
    void setUp() override;
    virtual void init(int worldIndex, const platform::Rect& area);
    double random() { return _random(); }
    double uniform(double low, double high) { return low + (high - low) * random(); }

    std::vector<std::shared_ptr<ForegroundThing>> _foregroundThings;
    ForegroundThing::Random _random;

private:
    int _worldIndex;
    platform::Rect _area;
};

/// The between-worlds band: seventy clouds streaming left at 10 to 20 pixels a frame in the ordinary blend.
class IntroForegroundAnimation : public ForegroundAnimation {
public:
    using ForegroundAnimation::ForegroundAnimation;

protected:
    void init(int worldIndex, const platform::Rect& area) override;
};
