#pragma once

#include "world/blocks/levelBlocks/targets/Target.h"

/// The targets of the four worlds, each with its own emitter, sound and death. World 3's parasite is tall.

/// World 1.
class BlowHole : public Target {
public:
    BlowHole(platform::Vec2 pos, double rotation, const Character& forCharacter)
        : Target(pos, rotation, forCharacter) {}
    std::string_view skinClass() const override { return "BlowHoleSkin"; }

protected:
    void startEmitter() override;
    void killEffects() override;
};

/// World 2.
class TeenJelly : public Target {
public:
    TeenJelly(platform::Vec2 pos, double rotation, const Character& forCharacter)
        : Target(pos, rotation, forCharacter) {}
    std::string_view skinClass() const override { return "TeenJellySkin"; }

protected:
    void startEmitter() override;
    void killEffects() override;
};

/// World 3.
class Parasite : public Target {
public:
    Parasite(platform::Vec2 pos, double rotation, const Character& forCharacter)
        : Target(pos, rotation, forCharacter, 35, 75) {}
    std::string_view skinClass() const override { return "ParasiteSkin"; }
    double height() const override { return 75; }

protected:
    void startEmitter() override;
    void killEffects() override;
};

/// World 4, and the fallback for a world that does not exist.
class Baddie : public Target {
public:
    Baddie(platform::Vec2 pos, double rotation, const Character& forCharacter) : Target(pos, rotation, forCharacter) {}
    std::string_view skinClass() const override { return "BaddieSkin"; }

protected:
    void startEmitter() override;
    void killEffects() override;
};

/// Picks the target of a world.
namespace TargetFactory {

std::shared_ptr<Target> makeTarget(platform::Vec2 pos, double rotation, const Character& character, int worldId);

} // namespace TargetFactory
