#pragma once

#include "platform/base/Geometry.h"
#include "world/levels/LevelObjects.h"

#include <optional>
#include <vector>

/// The deck bar of the terrain editor: add buttons along the top, the deck below as pictures in play order. A
/// press on an add button appends that card; a short click on a picture removes it; dragging the picture of a
/// directional rocket turns it to face the pointer.
///
/// It edits the level's own list in place, and that list holds only the cards between the launch and the final
/// explosion, which the reader puts back round them: building the bar drops any launch or explosion it finds.
class AbilityDeckEditor {
public:
    /// The add buttons, in order: 40 by 40 at x = 50 × i.
    static const std::vector<int>& addButtonTypes();
    static constexpr double BUTTON_SPACING = 50;
    static constexpr double DECK_Y = 40;
    /// A release this close to its press, in pixels, is a click.
    static constexpr double CLICK_DISTANCE = 10;

    explicit AbilityDeckEditor(std::vector<LevelObjects::Ability>& deck);

    const std::vector<LevelObjects::Ability>& abilities() const { return _deck; }
    void addAbility(int type);
    void removeAbility(std::size_t index);

    /// The centre of deck picture `index` in the bar's coordinates, for pictures of `size`.
    static platform::Vec2 pictureCentre(std::size_t index, platform::Vec2 size);
    /// Whether a card of this type turns to face the pointer.
    static bool editableRotation(int type);

    void pressPicture(std::size_t index, platform::Vec2 pointer);
    /// Turns a directional rocket being pressed to face `pointer` (in the bar's coordinates).
    void movePointer(platform::Vec2 pointer, platform::Vec2 pictureSize);
    void release(platform::Vec2 pointer);

private:
    std::vector<LevelObjects::Ability>& _deck;
    struct Press {
        std::size_t index;
        platform::Vec2 start;
    };
    std::optional<Press> _press;
};

/// The island skin list of the level: one entry per terrain island, the index of its texture in the world's list.
namespace IslandSkins {

inline constexpr std::size_t MIN_ISLANDS = 30;

/// Pads the list with 0 up to `MIN_ISLANDS` entries; a longer list keeps its length.
void pad(std::vector<int>& skins);
/// Copies the first island's choice to every other island.
void fillDown(std::vector<int>& skins);

} // namespace IslandSkins
