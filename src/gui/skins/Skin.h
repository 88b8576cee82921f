#pragma once

#include "core/events/UiEvent.h"
#include "core/skins/Skinnable.h"
#include "platform/base/Geometry.h"
#include "platform/scene/DisplayObjectContainer.h"

#include <cstdint>
#include <memory>
#include <vector>

class Animation;

/// The visual of one model object: a sprite that draws the object once, follows its position and rotation every
/// tick, draws itself anew when the object's size changes, and plays the animations the object asks for.
///
/// Made by `SkinFactory` in two steps: the derived constructor stores what its drawing needs (its object under its
/// own type, flags, a sub-canvas), then `setUp` subscribes to the object and draws, when every override can run. A
/// sub-canvas is a second sprite that the skins view shows in another layer (behind the terrain, say); it moves with
/// the skin, and a redraw empties it but keeps it.
class Skin : public platform::Sprite {
public:
    explicit Skin(std::shared_ptr<Skinnable> skinnable) : _skinnable(std::move(skinnable)) {}

    const std::shared_ptr<Skinnable>& skinnable() const { return _skinnable; }
    const std::shared_ptr<platform::Sprite>& subCanvas() const { return _subCanvas; }
    bool isAnimationPlaying() const;

    /// Ends the animation playing, as interrupted, then plays the first registered one with that id.
    virtual void playAnimation(int id);
    /// Ends the animation playing when it has that id.
    virtual void endAnimation(int id);
    virtual void addAnimation(const std::shared_ptr<Animation>& animation);

    /// Follows the object's position and rotation, with the sub-canvas.
    virtual void update();
    /// Draws anew when `isChanged`.
    virtual void redraw();
    virtual bool isChanged();
    virtual void hilight() {}
    virtual void unhilight() {}

    /// Colours every image below the skin and its sub-canvas (0xRRGGBB multiplies the texture); with `parent`, only
    /// those below it.
    virtual void setColour(std::uint32_t colour, platform::DisplayObjectContainer* parent = nullptr);
    /// The same for one corner of every image (0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right).
    virtual void setVertexColour(int vertex, std::uint32_t colour, platform::DisplayObjectContainer* parent = nullptr);

    /// Releases the skin's tree and stops hearing the object.
    void dispose() override;

protected:
    void setUp() override;

    void playAnimationHandler(UiEvent& event) { playAnimation(event.animationId); }
    void endAnimationHandler(UiEvent& event) { endAnimation(event.animationId); }
    void animationHasEnded(UiEvent& event);
    virtual void onFrameChange(UiEvent&) {}
    /// Releases the main drawing and everything in the sub-canvas.
    virtual void clear();
    /// Builds the skin's display children; the base draws nothing.
    virtual void draw() {}

    std::shared_ptr<Skinnable> _skinnable;
    std::shared_ptr<platform::DisplayObject> _canvas;
    std::shared_ptr<platform::Sprite> _subCanvas;
    std::vector<std::shared_ptr<Animation>> _animations;
    std::shared_ptr<Animation> _currentAnimation;
    platform::Vec2 _previousDims;

private:
    void rememberDims();
    void colourTree(platform::DisplayObjectContainer& tree, std::uint32_t colour, int vertex);
};
