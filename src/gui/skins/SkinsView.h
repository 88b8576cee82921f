#pragma once

#include "core/events/GameEvent.h"
#include "core/mvc/Controller.h"
#include "core/mvc/Model.h"
#include "core/mvc/StateContainer.h"
#include "gui/mvc/View.h"
#include "gui/skins/ClassToCanvasMap.h"
#include "gui/skins/Skin.h"

#include <map>
#include <memory>
#include <optional>

/// The view that shows one skin for each skinnable object of a registry: it builds a skin when its model announces
/// a new object, removes it when the object leaves, rebuilds them all on the model's "reset", and every tick moves
/// and then redraws each skin.
///
/// Skins go into layers inside the canvas by their class: a derived view maps skin classes to layers of their own,
/// for the skins or for their sub-canvases, and every other skin goes to the default layer. Layers registered in a
/// derived constructor come below the default layer, in order of registration; those registered later go on top.
class SkinsView : public View {
public:
    SkinsView(std::shared_ptr<Model> model, const std::shared_ptr<Controller>& controller,
              std::shared_ptr<StateContainer> stateContainer)
        : _model(std::move(model)), _controller(controller), _stateContainer(std::move(stateContainer)) {}

    /// The world point at the stage centre.
    platform::Vec2 hackPos2() const;

    /// A new layer for the skins of `skinClass` (or their sub-canvases), taking over the existing ones at once.
    std::shared_ptr<platform::Sprite> addSpecialtyCanvas(const SkinClassTest& skinClass, bool subCanvas = false);
    template <class SkinClass>
    std::shared_ptr<platform::Sprite> addSpecialtyCanvas(bool subCanvas = false) {
        return addSpecialtyCanvas(skinClassOf<SkinClass>(), subCanvas);
    }

    /// Builds the object's skin, replacing the one it had.
    std::shared_ptr<Skin> addSkinnable(const std::shared_ptr<Skinnable>& object);
    void removeSkinnable(const std::shared_ptr<Skinnable>& object);
    std::shared_ptr<Skin> getSkin(const Skinnable& object) const;
    std::size_t skinCount() const { return _skins.size(); }
    const std::shared_ptr<platform::Sprite>& skinCanvas() const { return _skinCanvas; }

    void update() override;
    /// Removes every skin and builds them again from the registry, in its order.
    void reset();

protected:
    void setUp() override;

    void addExistingSkins();
    void addSkinnableHandler(GameEvent& event);
    void removeSkinnableHandler(GameEvent& event);
    void resetHandler(platform::Event&) { reset(); }
    void updateSkins();

    std::shared_ptr<Model> _model;
    /// Weak: the controller holds its view.
    std::weak_ptr<Controller> _controller;
    std::shared_ptr<StateContainer> _stateContainer;
    std::map<const Skinnable*, std::shared_ptr<Skin>> _skins;
    std::shared_ptr<platform::Sprite> _skinCanvas;
    std::optional<ClassToCanvasMap> _specialtyCanvases;

private:
    std::shared_ptr<platform::Sprite> layerOf(const Skin& skin) const;
    std::shared_ptr<platform::Sprite> subCanvasLayerOf(const Skin& skin) const;
    void takeOut(const std::shared_ptr<Skin>& skin);
};
