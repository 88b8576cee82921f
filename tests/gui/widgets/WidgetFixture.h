#pragma once

#include "../UiFixture.h"
#include "LogCapture.h"
#include "platform/clips/SimpleButton.h"
#include "platform/clips/TextField.h"
#include "platform/clips/VectorShape.h"

#include <memory>
#include <string>

namespace gui_test {

/// A drawn button of 100 x 40 at (x, y): each of its up, over and down art holds a box and a label, and its hit
/// art is a box of the same size.
inline std::shared_ptr<platform::clips::SimpleButton> drawnButton(const std::string& name, double x = 0, double y = 0) {
    auto button = platform::create<platform::clips::SimpleButton>();
    button->setName(name);
    button->setPosition({x, y});
    const char* states[] = {"up", "over", "down", "hit"};
    for (const char* state : states) {
        auto art = platform::create<platform::clips::Clip>();
        art->setName(state);
        art->addChild(platform::clips::VectorShape::rectangle({0, 0, 100, 40}, platform::Color::rgb(0x336699)));
        if (std::string(state) != "hit")
            art->addChild(platform::create<platform::clips::TextField>());
        if (std::string(state) == "up")
            button->setUpState(art);
        else if (std::string(state) == "over")
            button->setOverState(art);
        else if (std::string(state) == "down")
            button->setDownState(art);
        else
            button->setHitState(art);
    }
    return button;
}

} // namespace gui_test
