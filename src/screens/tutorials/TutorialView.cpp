#include "screens/tutorials/TutorialView.h"

#include "core/utils/Utils.h"
#include "graphics/TextureManager.h"
#include "gui/tweens/EasingUtils.h"
#include "gui/utils/DisplayUtils.h"
#include "platform/scene/Image.h"
#include "platform/scene/Texture.h"
#include "screens/ScreenClips.h"
#include "world/arena/tutorials/TutorialModel.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>

namespace {

/// The middle of a card's panel, as a share of the card's width: the panel is drawn to the right of the card, so
/// that the card could also sit beside the deck.
constexpr double PANEL_MIDDLE = 630.0 / 960.0;

/// The card's drawing in pixels, `width` points across at the root's scale, so that it meets the screen pixel for
/// pixel; none when the drawing is missing or broken.
std::optional<platform::Bitmap> cardPixels(const std::string& symbol, int width, double* scaleUsed) {
    const auto picture = ScreenClips::create(symbol);
    if (!picture)
        return std::nullopt;
    try {
        return TextureManager::i().spriteToBitmap(*picture, true, std::nullopt, width, {}, true, scaleUsed);
    } catch (const std::exception& error) {
        Utils::logError("Couldn't draw the tutorial card " + symbol, error.what());
        return std::nullopt;
    }
}

/// A card as wide as the screen.
std::shared_ptr<platform::Image> drawCard(const std::string& symbol) {
    const int width = int(std::ceil(Utils::getScreenSize().x));
    platform::TextureOptions options;
    const auto pixels = cardPixels(symbol, width, &options.scale);
    if (!pixels)
        return nullptr;
    const auto restore = [symbol, width] { return cardPixels(symbol, width, nullptr).value_or(platform::Bitmap{}); };
    return platform::create<platform::Image>(platform::Texture::fromBitmap(*pixels, options, restore));
}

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
    auto image = drawCard(symbol);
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
