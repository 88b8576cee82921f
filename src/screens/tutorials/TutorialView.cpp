#include "screens/tutorials/TutorialView.h"

#include "graphics/TextureManager.h"
#include "gui/tweens/EasingUtils.h"
#include "gui/utils/DisplayUtils.h"
#include "platform/scene/Image.h"
#include "screens/ScreenClips.h"
#include "world/arena/tutorials/TutorialModel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int CARD_WIDTH = 2048;
/// The middle of a card's panel, as a share of the card's width: the panel is drawn to the right of the card, so
/// that the card could also sit beside the deck.
constexpr double PANEL_MIDDLE = 630.0 / 960.0;

} // namespace

TutorialView::TutorialView(std::shared_ptr<ArenaModel> arenaModel,
                           const std::shared_ptr<ArenaController>& arenaController,
                           std::optional<std::vector<OverlayContainer>> overlays)
    : ArenaView(std::move(arenaModel), arenaController), _givenOverlays(std::move(overlays)) {}

std::shared_ptr<ArenaModel> TutorialView::arenaCore() const {
    return _arenaModel;
}

std::shared_ptr<TutorialModel> TutorialView::tutorialModel() const {
    return std::dynamic_pointer_cast<TutorialModel>(arenaCore());
}

void TutorialView::setUp() {
    ArenaView::setUp();
    const auto model = tutorialModel();
    if (_givenOverlays) {
        _overlays = *_givenOverlays;
    } else if (model) {
        for (const auto& name : model->getOverlays())
            _overlays.push_back({name});
    }
    if (!_overlayCanvas) {
        _overlayCanvas = platform::create<platform::Sprite>();
        addChild(_overlayCanvas);
    }
    if (!model)
        return;
    const auto me = self<TutorialView>();
    model->listen<&TutorialView::onIncrement>(TutorialEvent::INCREMENT_OVERLAY, me);
    model->listen<&TutorialView::onGoto>(TutorialEvent::GOTO_TUTORIAL_INDEX, me);
    model->listen<&TutorialView::onRemove>(TutorialEvent::REMOVE_CURRENT, me);
    model->listen<&TutorialView::onStartPulsing>(TutorialEvent::START_PULSING, me);
    model->listen<&TutorialView::onStopPulsing>(TutorialEvent::STOP_PULSING, me);
}

void TutorialView::unload() {
    if (const auto model = tutorialModel()) {
        const auto me = self<TutorialView>();
        model->unlisten<&TutorialView::onIncrement>(TutorialEvent::INCREMENT_OVERLAY, me);
        model->unlisten<&TutorialView::onGoto>(TutorialEvent::GOTO_TUTORIAL_INDEX, me);
        model->unlisten<&TutorialView::onRemove>(TutorialEvent::REMOVE_CURRENT, me);
        model->unlisten<&TutorialView::onStartPulsing>(TutorialEvent::START_PULSING, me);
        model->unlisten<&TutorialView::onStopPulsing>(TutorialEvent::STOP_PULSING, me);
    }
    ArenaView::unload();
}

void TutorialView::onGoto(platform::Event& event) {
    if (const auto* tutorial = dynamic_cast<TutorialEvent*>(&event))
        gotoTutorialIndex(tutorial->tutorialIndex);
}

void TutorialView::incrementOverlay() {
    gotoTutorialIndex(_overlayIndex + 1);
}

void TutorialView::gotoTutorialIndex(int index) {
    removeCurrentOverlay();
    _overlayIndex = index;
    if (index >= 0 && index < int(_overlays.size()))
        showOverlay(_overlays[std::size_t(index)].overlay);
}

void TutorialView::addOverlay(OverlayContainer container) {
    _overlays.push_back(std::move(container));
    if (_overlays.size() == 1) {
        _overlayIndex = -1;
        incrementOverlay();
    }
}

void TutorialView::showOverlay(const std::string& symbol) {
    removeCurrentOverlay();
    const auto picture = ScreenClips::create(symbol);
    if (!picture)
        return;
    const std::string name = std::string("tutOverlay:") + (_overlayCardinality ? "true" : "false");
    auto image = TextureManager::i().imageFromSprite(name, *picture, true, nullptr, CARD_WIDTH, true, true);
    _overlayCardinality = !_overlayCardinality;
    if (!image)
        return;
    const auto stage = Utils::getScreenSize();
    const double ratio = image->width() / std::max(1.0, image->height());
    image->pivotX = image->pivotY = 0;
    image->setWidth(stage.x);
    image->setHeight(stage.x / ratio);
    // At the top of the screen, with its panel centred: above the creature, which the camera keeps at the centre,
    // clear of the deck and the ground below, and of the corner button, which stands beside the panel. Once the
    // level is won the results come down from above, and the card sits at the bottom, beside the deck.
    if (endLevelAnimation()) {
        image->x = 0;
        image->y = stage.y - image->height();
    } else {
        image->x = stage.x * (0.5 - PANEL_MIDDLE);
        image->y = 0;
    }
    _overlayCanvas->addChild(image);
    EasingUtils::fadeIn(image, 1000);
    _currentOverlay = image;
}

void TutorialView::removeCurrentOverlay() {
    if (!_currentOverlay)
        return;
    EasingUtils::fadeOut(_currentOverlay, 250, true);
    _currentOverlay = nullptr;
}

void TutorialView::stopPulsing() {
    if (_currentOverlay)
        _currentOverlay->setScale(1);
    _pulseOverlay = false;
}

void TutorialView::update() {
    ArenaView::update();
    if (!_pulseOverlay || !_currentOverlay)
        return;
    if (++_pulseCount > PULSE_LENGTH)
        _pulseCount = 0;
    _currentOverlay->setScale(1 + 0.1 * std::sin(double(_pulseCount) / PULSE_LENGTH * std::numbers::pi));
}
