#pragma once

#include "world/blocks/Block.h"
#include "world/blocks/TentacleArmSegment.h"

#include <memory>
#include <vector>

class Shell;

/// The four arms that FIREBALL's shell trails: a small kinematic sensor hub, which the arena moves with the shell
/// every tick, and four arms of four links on motor-driven joints. The arms start folded and unfold, float and
/// wiggle; rocket thrust and bounces make them limp for a while; in ball form they curl and the set fades out; when
/// the shell explodes the sixteen links fly off as shrapnel, and thirty ticks later the set removes itself.
class Tentacles : public Block {
public:
    static constexpr int UNFOLDING_TIME = 20;
    static constexpr double ROTATE_SPEED_HEAD = 1;
    static constexpr double ROTATE_SPEED = 10;
    static constexpr double ROTATE_FORCE_HEAD = 1000;
    static constexpr double ROTATE_FORCE = 1000;
    static constexpr int TENTACLE_SHRAPNEL_TIME = 30;
    static constexpr double EXPLODE_ARC = 4.71238898038469;
    static constexpr double SLOW_EXPLODE_ARC = 6.283185307179586;
    static constexpr double SLOW_EXPLOSION_SPEED = 10;
    static constexpr int BALL_FADE_TIME = 15;
    static constexpr int BOUNCE_LIMP_TIME = 15;
    static constexpr int FADING_NONE = 0;
    static constexpr int FADING_OUT = 1;
    static constexpr int FADING_IN = 2;
    static constexpr int FADING_TOTAL = 3;

    static constexpr int NUM_ARMS = 4;
    static constexpr int NUM_SEGMENTS = 4;
    static constexpr double ARM_SPACING = 40;

    explicit Tentacles(const Shell& shell);

    std::string_view skinClass() const override { return "TentaclesSkin"; }
    double width() const override { return 20; }
    double height() const override { return 20; }
    bool isSensor() const override { return true; }
    ObjectKind kind() const override { return ObjectKind::tentacles; }

    /// The links arm by arm, first link first; empty once killed.
    std::vector<std::vector<std::shared_ptr<TentacleArmSegment>>> arms;

    /// The hub, made kinematic, then every link with its joint, in arm order.
    void create(std::optional<platform::physics::Filter> filter = std::nullopt,
                std::optional<platform::physics::Shape> shape = std::nullopt) override;
    void setFloating(bool floating);
    void setIsBall(bool isBall);
    void setInitialUnfolding(bool unfolding);
    /// Opacity for the skin, by the ball fades.
    double desiredAlpha() const;
    void handleBounce();
    /// Tears the links off along a fan round the shell's heading.
    void explode(const Shell& shell);
    /// Puts the hub where the shell's last update left it, turning and moving with it.
    void followShell(const Shell& shell);

    void update() override;
    void kill() override;

    bool floating() const { return _floating; }
    int initialUnfoldTimer() const { return _initialUnfoldTimer; }
    int fadingState() const { return _fadingState; }
    int tentacleShrapnelTime() const { return _tentacleShrapnelTime; }

protected:
    void setUp() override;

private:
    void addArm();
    void endUnfolding();
    void startFade(int state);
    template <class F>
    void forEachSegment(F&& f);

    bool _floating = true;
    int _initialUnfoldTimer;
    int _bouncedTimer = -1;
    int _tentacleShrapnelTime = -1;
    int _fadingState = FADING_NONE;
    int _fadeTimer = 0;
    int _fadeLength = 0;
    double _shellRotation;
};
