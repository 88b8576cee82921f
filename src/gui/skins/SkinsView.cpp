/*
 * Keeps a map from each shown object to its skin, and keeps the display layers in step with that
 * map. Adding an object makes its skin, records it and puts it and its sub-canvas in their layers;
 * removing one undoes this through `takeOut`. Model events, the first fill and `reset` go through
 * these same paths. The layer is looked up from the skin each time and is not stored with it.
 */
#include "gui/skins/SkinsView.h"

#include "gui/skins/SkinFactory.h"
#include "gui/utils/DisplayUtils.h"

// The order matters: the base set-up provides the canvas, the recorded layers go in before the
// default one so that they lie below it, and the existing objects come last because their skins
// need those layers.
void SkinsView::setUp() {
    View::setUp();
    if (_specialtyCanvases) {
        for (const auto& layer : _specialtyCanvases->canvases())
            _canvas->addChild(layer.canvas);
    } else {
        _specialtyCanvases.emplace();
    }
    _skinCanvas = platform::create<platform::Sprite>();
    _canvas->addChild(_skinCanvas);
    const auto me = self<SkinsView>();
    _model->listen<&SkinsView::addSkinnableHandler>(GameEvent::NEW_SKINNABLE, me);
    _model->listen<&SkinsView::removeSkinnableHandler>(GameEvent::DESTROY_SKINNABLE, me);
    _model->listen<&SkinsView::resetHandler>(GameEvent::RESET, me);
    addExistingSkins();
}

platform::Vec2 SkinsView::hackPos2() const {
    // Half the screen is added in screen units and the sum is then divided by the zoom: an offset
    // of 100, a screen 800 wide and a scale of 2 give (100 + 400) / 2 = 250.
    return (hackPos() + Utils::getScreenSize() / 2) / _canvas->scaleX;
}

std::shared_ptr<platform::Sprite> SkinsView::addSpecialtyCanvas(const SkinClassTest& skinClass, bool subCanvas) {
    if (!_specialtyCanvases)
        _specialtyCanvases.emplace();
    auto layer = platform::create<platform::Sprite>();
    // Before the set-up there is no canvas yet: the set-up adds the layers recorded so far.
    if (_canvas)
        _canvas->addChild(layer);
    _specialtyCanvases->addMapping(skinClass, layer, subCanvas);
    for (const auto& [object, skin] : _skins) {
        if (!skinClass(*skin))
            continue;
        if (!subCanvas)
            layer->addChild(skin);
        else if (skin->subCanvas())
            layer->addChild(skin->subCanvas());
    }
    return layer;
}

std::shared_ptr<platform::Sprite> SkinsView::layerOf(const Skin& skin) const {
    auto mapped = _specialtyCanvases ? _specialtyCanvases->getMappedCanvas(skin, false) : nullptr;
    return mapped ? mapped : _skinCanvas;
}

// A sub-canvas without a mapping of its own goes to the layer of its skin, which may itself be a
// specialty layer.
std::shared_ptr<platform::Sprite> SkinsView::subCanvasLayerOf(const Skin& skin) const {
    auto mapped = _specialtyCanvases ? _specialtyCanvases->getMappedCanvas(skin, true) : nullptr;
    return mapped ? mapped : layerOf(skin);
}

std::shared_ptr<Skin> SkinsView::addSkinnable(const std::shared_ptr<Skinnable>& object) {
    auto skin = SkinFactory::make(object);
    if (_skins.contains(object.get()))
        removeSkinnable(object);
    _skins[object.get()] = skin;
    layerOf(*skin)->addChild(skin);
    if (const auto& subCanvas = skin->subCanvas())
        subCanvasLayerOf(*skin)->addChild(subCanvas);
    return skin;
}

void SkinsView::removeSkinnable(const std::shared_ptr<Skinnable>& object) {
    const auto found = _skins.find(object.get());
    if (found == _skins.end())
        return;
    // This copy keeps the skin alive once its map entry is gone, as `takeOut` still needs it.
    const auto skin = found->second;
    _skins.erase(found);
    takeOut(skin);
}

void SkinsView::takeOut(const std::shared_ptr<Skin>& skin) {
    layerOf(*skin)->removeChild(skin);
    skin->dispose();
    // The sub-canvas is not a child of the skin but sits in a layer by itself, so it has to be
    // removed and released separately.
    if (const auto subCanvas = skin->subCanvas()) {
        subCanvasLayerOf(*skin)->removeChild(subCanvas);
        subCanvas->dispose();
    }
}

std::shared_ptr<Skin> SkinsView::getSkin(const Skinnable& object) const {
    const auto found = _skins.find(&object);
    return found == _skins.end() ? nullptr : found->second;
}

void SkinsView::addExistingSkins() {
    for (const auto& object : _stateContainer->getObjectsOfClass<Skinnable>())
        addSkinnable(object);
}

void SkinsView::addSkinnableHandler(GameEvent& event) {
    if (event.skinnable)
        addSkinnable(event.skinnable);
}

void SkinsView::removeSkinnableHandler(GameEvent& event) {
    if (event.skinnable)
        removeSkinnable(event.skinnable);
}

void SkinsView::update() {
    View::update();
    updateSkins();
}

void SkinsView::updateSkins() {
    // A skin's redraw may make its object announce others; the loop runs over the skins of this tick.
    std::vector<std::shared_ptr<Skin>> skins;
    skins.reserve(_skins.size());
    for (const auto& [object, skin] : _skins)
        skins.push_back(skin);
    // The pointers copied above keep a skin alive until the loop ends, even if a redraw takes it
    // off the map.
    for (const auto& skin : skins) {
        skin->update();
        skin->redraw();
    }
}

void SkinsView::reset() {
    auto skins = std::move(_skins);
    // A moved-from map is valid but its content is unspecified, so it is cleared before new skins
    // go in.
    _skins.clear();
    for (const auto& [object, skin] : skins)
        takeOut(skin);
    addExistingSkins();
}
