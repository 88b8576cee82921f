#pragma once

#include "core/Character.h"
#include "world/blocks/levelBlocks/LevelBlock.h"

#include <optional>
#include <string>

/// A decal kind's picture: its name in the texture catalogue and, once the catalogue has read it, its size in
/// pixels. The world never loads the picture; it needs only the proportions.
struct DecalPicture {
    std::string name;
    std::optional<platform::Vec2> size;

    /// Height over width, or none while unknown.
    std::optional<double> proportions() const;
};

/// A named object that a level places in the landscape. Most are scenery drawn from their kind's picture, with no
/// body; the physical kinds (stars, coins, hazards, force fields, critters) override `notPhysical` and give their
/// own body, and a few kinds only name a skin of their own.
///
/// A height of -1 follows the picture's proportions from the width; when the picture's size is not known the decal
/// is as high as it is wide, so that a kind without a picture still gets a body and a sensible outline.
class Decal : public LevelBlock {
public:
    static constexpr double KIND_SIZE = -1;

    Decal(std::string name, DecalPicture texture, platform::Vec2 pos, double width, double height, double rotation,
          bool behindGround, bool pulses, bool dances, bool paralaxes, const Character* forCharacter = nullptr);

    std::string_view xmlName() const override { return "Decal"; }
    std::string_view skinClass() const override { return "DecalSkin"; }
    int minSize() const override { return 0; }
    const std::string& name() const { return _name; }
    /// True for scenery: `create` makes no body.
    virtual bool notPhysical() const { return true; }

    /// name, x, y, width, height, rotation in degrees, and the character's index when the decal has one.
    pugi::xml_node toXml(pugi::xml_node parent) const override;
    void create(std::optional<platform::physics::Filter> filter = std::nullopt,
                std::optional<platform::physics::Shape> shape = std::nullopt) override;

    DecalPicture texture;
    bool behindGround;
    /// Draw order chosen in the terrain editor; not kept in level files.
    std::int32_t zIndex = 0;
    bool pulses;
    bool dances;
    bool paralaxes;
    /// None: the decal is for both characters.
    const Character* forCharacter;

private:
    std::string _name;
};
