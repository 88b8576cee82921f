/*
 * Tests and layers sit in two parallel lists that are pushed together, so one index means the same
 * mapping in both.
 */
#include "gui/skins/ClassToCanvasMap.h"

void ClassToCanvasMap::addMapping(SkinClassTest skinClass, std::shared_ptr<platform::Sprite> canvas,
                                  bool useSubCanvas) {
    _classes.push_back(std::move(skinClass));
    _canvases.push_back({std::move(canvas), useSubCanvas});
}

std::shared_ptr<platform::Sprite> ClassToCanvasMap::getMappedCanvas(const Skin& skin, bool subCanvas) const {
    for (std::size_t i = 0; i < _classes.size(); ++i) {
        // Comparing the flag first spares the class test for mappings of the other kind.
        if (_canvases[i].useSubCanvas == subCanvas && _classes[i](skin))
            return _canvases[i].canvas;
    }
    return nullptr;
}
