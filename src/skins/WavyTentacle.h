#pragma once

#include "platform/scene/DisplayObjectContainer.h"
#include "platform/scene/Image.h"

#include <memory>
#include <vector>

/// One link of a wavy tentacle: a picture hanging below the link before it, whose rotation adds to all above it.
class WavyTentacleSegment : public platform::Sprite {
public:
    WavyTentacleSegment(std::shared_ptr<platform::Texture> texture, double size, double previousSize);

    /// Swaps the picture and keeps its drawn size.
    void setImage(std::shared_ptr<platform::Texture> texture);
    double size() const { return _ballSize; }

    /// Carried swing momentum.
    double velocity = 0;
    /// The rotation relative to the parent link, as the swing computes it.
    double currentRotation = 0;

protected:
    void setUp() override;

private:
    std::shared_ptr<platform::Texture> _texture;
    std::shared_ptr<platform::Image> _ballImage;
    double _ballSize;
    double _prevBallHeight;
};

/// A purely visual chain of shrinking links that swings from its root, stiffens and re-phases when its body flaps,
/// and curls up while its body rests. Its owner places it and calls `update` once a frame; the two sides of a body
/// curl in mirror directions, by the sign of the tentacle's x in its parent.
class WavyTentacle : public platform::Sprite {
public:
    WavyTentacle(int numSegments, double ballSize, double swingSpeed = 0.01);

    void update(bool sitting);
    void flap();

    const std::vector<std::shared_ptr<WavyTentacleSegment>>& segments() const { return _balls; }
    double swingCount() const { return _swingCount; }
    void setSwingCount(double phase) { _swingCount = phase; }
    double flapCounter() const { return _flapCounter; }
    double sittingPercent() const { return _sittingPercent; }
    /// The swing's reach this frame, in radians, from the flap's shape.
    double swingAmplitude() const;

protected:
    void setUp() override;
    virtual double SIT_SPEED() const { return 0.015; }
    virtual double SIT_AMOUNT() const { return 2.5; }
    virtual std::shared_ptr<platform::Texture> tentacleTexture() const;

    std::vector<std::shared_ptr<WavyTentacleSegment>> _balls;
    double _flapCounter = 0;
    double _swingCount;
    double _swingSpeed;
    double _sittingPercent = 0;

private:
    double flapShape() const;

    int _numSegments;
    double _ballSize;
};

/// The teen jelly's tentacle: its own bright picture, a slower and shallower curl, and a dull picture once hit.
class TeenagerWavyTentacle : public WavyTentacle {
public:
    TeenagerWavyTentacle(int numSegments, double ballSize) : WavyTentacle(numSegments, ballSize) {}

    void isHit();

protected:
    double SIT_SPEED() const override { return 0.005; }
    double SIT_AMOUNT() const override { return 1.5; }
    std::shared_ptr<platform::Texture> tentacleTexture() const override;
};
