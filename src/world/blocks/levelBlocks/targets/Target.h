#pragma once

#include "core/Character.h"
#include "world/blocks/levelBlocks/LevelBlock.h"

/// What the player must destroy: a static solid box that belongs to one character. A killing body (the shell, or
/// an arm segment outside ball form) touching it marks it; the arena kills it at its next tick, and it stays
/// registered, activated, without a body. Each world has its kind, with its own effects.
class Target : public LevelBlock {
public:
    static constexpr int HIT_ANIMATION = 1;
    static constexpr int LOWLIGHT = 2;
    static constexpr int RELIGHT = 3;
    static constexpr int NUM_GIBS = 12;

    Target(platform::Vec2 pos, double rotation, const Character& forCharacter, double width = 35, double height = 35);

    std::string_view xmlName() const override { return "Target"; }
    std::string_view skinClass() const override { return "BaddieSkin"; }
    bool isStatic() const override { return true; }
    bool resizable() const override { return false; }
    platform::physics::FixtureFlags fixtureFlags() const override { return {true, true}; }
    ObjectKind kind() const override { return ObjectKind::target; }

    const Character& forCharacter() const { return *_forCharacter; }
    bool hitByShrapnel() const { return _hitByShrapnel; }
    bool targetActivated() const { return _targetActivated; }
    bool isLowLit() const { return _lowLit; }

    void create(std::optional<platform::physics::Filter> filter = std::nullopt,
                std::optional<platform::physics::Shape> shape = std::nullopt) override;
    void beginContact(const std::shared_ptr<ContactWrapper>& contact, const std::shared_ptr<PhysicsObject>& otherBody,
                      const std::shared_ptr<platform::physics::Fixture>& otherFixture) override;
    /// The kind's effects, then the common kill.
    void kill() override;
    void lowLight();
    void relight();
    pugi::xml_node toXml(pugi::xml_node parent) const override;

protected:
    /// The emitter the kind starts once its body exists; none by default.
    virtual void startEmitter() {}
    /// What the kind shows and plays as it dies, before the common kill.
    virtual void killEffects() {}
    /// Throws twelve gibs round the target, when the full particle set is on.
    void makeGibs();
    void makeShockwave();

private:
    const Character* _forCharacter;
    bool _hitByShrapnel = false;
    bool _targetActivated = false;
    bool _lowLit = false;
};
