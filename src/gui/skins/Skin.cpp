/*
 * Keeps a display object in step with the game object it draws. Set-up subscribes to the object's
 * animation requests and makes the first drawing; after that, update copies position and rotation,
 * while redraw rebuilds the picture when the change check asks for it. The size last drawn links
 * redraw to that check. At most one animation is current, and its end event clears it.
 */
#include "gui/skins/Skin.h"

#include "core/utils/LogUtils.h"
#include "gui/skins/Animation.h"
#include "platform/scene/Image.h"

#include <string>

namespace {
/// `colourTree`'s vertex for the whole image.
constexpr int ALL_VERTICES = -1;
} // namespace

void Skin::setUp() {
    Sprite::setUp();
    auto& object = _skinnable->dispatcher();
    const auto me = self<Skin>();
    object.listen<&Skin::playAnimationHandler>(UiEvent::PLAY_ANIMATION, me);
    object.listen<&Skin::endAnimationHandler>(UiEvent::END_ANIMATION, me);
    draw();
    // Recorded right after drawing, so that the first redraw finds no change in size.
    rememberDims();
    update();
}

bool Skin::isAnimationPlaying() const {
    return _currentAnimation && _currentAnimation->isAnimationPlaying();
}

void Skin::playAnimation(int id) {
    // Ending the old animation sends its end event, which clears the current one through the
    // handler below. This happens before the search, so an unknown id still stops what was
    // playing.
    if (_currentAnimation)
        _currentAnimation->endAnimation(true);
    for (const auto& animation : _animations) {
        if (animation->id() != id)
            continue;
        animation->play();
        // Subscribed on each play, because an animation drops its listeners when it ends, and
        // after play, which may itself end an earlier run.
        animation->listen<&Skin::animationHasEnded>(UiEvent::ANIMATION_HAS_ENDED, self<Skin>());
        _currentAnimation = animation;
        return;
    }
    LogUtils::logError("Could not find animation " + std::to_string(id) + " in " +
                       std::string(_skinnable->skinClass()));
}

void Skin::endAnimation(int id) {
    // A request naming another animation than the current one is ignored, so a late one can't stop
    // its successor.
    if (_currentAnimation && _currentAnimation->id() == id)
        _currentAnimation->endAnimation(false);
}

void Skin::animationHasEnded(UiEvent&) {
    _currentAnimation.reset();
}

void Skin::addAnimation(const std::shared_ptr<Animation>& animation) {
    _animations.push_back(animation);
    animation->listen<&Skin::onFrameChange>(UiEvent::ANIMATION_FRAME_EDGE, self<Skin>());
}

void Skin::update() {
    const platform::Vec2 pos = _skinnable->pos();
    const double rotation = _skinnable->rotation();
    x = pos.x;
    y = pos.y;
    this->rotation = rotation;
    // The sub-canvas is placed separately from the skin, so it needs the same position and
    // rotation set on it.
    if (_subCanvas) {
        _subCanvas->x = pos.x;
        _subCanvas->y = pos.y;
        _subCanvas->rotation = rotation;
    }
}

void Skin::redraw() {
    if (!isChanged())
        return;
    // Clearing comes first because it also empties the sub-canvas, which removing the skin's own
    // children would not reach.
    clear();
    removeChildren();
    draw();
    rememberDims();
}

bool Skin::isChanged() {
    // An exact comparison: any difference in either dimension calls for a new drawing, while
    // moving or turning does not.
    return _skinnable->width() != _previousDims.x || _skinnable->height() != _previousDims.y;
}

void Skin::rememberDims() {
    _previousDims = {_skinnable->width(), _skinnable->height()};
}

void Skin::clear() {
    if (_canvas) {
        _canvas->removeFromParent();
        _canvas->dispose();
        _canvas.reset();
    }
    if (_subCanvas) {
        // Walks a copy of the list, so disposing a child can't disturb the loop. The sub-canvas
        // itself is kept, emptied, for the next drawing.
        for (const auto& child : std::vector(_subCanvas->children()))
            child->dispose();
        _subCanvas->removeChildren();
    }
}

void Skin::setColour(std::uint32_t colour, platform::DisplayObjectContainer* parent) {
    // A given parent limits the colouring to its tree; otherwise both the sub-canvas and the skin
    // are coloured.
    if (parent != nullptr) {
        colourTree(*parent, colour, ALL_VERTICES);
        return;
    }
    if (_subCanvas)
        colourTree(*_subCanvas, colour, ALL_VERTICES);
    colourTree(*this, colour, ALL_VERTICES);
}

void Skin::setVertexColour(int vertex, std::uint32_t colour, platform::DisplayObjectContainer* parent) {
    if (parent != nullptr) {
        colourTree(*parent, colour, vertex);
        return;
    }
    if (_subCanvas)
        colourTree(*_subCanvas, colour, vertex);
    colourTree(*this, colour, vertex);
}

void Skin::colourTree(platform::DisplayObjectContainer& tree, std::uint32_t colour, int vertex) {
    for (const auto& child : tree.children()) {
        // Containers are searched rather than coloured, and children that are neither containers
        // nor images keep their colour.
        if (auto* inner = dynamic_cast<platform::DisplayObjectContainer*>(child.get()))
            colourTree(*inner, colour, vertex);
        else if (auto* image = dynamic_cast<platform::Image*>(child.get()))
            vertex == ALL_VERTICES ? image->setColor(colour) : image->setVertexColor(vertex, colour);
    }
}

void Skin::dispose() {
    Sprite::dispose();
    auto& object = _skinnable->dispatcher();
    const auto me = self<Skin>();
    // Undoes the two subscriptions made in set-up, with the same handlers and listener.
    object.unlisten<&Skin::playAnimationHandler>(UiEvent::PLAY_ANIMATION, me);
    object.unlisten<&Skin::endAnimationHandler>(UiEvent::END_ANIMATION, me);
}
