/*
 * Keeps the camera's position and zoom beside a stack of layers, passes each camera change on to
 * them, and rebuilds the stack when a new background arrives. A layer is both in _elements and a
 * child of this sprite, and addElement and clearLayers change the two together. The stored camera
 * lets new layers start from the current view.
 */
#include "graphics/background/ParalaxBackground.h"

#include "core/utils/Utils.h"
#include "platform/base/Singletons.h"
#include "platform/scene/Stage.h"
#include "platform/scene/TextureAtlas.h"

namespace {

ParalaxBackground* instance = nullptr;
// Weak, so that this pointer does not keep the backdrop alive; shared() hands the strong reference
// to the singletons.
std::weak_ptr<ParalaxBackground> shareable;

// Even the flat picture follows a sideways pan, by three tenths of it.
constexpr double NO_PARALAX_AMOUNT = 0.3;
constexpr double NO_PARALAX_HEIGHT = 1024;
constexpr double NO_PARALAX_Y_OFFSET = 150;
constexpr double WIDE_ASPECT = 0.5625;

} // namespace

ParalaxBackground& ParalaxBackground::i() {
    return *shared();
}

std::shared_ptr<ParalaxBackground> ParalaxBackground::shared() {
    if (instance == nullptr) {
        auto made = platform::create<ParalaxBackground>(Token{});
        instance = made.get();
        shareable = made;
        // Clearing instance lets the next call to shared() make a new backdrop.
        platform::Singletons::adopt(made, [] { instance = nullptr; });
    }
    return shareable.lock();
}

void ParalaxBackground::setUp() {
    Sprite::setUp();
    touchable = false;
    fitToStage(platform::Stage::DESIGN_WIDTH, platform::Stage::DESIGN_HEIGHT);
}

double ParalaxBackground::verticalOffset(double stageWidth, double stageHeight) {
    // The cast drops the fraction, so 1366 x 768 gives 768 - 768 = 0 and not -0.375. A stage wider
    // than 16:9 gives a negative shift.
    return stageHeight - double(int(stageWidth * WIDE_ASPECT));
}

void ParalaxBackground::clearLayers() {
    for (const auto& layer : _elements)
        layer->removeFromParent();
    _elements.clear();
}

void ParalaxBackground::init(const std::vector<std::shared_ptr<ParalaxBackgroundLayer>>& layers,
                             const std::shared_ptr<platform::TextureAtlas>& atlas) {
    // This empties _elements, so the caller must not pass this object's own list.
    clearLayers();
    for (const auto& layer : layers) {
        // The atlas is asked without the extension: "hills.far.png" becomes "hills.far". A name
        // without a dot is kept whole, since substr then takes everything.
        const auto dot = layer->textureName.rfind('.');
        const auto key = layer->textureName.substr(0, dot);
        auto texture = atlas ? atlas->texture(key) : nullptr;
        if (!texture) {
            Utils::logError("Background layer not found: " + key);
            continue;
        }
        layer->setTexture(std::move(texture));
        addElement(layer);
    }
}

void ParalaxBackground::init(const std::vector<ParalaxLayerSpec>& specs,
                             const std::shared_ptr<platform::TextureAtlas>& atlas) {
    std::vector<std::shared_ptr<ParalaxBackgroundLayer>> layers;
    layers.reserve(specs.size());
    for (const auto& spec : specs)
        layers.push_back(platform::create<ParalaxBackgroundLayer>(spec.textureName, spec.paralaxAmount, spec.height,
                                                                  spec.heightOffset, spec.recentreOffset));
    init(layers, atlas);
}

void ParalaxBackground::initNoParalax(const std::shared_ptr<platform::Texture>& texture) {
    clearLayers();
    if (!texture)
        return;
    auto layer = platform::create<ParalaxBackgroundLayer>("noParalax", NO_PARALAX_AMOUNT, NO_PARALAX_HEIGHT,
                                                          NO_PARALAX_Y_OFFSET, 0);
    layer->setTexture(texture);
    layer->extendEdges();
    addElement(layer);
}

void ParalaxBackground::addElement(const std::shared_ptr<ParalaxBackgroundLayer>& layer) {
    // Zooming also shifts the scroll, and moveScreenTo then replaces it using the new zoom. The
    // other way round, that shift would remain.
    layer->zoomScreen(_baseZoom);
    layer->moveScreenTo(_basePosition);
    _elements.push_back(layer);
    addChild(layer);
}

void ParalaxBackground::move(platform::Vec2 delta) {
    _basePosition += delta;
    for (const auto& layer : _elements)
        layer->moveScreen(delta);
}

void ParalaxBackground::moveTo(platform::Vec2 position) {
    _basePosition = position;
    for (const auto& layer : _elements)
        layer->moveScreenTo(position);
}

void ParalaxBackground::zoom(double factor) {
    _baseZoom *= factor;
    for (const auto& layer : _elements)
        layer->zoomScreen(factor);
}

void ParalaxBackground::reset() {
    // The stored camera goes back too, or layers added later would start from the old view.
    _basePosition = {};
    _baseZoom = 1;
    for (const auto& layer : _elements)
        layer->reset();
}
