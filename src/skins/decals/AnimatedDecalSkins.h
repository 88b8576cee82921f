#pragma once

#include "platform/scene/TiledImage.h"
#include "skins/decals/DecalSkin.h"

#include <memory>

class LargeCoin;
class Bouncer;
class EyeBall;
class Syphon;

/// The star: bobs up and down on its sub canvas and spins, faster at the top of its bob.
class LargeCoinSkin : public DecalSkin {
public:
    explicit LargeCoinSkin(std::shared_ptr<LargeCoin> star);

    void update() override;

    double bobPhase() const { return _bobPhase; }

protected:
    void draw() override;

    double _bobPhase;
    double _spinAngle;
};

/// The bouncer: springs on its sub canvas each time the shell bounces off it, from nearly collapsed through an
/// overshoot back to rest, over 21 frames.
class BouncerSkin : public DecalSkin {
public:
    static constexpr int BOUNCE_LENGTH = 20;
    static constexpr double BOUNCE_STRENGTH = 100;

    using DecalSkin::DecalSkin;

    /// Whatever the id: the bouncer sends one animation only.
    void playAnimation(int animationId) override;
    void update() override;

    int bounceCounter() const { return _bounceCounter; }

protected:
    void draw() override;

    int _bounceCounter = -1;
    std::shared_ptr<platform::TiledImage> _centre;
};

/// The eye: a white, a pupil that covers half the way to where the shell is each frame, and a highlight.
class EyeBallSkin : public DecalSkin {
public:
    using DecalSkin::DecalSkin;

    void update() override;

    const std::shared_ptr<platform::Image>& pupil() const { return _pupil; }

protected:
    void draw() override;

    std::shared_ptr<platform::Image> _pupil;
};

/// The syphon: a stump in the art of the level's world with a column of pieces, picked with the level's seeded
/// generator, hanging from it down to the bottom of the arena.
class SyphonSkin : public DecalSkin {
public:
    explicit SyphonSkin(std::shared_ptr<Syphon> syphon);

    /// The pieces below the stump, top first.
    const std::vector<std::shared_ptr<platform::Image>>& pieces() const { return _pieces; }

protected:
    void draw() override;

    int _worldIndex;
    std::vector<std::shared_ptr<platform::Image>> _pieces;
};
