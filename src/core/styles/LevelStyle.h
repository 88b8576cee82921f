#pragma once

#include "core/styles/Style.h"

/// The art of a world. Everywhere but here the style id itself serves as the world number 1 to 4; the
/// second storm style shares world 3.
class LevelStyle : public Style, private StyleRegistry<LevelStyle> {
public:
    LevelStyle(int32_t styleId, int32_t worldId);
    ~LevelStyle();

    static const LevelStyle STYLE_WORLD_1;
    static const LevelStyle STYLE_WORLD_2;
    static const LevelStyle STYLE_WORLD_3;
    static const LevelStyle STYLE_WORLD_3b;

    /// The registered styles, indexed by style id minus 1.
    static const std::vector<const LevelStyle*>& STYLES;

    /// The registered style of that id; any other id logs an error and gives world 1.
    static const LevelStyle& fromStyleId(int32_t styleId);

    const int32_t worldId;
};
