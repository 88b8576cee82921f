#pragma once

#include "core/styles/Style.h"

#include <string>

/// A look of the creature. The settings keep the player's choice and stored items carry it; the online
/// services check a downloaded item's header number against the style it names.
class MarrowickStyle : public Style, private StyleRegistry<MarrowickStyle> {
public:
    MarrowickStyle(int32_t styleId, int32_t headerNumber);
    ~MarrowickStyle();

    static const MarrowickStyle STYLE_DEFAULT;
    static const MarrowickStyle STYLE_CAT;
    static const MarrowickStyle STYLE_ORANGE;
    static const MarrowickStyle STYLE_SPIKY;
    static const MarrowickStyle STYLE_EVIL;

    /// The registered styles, indexed by style id.
    static const std::vector<const MarrowickStyle*>& STYLES;

    /// The registered style of that id; any other id logs an error and gives the default style.
    static const MarrowickStyle& fromStyleId(int32_t styleId);

    /// The dictionary key of the style's description.
    std::string descriptionKey() const;
    std::string toString() const;

    const int32_t headerNumber;
};
