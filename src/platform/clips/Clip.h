#pragma once

#include "platform/base/Color.h"
#include "platform/base/EventDispatcher.h"
#include "platform/base/Geometry.h"
#include "platform/clips/ClipEvent.h"
#include "platform/clips/Timeline.h"

#include <cairo.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::clips {

class NativeStage;
class RasterCache;
struct Raster;

/// A node of the vector display list: a group of an SVG symbol, an instance of another symbol, or (in subclasses)
/// a piece of art, a button, a text field, the stage. Position, scale, rotation (degrees, clockwise), alpha and a
/// colour transform apply to the whole subtree.
///
/// Children are found by name, and names repeat, so a lookup takes the first match. Apart from the child list a
/// clip keeps its named members: each name's first child at load time. A member stays reachable after the child
/// leaves the list, and code may point it at a replacement, which is how screens swap drawn buttons for their own.
///
/// Events: "enterFrame" each native frame, "addedToStage" and "removedFromStage" through the whole subtree, and the
/// pointer and key events of ClipEvent.h.
class Clip : public EventDispatcher {
public:
    Clip();
    ~Clip() override;

    // Transform
    double x() const { return _x; }
    double y() const { return _y; }
    void setX(double x) { _x = x; }
    void setY(double y) { _y = y; }
    void setPosition(Vec2 p) { _x = p.x, _y = p.y; }
    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    void setScaleX(double s) { _scaleX = s; }
    void setScaleY(double s) { _scaleY = s; }
    void setScale(double s) { _scaleX = _scaleY = s; }
    double rotation() const { return _rotation; }
    void setRotation(double degrees) { _rotation = degrees; }
    double alpha() const { return _alpha; }
    void setAlpha(double alpha) { _alpha = alpha; }
    bool visible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }
    const ColorTransform& colorTransform() const { return _color; }
    void setColorTransform(const ColorTransform& color) { _color = color; }
    /// The transform to the parent's space.
    Matrix matrix() const;
    /// Takes position, scale and rotation from a matrix (a skew is lost).
    void setMatrix(const Matrix& m);
    /// The transform to the root's space (the stage's, when on a stage).
    Matrix worldMatrix() const;
    Vec2 localToGlobal(Vec2 p) const { return worldMatrix().apply(p); }
    Vec2 globalToLocal(Vec2 p) const { return worldMatrix().inverted().apply(p); }

    // Identity
    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    /// The symbol this clip is an instance of (its SVG file's name without extension), or empty.
    const std::string& symbol() const { return _symbol; }
    void setSymbol(std::string symbol) { _symbol = std::move(symbol); }

    // Tree
    std::shared_ptr<Clip> parent() const { return _parent.lock(); }
    /// The stage this clip is shown on, or null.
    NativeStage* stage() const;
    int numChildren() const { return int(_children.size()); }
    const std::vector<std::shared_ptr<Clip>>& children() const { return _children; }
    std::shared_ptr<Clip> childAt(int index) const;
    /// The index in the child list, or -1.
    int childIndex(const Clip& child) const;
    /// Adds on top; a clip that has a parent leaves it first.
    void addChild(const std::shared_ptr<Clip>& child);
    void addChildAt(const std::shared_ptr<Clip>& child, int index);
    void removeChild(const std::shared_ptr<Clip>& child);
    void removeChildren();
    void removeFromParent();
    bool contains(const Clip& descendant) const;
    /// The first child of that name in the child list.
    std::shared_ptr<Clip> childByName(std::string_view name) const;
    /// The named member, or else the first child of that name.
    std::shared_ptr<Clip> member(std::string_view name) const;
    /// A member reached through a path of names, "uiLayer.optionsButton.button".
    std::shared_ptr<Clip> find(std::string_view path) const;
    template <class T>
    std::shared_ptr<T> memberAs(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(member(name));
    }
    void setMember(const std::string& name, std::shared_ptr<Clip> clip);
    /// Calls `visit` for this clip and every descendant, parents first.
    void forEach(const std::function<void(Clip&)>& visit);

    // Masking: the mask clip's shape (its bounds) limits where this clip draws and can be hit.
    std::shared_ptr<Clip> mask() const { return _mask; }
    void setMask(std::shared_ptr<Clip> mask);
    bool isMask() const { return _isMask; }
    /// A rectangle of this clip's own space outside which nothing of it is drawn or hit (the letterbox keeps
    /// screens within the design area this way).
    const std::optional<Rect>& clipRect() const { return _clipRect; }
    void setClipRect(std::optional<Rect> rect) { _clipRect = rect; }

    // Pointer
    bool mouseEnabled() const { return _mouseEnabled; }
    void setMouseEnabled(bool enabled) { _mouseEnabled = enabled; }
    bool mouseChildren() const { return _mouseChildren; }
    void setMouseChildren(bool enabled) { _mouseChildren = enabled; }
    /// Whether the stage point lies on this subtree: on its drawn shapes, or within its bounds.
    bool hitTestPoint(Vec2 stagePoint, bool byShape = true) const;

    // Extent
    /// The subtree's bounds in the space of `space` (null: the root's space).
    Rect bounds(const Clip* space) const;
    double width() const { return bounds(parent().get()).width; }
    double height() const { return bounds(parent().get()).height; }
    /// Scales horizontally so that the width in the parent's space becomes `width`.
    void setWidth(double width);
    void setHeight(double height);

    // Timeline
    Timeline* timeline() { return _timeline.get(); }
    const Timeline* timeline() const { return _timeline.get(); }
    void setTimeline(std::unique_ptr<Timeline> timeline);
    int totalFrames() const { return _timeline ? _timeline->totalFrames() : 1; }
    int currentFrame() const { return _timeline ? _timeline->currentFrame() : 1; }
    std::string currentLabel() const { return _timeline ? _timeline->currentLabel() : std::string(); }
    bool isPlaying() const { return _timeline && _timeline->playing() && _timeline->totalFrames() > 1; }
    void play();
    void stop();
    void gotoAndPlay(int frame);
    void gotoAndStop(int frame);
    /// Jumps to a label's frame; an unknown label leaves the playhead where it is and returns false.
    bool gotoAndPlay(std::string_view label);
    bool gotoAndStop(std::string_view label);
    void nextFrame() { gotoAndStop(currentFrame() + 1); }
    void prevFrame() { gotoAndStop(currentFrame() - 1); }
    void addFrameScript(int frame, std::function<void()> script);
    /// This clip's keyed properties on its parent's timeline.
    const KeyTrack* keys() const { return _keys.get(); }
    void setKeys(KeyTrack keys);

    // Art: leaves that draw override these. Local coordinates, before this clip's own transform.
    virtual bool hasArt() const { return false; }
    virtual void paintArt(cairo_t*) const {}
    virtual Rect artBounds() const { return {}; }
    virtual bool artContains(Vec2) const { return false; }
    /// Where rasters of the art are kept; shared by instances of the same art.
    virtual RasterCache* rasterCache() const { return nullptr; }
    /// The raster to show this clip's art with at `scale`, kept alive while the clip shows it. A clip whose scale
    /// holds still from one frame to the next is drawn at exactly that scale (sharp under any letterbox); while it
    /// changes, at the cache's steps. `exact` asks for the exact scale at once, for a one-off picture that leaves
    /// the clip's own raster alone.
    std::shared_ptr<const Raster> rasterFor(double scale, bool exact = false) const;

    /// The clip that a pointer at `point` (in the parent's space) reaches within this subtree, and whether
    /// anything of it was hit at all. Buttons test their hit state instead of what they show.
    struct Hit {
        bool hit = false;
        std::shared_ptr<Clip> target;
    };
    virtual Hit hitTarget(Vec2 point);

    /// Dispatches `event` here and then up the parents until stopped; returns whether it reached the root.
    bool bubble(ClipEvent& event);

