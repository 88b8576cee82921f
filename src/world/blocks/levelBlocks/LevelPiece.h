#pragma once

#include "world/blocks/levelBlocks/LevelBlock.h"
#include "world/levelProcessor/TerrainPiece.h"

/// A box or disc of the level's landscape that the level file names and the editors place; the base of the static
/// boxes, the tentacle blockers, the loose pieces, doors, barriers and water.
///
/// Every piece makes one body with one fixture of its own material: density 1, its friction, no bounce, no damping
/// and the engine's default filter, whatever filter it is handed, since pieces belong to no collision group. Pieces
/// read from a level file are never round: the file carries no roundness.
class LevelPiece : public LevelBlock {
public:
    explicit LevelPiece(platform::Vec2 pos, double width = 60, double height = 60, double rotation = 0,
                        bool round = false, bool editorMode = false, std::int32_t id = 0);

    bool round() const { return _round; }
    bool isSensor() const override { return false; }
    bool isStatic() const override { return bodyType() == platform::physics::BodyType::staticBody; }
    double friction() const override { return 1; }
    double resitution() const override { return 0; }
    platform::physics::FixtureFlags fixtureFlags() const override { return {_round, false}; }

    /// A disc of radius `width` when round, else a box of the half-extents, unless a shape is given.
    void create(std::optional<platform::physics::Filter> filter = std::nullopt,
                std::optional<platform::physics::Shape> shape = std::nullopt) override;

protected:
    virtual platform::physics::BodyType bodyType() const { return platform::physics::BodyType::staticBody; }
    platform::physics::Shape fullShape() const;

    bool _round;
};

/// A static box of the terrain. The islands that the shell meets are built from the full pieces; the piece's own
/// body is shrunk to three quarters, so that it stops the tentacle arms inside the island and never sticks out of
/// the rounded outline. That body is a blocker: the shell flies through it and meets the island instead.
class StaticLevelPiece : public LevelPiece {
public:
    using LevelPiece::LevelPiece;
    static constexpr double BODY_SCALE = 0.75;

    std::string_view xmlName() const override { return "StaticBox"; }
    std::string_view skinClass() const override { return "StaticLevelPieceSkin"; }
    platform::physics::FixtureFlags fixtureFlags() const override { return {_round, true}; }
    int minSize() const override { return _round ? 20 : 40; }
    void create(std::optional<platform::physics::Filter> filter = std::nullopt,
                std::optional<platform::physics::Shape> shape = std::nullopt) override;

    /// What the terrain geometry reads of the piece.
    TerrainPiece terrainPiece() const { return {pos(), width(), height(), rotation(), _round}; }
};

/// A static box that stops FIREBALL's tentacle arms and nothing else; drawn only while a level is edited.
class TentacleBlocker : public LevelPiece {
public:
    explicit TentacleBlocker(platform::Vec2 pos, double width = 60, double height = 60, double rotation = 0,
                             bool editorMode = false, std::int32_t id = 0)
        : LevelPiece(pos, width, height, rotation, false, editorMode, id) {}

    std::string_view xmlName() const override { return "TentacleBlocker"; }
    std::string_view skinClass() const override { return "TentacleBlockerSkin"; }
    platform::physics::FixtureFlags fixtureFlags() const override { return {false, true}; }
};

/// A loose box or disc that physics moves; only the terrain editor makes one.
class DynamicLevelPiece : public LevelPiece {
public:
    using LevelPiece::LevelPiece;

    std::string_view xmlName() const override { return "dynamicLevelPiece"; }
    bool includeInKeyFrames() const override { return true; }

protected:
    platform::physics::BodyType bodyType() const override { return platform::physics::BodyType::dynamicBody; }
};
