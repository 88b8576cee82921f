#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/DisplayObjectContainer.h"
#include "world/arena/ArenaDeck.h"
#include "world/arena/abilities/AbilityDeckCursor.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
class Image;
}

/// The deck in the bottom-left corner of the play screen: a large button slot holding the card the next press
/// plays, and a track of smaller slots to its right holding the cards after it. It also keeps the deck's cursor:
/// the arena model hands every recorded press and release to `doAction`, which moves the cursor on and answers
/// the card a press plays. Around that it animates presses, slides the slots along the track, fills two star icons
/// and pulses a highlight with an arrow when a tutorial asks for the button. In cannon mode it carries a long deck
/// of cannon flaps for the end-of-level flight and the cut scenes.
///
/// Coordinates are the display's own, before the arena view scales it. The display animates on the display tree's
/// frames, which reach it only while it is on the stage; `doAction` and `reset` work either way. The deck's
/// position is the cursor's, which tells the display each move.
class AbilityDeckInterface : public platform::Sprite, public ArenaDeck {
public:
    static constexpr double LEFT_INNER_EDGE_OF_BUTTON_FRAME = 40;
    static constexpr double RIGHT_OUTER_EDGE_OF_BUTTON_FRAME = 225;
    static constexpr double SLOT_WIDTH = 180;
    static constexpr double BOTTOM = 249;
    static constexpr double ARROW_HEIGHT = -50;
    static constexpr int STAR_DELAY = 15;

    struct SlotInfo {
        /// From the left-bottom corner of a square slot of side 180 x scale; keeps its centre.
        SlotInfo(platform::Vec2 corner, double scale)
            : pos{corner.x + SLOT_WIDTH * scale / 2, corner.y - SLOT_WIDTH * scale / 2}, scale(scale) {}
        platform::Vec2 pos;
        double scale;
    };

    /// `isOutro` tells whether the final between-worlds scene is playing.
    AbilityDeckInterface(AbilityDeck deck, std::function<bool()> isOutro = {});

    void setupDeck(AbilityDeck deck);
    void cannonControlMode();
    /// A recorded press (true) or release (false); the card a press plays, else none.
    std::shared_ptr<Ability> doAction(bool state) override;
    void reset() override;
    /// The card at the cursor, or none past the end.
    std::shared_ptr<Ability> currentAbility() const { return _cursor.currentAbility(); }
    int currentIndex() const { return _cursor.deck().currentAbility; }
    void setHighlightAbility(bool on);
    bool highlightAbility() const { return _hilightCounter != -1; }
    void animateButtonPress();
    void starCollected();
    bool isEmpty() const { return _cursor.isEmpty(); }
    bool cannonMode() const { return _cursor.cannonMode(); }
    bool fiveSlotTrack() const { return _fiveSlotTrack; }
    const AbilityDeck& deck() const { return _cursor.deck(); }
    const std::vector<std::shared_ptr<platform::Sprite>>& deckSlots() const { return _deckSlots; }
    const std::vector<SlotInfo>& slotInfos() const { return _slotInfos; }
    const std::vector<std::shared_ptr<platform::Image>>& starIcons() const { return _starIcons; }
    const std::shared_ptr<platform::Sprite>& buttonFrame() const { return _buttonFrame; }
    int animateToAbility() const { return _cursor.animateToAbility(); }
    /// Where a collected star's sparkle starts, in stage pixels; set when a star icon fills.
    std::function<void(platform::Vec2)> onStarIconFilled;

    /// One frame of the display's own animation.
    void advanceFrame();
    void dispose() override;

protected:
    void setUp() override;

private:
    void layOutSlots();
    void moveToNextAbility(int index);
    void doStarCollected();
    void onEnterFrame(platform::Event&) { advanceFrame(); }
    void shrink(const std::shared_ptr<platform::Sprite>& slot);

    std::vector<SlotInfo> _slotInfos;
    AbilityDeckCursor _cursor;
    std::vector<std::shared_ptr<platform::Sprite>> _deckSlots;
    std::shared_ptr<platform::Sprite> _buttonFrame;
    std::optional<double> _buttonAnimationCounter;
    std::shared_ptr<platform::Image> _hilightImage;
    double _hilightCounter = -1;
    bool _fiveSlotTrack = false;
    std::shared_ptr<platform::Image> _arrow;
    int _starCollectedTimeout = -1;
    std::vector<std::shared_ptr<platform::Image>> _starIcons;
};
