#pragma once

#include "screens/play/ArenaView.h"

#include <string>
#include <vector>

namespace platform {
class Image;
}
class ArenaModel;
class TutorialModel;

/// A tutorial card: the name of its drawing, drawn fresh each time it is shown.
struct OverlayContainer {
    std::string overlay;
};

/// The arena view of every level: on top of play it shows the model's tutorial cards across the top of the screen,
/// one at a time, fading them in and out, and can pulse the card shown.
///
/// A card is drawn when it is shown, across the screen at the screen's own pixels, which keeps it to a few
/// milliseconds and a small texture. Each card's picture belongs to its image, so a card fading out keeps it while
/// the next one shows, and it goes with the card; after a lost GPU context it is drawn again from its drawing.
class TutorialView : public ArenaView {
public:
    static constexpr int PULSE_LENGTH = 60;

    TutorialView(std::shared_ptr<ArenaModel> arenaModel, const std::shared_ptr<ArenaController>& arenaController,
                 std::optional<std::vector<OverlayContainer>> overlays = std::nullopt);

    void incrementOverlay();
    void addOverlay(OverlayContainer container);
    void startPulsing() { _pulseOverlay = true; }
    void stopPulsing();
    void removeCurrentOverlay();
    void update() override;
    void unload() override;

    int overlayIndex() const { return _overlayIndex; }
    const std::shared_ptr<platform::Image>& currentOverlay() const { return _currentOverlay; }
    const std::vector<OverlayContainer>& overlays() const { return _overlays; }

protected:
    void setUp() override;
    void gotoTutorialIndex(int index);
    void showOverlay(const std::string& symbol);
    /// The arena's own model behind the screen's link; none for a model of another kind.
    std::shared_ptr<ArenaModel> arenaCore() const;
    std::shared_ptr<TutorialModel> tutorialModel() const;

    std::vector<OverlayContainer> _overlays;
    int _overlayIndex = -1;
    std::shared_ptr<platform::Image> _currentOverlay;
    bool _pulseOverlay = false;
    int _pulseCount = 0;

private:
    void onIncrement(platform::Event&) { incrementOverlay(); }
    void onGoto(platform::Event& event);
    void onRemove(platform::Event&) { removeCurrentOverlay(); }
    void onStartPulsing(platform::Event&) { startPulsing(); }
    void onStopPulsing(platform::Event&) { stopPulsing(); }

    std::optional<std::vector<OverlayContainer>> _givenOverlays;
};
