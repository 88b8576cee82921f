#pragma once

#include "world/blocks/levelBlocks/LevelBlock.h"

/// The launcher that each level places. A static sensor box with mask 0, so it touches nothing and no contact ever
/// names it; the shell leaves from a copy of its position with its rotation minus a quarter turn. In the cut scenes
/// and the end-of-level flight the arena turns it dynamic and flies it.
class Cannon : public LevelBlock {
public:
    static constexpr int FLAP_ANIMATION = 1;
    static constexpr int LAUNCH_ANIMATION = 2;

    explicit Cannon(platform::Vec2 pos, double rotation = 0, bool editorMode = false, std::int32_t id = 0)
        : LevelBlock(pos, rotation, editorMode, id, 60, 60) {}

    std::string_view xmlName() const override { return "Cannon"; }
    std::string_view skinClass() const override;
    double width() const override { return 60; }
    double height() const override { return 60; }
    bool isStatic() const override { return true; }
    bool isSensor() const override { return true; }
    bool deletable() const override { return false; }
    bool resizable() const override { return false; }
    ObjectKind kind() const override { return ObjectKind::cannon; }

    /// Ignores the filter it is given: the cannon touches nothing.
    void create(std::optional<platform::physics::Filter> filter = std::nullopt,
                std::optional<platform::physics::Shape> shape = std::nullopt) override;
    void flap() { playAnimation(FLAP_ANIMATION); }
    void shellLaunched() override { playAnimation(LAUNCH_ANIMATION); }

    bool isMoving = false;
};
