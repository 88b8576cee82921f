#pragma once

#include "world/blocks/decals/Decal.h"

/// The common shape of the hazards, force fields and critters: a decal with a body, for both characters unless the
/// kind keeps one (only rocks do), and static unless the kind moves.
class PhysicalDecal : public Decal {
public:
    PhysicalDecal(std::string name, DecalPicture texture, platform::Vec2 pos, double width, double height,
                  double rotation, bool behindGround, bool pulses, bool dances, bool paralaxes,
                  const Character* forCharacter = nullptr)
        : Decal(std::move(name), std::move(texture), pos, width, height, rotation, behindGround, pulses, dances,
                paralaxes, forCharacter) {}

    bool notPhysical() const override { return false; }
    bool isStatic() const override { return true; }
};
