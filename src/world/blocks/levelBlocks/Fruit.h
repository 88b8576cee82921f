#pragma once

#include "core/FruitEnum.h"
#include "core/HasIdentifier.h"
#include "core/skins/SkinnableImpl.h"
#include "core/styles/LevelStyle.h"
#include "world/blocks/levelBlocks/LevelBlock.h"

/// Collectable fruit, placed in the terrain editor: the cherry, a marker without a body, and the fruit blocks, of
/// which the apple is the one kind. Collecting one in a round announces "playAnimation" with animation 0; a fruit
/// block then leaves the world.
class Fruit : public virtual Movable {
public:
    virtual std::int32_t id() const = 0;
    virtual const FruitEnum& fruitEnum() const = 0;
    virtual bool collectedBeforeThisRound() const = 0;
    virtual void setCollectedBeforeThisRound(bool collected) = 0;
    virtual bool collectedThisRound() const = 0;
    virtual void setCollectedThisRound(bool collected) = 0;
    virtual const LevelStyle* levelStyle() const = 0;
};

class Cherry : public SkinnableImpl, public Fruit, public HasIdentifier {
public:
    static constexpr int COLLECTED_ANIMATION_ID = 0;

    explicit Cherry(platform::Vec2 pos, bool editorMode = false, std::int32_t id = 0,
                    const LevelStyle* levelStyle = nullptr);

    std::string_view skinClass() const override { return "CherrySkin"; }
    std::int32_t id() const override { return _id; }
    void setId(std::int32_t id) override { _id = id; }
    const FruitEnum& fruitEnum() const override { return FruitEnum::CHERRY; }
    bool collectedBeforeThisRound() const override { return _collectedBeforeThisRound; }
    void setCollectedBeforeThisRound(bool collected) override { _collectedBeforeThisRound = collected; }
    bool collectedThisRound() const override { return _collectedThisRound; }
    void setCollectedThisRound(bool collected) override;
    const LevelStyle* levelStyle() const override { return _levelStyle; }

    bool editorMode() const override { return _editorMode; }
    void setEditorMode(bool editorMode) override { _editorMode = editorMode; }
    bool editing() const override { return _editing; }
    void setEditing(bool editing) override { _editing = editing; }
    void setPos(platform::Vec2 position) override { *_pos = position; }
    bool deletable() const override { return true; }
    bool editableTarget() const override { return false; }
    /// A cherry has no target point; this is its own position.
    std::optional<platform::Vec2> editableTargetPos() const override { return *_pos; }

    void reset() { _collectedThisRound = false; }
    /// `cherry` with the children `id` and `pos` (holding `x` and `y`).
    pugi::xml_node toXml(pugi::xml_node parent) const;

private:
    platform::Vec2 _originalPos;
    std::int32_t _id;
    bool _editorMode;
    bool _editing = false;
    bool _collectedBeforeThisRound = false;
    bool _collectedThisRound = false;
    const LevelStyle* _levelStyle;
};

/// A fruit with a body. Unlike other level blocks it can burn, and burns up when its heat reaches its maximum.
class FruitBlock : public LevelBlock, public Fruit {
public:
    static constexpr int COLLECTED_ANIMATION_ID = 0;

    explicit FruitBlock(platform::Vec2 pos, bool editorMode = false, std::int32_t id = 0,
                        const LevelStyle* levelStyle = nullptr);

    std::int32_t id() const override { return LevelBlock::id(); }
    /// Throws: only the kinds know theirs.
    const FruitEnum& fruitEnum() const override;
    bool collectedBeforeThisRound() const override { return _collectedBeforeThisRound; }
    void setCollectedBeforeThisRound(bool collected) override { _collectedBeforeThisRound = collected; }
    bool collectedThisRound() const override { return _collectedThisRound; }
    void setCollectedThisRound(bool collected) override;
    const LevelStyle* levelStyle() const override { return _levelStyle; }
    bool rotateable() const override { return false; }
    bool includeInKeyFrames() const override { return true; }
    /// Fruit burns, unlike the other level blocks, so it takes a block's own fire.
    void setOnFire(bool onFire) override { Block::setOnFire(onFire); } // NOLINT(bugprone-parent-virtual-call)

    void reset() override;

private:
    bool _collectedBeforeThisRound = false;
    bool _collectedThisRound = false;
    const LevelStyle* _levelStyle;
};

/// A rolling apple, 50 pixels in half-extent whatever size it is given; its body is a disc of half that.
class Apple : public FruitBlock {
public:
    static constexpr double SIZE = 50;

    using FruitBlock::FruitBlock;

    std::string_view xmlName() const override { return "apple"; }
    std::string_view skinClass() const override { return "AppleSkin"; }
    double width() const override { return SIZE; }
    double height() const override { return SIZE; }
    const FruitEnum& fruitEnum() const override { return FruitEnum::APPLE; }
    double friction() const override { return 0.5; }
    double maxHeat() const override { return 1; }

    void create(std::optional<platform::physics::Filter> filter = std::nullopt,
                std::optional<platform::physics::Shape> shape = std::nullopt) override;
    /// The block's element, then a child `pos` holding `x` and `y` again.
    pugi::xml_node toXml(pugi::xml_node parent) const override;
};

/// Where a level's introductory fly-over starts; placed in the terrain editor.
class OverviewAnchor : public SkinnableImpl, public virtual Movable {
public:
    explicit OverviewAnchor(platform::Vec2 pos) : SkinnableImpl(std::make_shared<platform::Vec2>(pos), 50, 50) {}

    std::string_view skinClass() const override { return "OverviewAnchorSkin"; }
    bool editorMode() const override { return _editorMode; }
    void setEditorMode(bool editorMode) override { _editorMode = editorMode; }
    bool editing() const override { return _editing; }
    void setEditing(bool editing) override { _editing = editing; }
    void setPos(platform::Vec2 position) override { *_pos = position; }
    bool deletable() const override { return false; }
    bool editableTarget() const override { return false; }
    std::optional<platform::Vec2> editableTargetPos() const override { return *_pos; }

private:
    bool _editorMode = false;
    bool _editing = false;
};
