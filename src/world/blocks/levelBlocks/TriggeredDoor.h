#pragma once

#include "world/blocks/levelBlocks/LevelPiece.h"

/// A static door with a square trigger at its target point. A shell that touches the trigger lights a fuse; 30 ticks
/// later the door turns into a sensor and lets everything through, and it shuts again when that shell explodes, so
/// a door stays open only for the flight that burned it.
///
/// The skin hears "burnUp" when the fuse is lit and "reset" when the door shuts, and draws the fuse from
/// `fuseCount`. The door owns its fixture like any block, so that whatever looks at a contact can tell the door
/// from terrain; a closed door is solid to the shell all the same.
class TriggeredDoor : public LevelPiece {
public:
    static constexpr int FUSE_LENGTH = 30;
    static constexpr double TRIGGER_HALF_SIZE = 50;

    explicit TriggeredDoor(platform::Vec2 pos, double width = 60, double height = 60, double rotation = 0,
                           bool round = false, bool editorMode = false, std::int32_t id = 0,
                           std::optional<platform::Vec2> editableTargetPos = std::nullopt);

    std::string_view xmlName() const override { return "TriggeredDoor"; }
    std::string_view skinClass() const override { return "TriggeredDoorSkin"; }
    bool editableTarget() const override { return true; }
    bool includeInKeyFrames() const override { return true; }
    ObjectKind kind() const override { return ObjectKind::door; }

    /// Ticks left of the burning fuse; -1 when none burns.
    int fuseCount() const { return _fuseCount; }
    bool isOpen() const { return _isOpen; }
    const std::shared_ptr<platform::physics::Body>& triggerBody() const { return _triggerBody; }

    /// The door's body, then the trigger: a static sensor square at the target point that reports to the door.
    void create(std::optional<platform::physics::Filter> filter = std::nullopt,
                std::optional<platform::physics::Shape> shape = std::nullopt) override;
    void beginContact(const std::shared_ptr<ContactWrapper>& contact, const std::shared_ptr<PhysicsObject>& otherBody,
                      const std::shared_ptr<platform::physics::Fixture>& otherFixture) override;
    void update() override;
    void shellExploded() override;
    void reset() override;
    void kill() override;

private:
    bool isTriggerContact(const ContactWrapper& contact) const;
    void setPassable(bool passable);
    void sendEvent(const char* type);

    std::shared_ptr<platform::physics::Body> _triggerBody;
    std::shared_ptr<platform::physics::Fixture> _triggerFixture;
    int _fuseCount = -1;
    bool _isOpen = false;
};
