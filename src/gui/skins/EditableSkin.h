#pragma once

#include "core/skins/Editable.h"
#include "gui/skins/MovableSkin.h"

#include <memory>

/// The skin of an object the editors can also resize and turn: while edited it adds a resize handle at its
/// bottom-right corner and a rotate handle at its top-right, beneath the delete handle.
class EditableSkin : public MovableSkin {
public:
    explicit EditableSkin(const std::shared_ptr<Editable>& editable) : MovableSkin(editable), _editable(editable) {}

protected:
    void draw() override;

    std::shared_ptr<Editable> _editable;
};
