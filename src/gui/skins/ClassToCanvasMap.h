#pragma once

#include "gui/skins/Skin.h"
#include "platform/scene/DisplayObjectContainer.h"

#include <functional>
#include <memory>
#include <vector>

/// A layer of the skins view and whether it takes the skins of its class or their sub-canvases.
struct CanvasSubCanvas {
    std::shared_ptr<platform::Sprite> canvas;
    bool useSubCanvas = false;
};

/// A test for a class of skins, derived classes included.
using SkinClassTest = std::function<bool(const Skin&)>;

template <class SkinClass>
SkinClassTest skinClassOf() {
    return [](const Skin& skin) { return dynamic_cast<const SkinClass*>(&skin) != nullptr; };
}

/// The skins view's layers by skin class, in order of registration. Mappings with the same flag must not overlap:
/// placement and removal take the first that matches.
class ClassToCanvasMap {
public:
    const std::vector<CanvasSubCanvas>& canvases() const { return _canvases; }
    void addMapping(SkinClassTest skinClass, std::shared_ptr<platform::Sprite> canvas, bool useSubCanvas = false);
    /// The layer of the first mapping whose class `skin` is of and whose flag is `subCanvas`; null if none.
    std::shared_ptr<platform::Sprite> getMappedCanvas(const Skin& skin, bool subCanvas = false) const;

private:
    std::vector<SkinClassTest> _classes;
    std::vector<CanvasSubCanvas> _canvases;
};
