#pragma once

#include "gui/skins/EditableSkin.h"

#include <memory>

class LevelBlock;
class LevelPiece;
class TentacleBlocker;

/// The skins of placed blocks that are not decals. In play the terrain graphics draw the static pieces, so their
/// skins show nothing but the editor look (outline and handles while selected); moving barriers have no drawing of
/// their own, and tentacle blockers appear only while a level is edited.
class LevelBlockSkin : public EditableSkin {
public:
    explicit LevelBlockSkin(std::shared_ptr<LevelBlock> block);

protected:
    std::shared_ptr<LevelBlock> _levelBlock;
};

class LevelPieceSkin : public LevelBlockSkin {
public:
    explicit LevelPieceSkin(const std::shared_ptr<LevelPiece>& piece);

protected:
    std::shared_ptr<LevelPiece> _levelPiece;
};

class StaticLevelPieceSkin : public LevelPieceSkin {
public:
    using LevelPieceSkin::LevelPieceSkin;
};

class MovingBarrierSkin : public LevelPieceSkin {
public:
    using LevelPieceSkin::LevelPieceSkin;
};

/// Invisible in play; while a level is edited (its test runs included) a stretched blocker picture.
class TentacleBlockerSkin : public LevelPieceSkin {
public:
    using LevelPieceSkin::LevelPieceSkin;

protected:
    void draw() override;
};