protected:
    /// Whether the subtree has any drawn point at `point` in the parent's space, ignoring pointer settings.
    bool shapeContains(Vec2 point) const;
    /// Whether a mask or the clip rectangle keeps the stage point off this clip.
    bool outsideClip(Vec2 point) const;
    void localBounds(const Matrix& toSpace, Rect& accumulated, bool& any) const;
    /// Shows the frame: keyed children take their values, then the frame's scripts run.
    void showFrame();
    void stageChanged(NativeStage* from, NativeStage* to);

private:
    friend class NativeStage;

    /// The stage's frame step: advances a playing timeline.
    void stepTimeline();

    double _x = 0, _y = 0, _scaleX = 1, _scaleY = 1, _rotation = 0, _alpha = 1;
    bool _visible = true;
    ColorTransform _color;
    std::string _name;
    std::string _symbol;
    std::weak_ptr<Clip> _parent;
    std::vector<std::shared_ptr<Clip>> _children;
    std::map<std::string, std::shared_ptr<Clip>, std::less<>> _members;
    std::shared_ptr<Clip> _mask;
    bool _isMask = false;
    std::optional<Rect> _clipRect;
    bool _mouseEnabled = true;
    bool _mouseChildren = true;
    std::unique_ptr<Timeline> _timeline;
    std::unique_ptr<KeyTrack> _keys;
    NativeStage* _stage = nullptr;
    mutable std::shared_ptr<const Raster> _heldRaster;
    mutable double _lastRasterScale = 0;
};

} // namespace platform::clips
