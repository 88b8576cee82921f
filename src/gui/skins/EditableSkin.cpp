/*
 * Adds its own handles while editing, then leaves the rest to the movable skin.
 */
#include "gui/skins/EditableSkin.h"

#include "gui/skins/HandlePictures.h"

void EditableSkin::draw() {
    if (_editing) {
        const double w = _skinnable->width(), h = _skinnable->height();
        // The object spans -w to w, so with w = 100 the handle covers x from 60 to 100.
        if (_editable->resizable())
            addHandle(HandlePictures::RESIZE, {w - HandlePictures::SIZE, h - HandlePictures::SIZE});
        if (_editable->rotateable())
            addHandle(HandlePictures::ROTATE, {w - HandlePictures::SIZE, -h});
    }
    MovableSkin::draw();
}
