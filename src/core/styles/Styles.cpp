/*
 * Defines the style constants and connects both style classes to their registries. Constructors
 * enter a style under its id less the first id of its kind, destructors take it out, and lookups
 * use the same offset. Each kind therefore has to use one first id throughout.
 */
#include "core/styles/LevelStyle.h"
#include "core/styles/MarrowickStyle.h"
#include "core/utils/LogUtils.h"

// Both registries live in this one file so that the constants are registered in the order of their tables.
const LevelStyle LevelStyle::STYLE_WORLD_1{1, 1};
const LevelStyle LevelStyle::STYLE_WORLD_2{2, 2};
const LevelStyle LevelStyle::STYLE_WORLD_3{3, 3};
// Style id and world number part here: id 4 sits at index 3 but belongs to world 3.
const LevelStyle LevelStyle::STYLE_WORLD_3b{4, 3};

const MarrowickStyle MarrowickStyle::STYLE_DEFAULT{0, -1};
const MarrowickStyle MarrowickStyle::STYLE_CAT{1, 1};
const MarrowickStyle MarrowickStyle::STYLE_ORANGE{2, 2};
const MarrowickStyle MarrowickStyle::STYLE_SPIKY{3, 3};
const MarrowickStyle MarrowickStyle::STYLE_EVIL{4, 4};

// These are references to the live registries, not copies, so a style constructed later appears in
// them too.
const std::vector<const LevelStyle*>& LevelStyle::STYLES = StyleRegistry<LevelStyle>::all();
const std::vector<const MarrowickStyle*>& MarrowickStyle::STYLES = StyleRegistry<MarrowickStyle>::all();

namespace {
// Being `constexpr`, these offsets already have their values when the constants above are
// constructed at program start.
constexpr int32_t FIRST_LEVEL_STYLE = 1;
constexpr int32_t FIRST_CREATURE_STYLE = 0;
} // namespace

LevelStyle::LevelStyle(int32_t styleId, int32_t worldId) : Style(styleId), worldId(worldId) {
    enter(this, styleId, FIRST_LEVEL_STYLE);
}

LevelStyle::~LevelStyle() {
    leave(this, styleId, FIRST_LEVEL_STYLE);
}

const LevelStyle& LevelStyle::fromStyleId(int32_t styleId) {
    // Id 4 gives index 3 and finds a style; id 0 lies below the first id and falls through to the
    // error and world 1.
    if (const LevelStyle* style = find(styleId, FIRST_LEVEL_STYLE))
        return *style;
    LogUtils::logError("Couldn't find LevelStyle from styleId: " + logText::of(styleId));
    return STYLE_WORLD_1;
}

MarrowickStyle::MarrowickStyle(int32_t styleId, int32_t headerNumber) : Style(styleId), headerNumber(headerNumber) {
    enter(this, styleId, FIRST_CREATURE_STYLE);
}

MarrowickStyle::~MarrowickStyle() {
    leave(this, styleId, FIRST_CREATURE_STYLE);
}

const MarrowickStyle& MarrowickStyle::fromStyleId(int32_t styleId) {
    if (const MarrowickStyle* style = find(styleId, FIRST_CREATURE_STYLE))
        return *style;
    LogUtils::logError("Couldn't find MarrowickStyle from styleId: " + logText::of(styleId));
    return STYLE_DEFAULT;
}

std::string MarrowickStyle::descriptionKey() const {
    return "marrowickStyleDesc" + logText::of(styleId);
}

std::string MarrowickStyle::toString() const {
    return "[MarrowickStyle styleId=" + logText::of(styleId) + " headerNumber=" + logText::of(headerNumber) + "]";
}
