#pragma once

#include "core/Distance.h"
#include "core/HasIdentifier.h"
#include "core/skins/Skinnable.h"
#include "world/arena/replays/KeyFrameData.h"
#include "world/blocks/PhysicsObject.h"

#include <pugixml.hpp>

#include <cstdint>
#include <optional>
#include <string_view>

/// A physics object that takes part in a level: an identifier, a collision group, a skin tag, a reset point, a
/// level-file element, replay key frames, the two shell hooks and a heat model.
///
/// The reset point is taken when the block is built, so every kind places itself (position, rotation, size) in its
/// own construction before this base records it; an arena reset puts the block back there and forgets its body,
/// but does not undo the kind's play state (a destroyed target stays destroyed).
class Block : public PhysicsObject, public virtual Skinnable, public HasIdentifier {
public:
    static constexpr std::int32_t NO_GROUP = -1;
    static constexpr double HEAT_GAIN = 0.025;
    static constexpr double HEAT_LOSS = 0.01;

    /// `width`, `height` and `pos` are the kind's placement, recorded at once as the reset point.
    explicit Block(std::int32_t id = 0, double width = NOT_GIVEN, double height = NOT_GIVEN,
                   std::optional<platform::Vec2> pos = std::nullopt, double rotation = 0);

    /// The element name in level files; a kind that has none cannot be written and throws.
    virtual std::string_view xmlName() const;
    std::string_view skinClass() const override { return "DefaultSkin"; }
    std::int32_t id() const override { return _id; }
    void setId(std::int32_t id) override { _id = id; }
    std::int32_t collisionGroup() const { return _collisionGroup; }
    void setCollisionGroup(std::int32_t group) { _collisionGroup = group; }

    double width() const override { return PhysicsObject::width(); }
    double height() const override { return PhysicsObject::height(); }
    platform::Vec2 pos() const override { return PhysicsObject::pos(); }
    double rotation() const override { return PhysicsObject::rotation(); }
    platform::EventDispatcher& dispatcher() override { return *this; }

    bool isOnFire() const { return _onFire; }
    /// Announces "beginOnFire" or "endOnFire".
    virtual void setOnFire(bool onFire);
    double heat() const { return _heat; }
    /// The heat at which the block burns up.
    virtual double maxHeat() const { return mass(); }
    /// Kinds whose state a replay key frame must restore.
    virtual bool includeInKeyFrames() const { return false; }

    void playAnimation(int animationId);
    void endAnimation(int animationId);
    virtual bool isChildOf(const Block&) const { return false; }
    Distance distanceFrom(platform::Vec2 position);

    /// Appends the block's element to `parent`: x, y, width, height, rotation in degrees, then the kind's own.
    virtual pugi::xml_node toXml(pugi::xml_node parent) const;

    /// Category 1 and, with a collision group g, group index -g, unless a filter is given.
    void create(std::optional<platform::physics::Filter> filter = std::nullopt,
                std::optional<platform::physics::Shape> shape = std::nullopt) override;
    void update() override;
    virtual void shellLaunched() {}
    virtual void shellExploded() {}
    void reset() override;

    std::optional<KeyFrameData> getKeyFrameData() const;
    virtual void updateFromKeyFrame(const KeyFrameData& data);

protected:
    /// Also run at construction; kinds do not call it again.
    void setResetPoint();
    void writeCommonAttributes(pugi::xml_node element) const;

    std::int32_t _id;
    std::int32_t _collisionGroup = NO_GROUP;

private:
    bool _onFire = false;
    double _heat = 0;
    platform::Vec2 _resetPos{};
    double _resetRotation = 0;
    double _resetWidth = 0;
    double _resetHeight = 0;
};
