/*
 * Keeps the tree of clips and works out what depends on it: transforms, bounds, hits, rasters and
 * timeline frames. Parents own their children, and children point back weakly. Each clip also
 * stores its stage, so a subtree that joins or leaves one must pass through `stageChanged`. Hit
 * tests take stage points, which each clip converts to its own space. Event handlers and frame
 * scripts may change the tree in the middle of a walk, which is why several methods hold an owner
 * of the clip or walk a copy of the list.
 */
#include "platform/clips/Clip.h"

#include "platform/clips/NativeStage.h"
#include "platform/clips/RasterCache.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::clips {

namespace {

constexpr double degrees = std::numbers::pi / 180;

// The first point starts a rectangle of no size instead of stretching one from the origin: (5, 5)
// and then (8, 9) give x 5, y 5, width 3, height 4.
void includePoint(Rect& r, bool& any, Vec2 p) {
    if (!any) {
        r = {p.x, p.y, 0, 0};
        any = true;
        return;
    }
    const double left = std::min(r.x, p.x), top = std::min(r.y, p.y);
    const double right = std::max(r.right(), p.x), bottom = std::max(r.bottom(), p.y);
    r = {left, top, right - left, bottom - top};
}

} // namespace

Clip::Clip() = default;
Clip::~Clip() = default;

Matrix Clip::matrix() const {
    return Matrix::translation(_x, _y) * Matrix::rotation(_rotation * degrees) * Matrix::scaling(_scaleX, _scaleY);
}

// Splits the matrix into the fields that `matrix` rebuilds it from; skew has no field and is lost.
// A mirror is always put on y: a = -1, d = 1 becomes scales 1 and -1 with a rotation of 180
// degrees, which multiplies out to the same matrix.
void Clip::setMatrix(const Matrix& m) {
    _x = m.tx;
    _y = m.ty;
    _scaleX = std::hypot(m.a, m.b);
    _scaleY = std::hypot(m.c, m.d);
    if (m.determinant() < 0)
        _scaleY = -_scaleY;
    _rotation = std::atan2(m.b, m.a) / degrees;
}

Matrix Clip::worldMatrix() const {
    Matrix m = matrix();
    for (auto p = parent(); p; p = p->parent())
        m = p->matrix() * m;
    return m;
}

NativeStage* Clip::stage() const {
    return _stage;
}

std::shared_ptr<Clip> Clip::childAt(int index) const {
    if (index < 0 || index >= numChildren())
        return nullptr;
    return _children[std::size_t(index)];
}

int Clip::childIndex(const Clip& child) const {
    for (std::size_t i = 0; i < _children.size(); ++i)
        if (_children[i].get() == &child)
            return int(i);
    return -1;
}

void Clip::addChild(const std::shared_ptr<Clip>& child) {
    addChildAt(child, numChildren());
}

void Clip::addChildAt(const std::shared_ptr<Clip>& child, int index) {
    // Adding a clip to itself or to one of its descendants would close a loop, and walks up the
    // parents would never end.
    if (!child || child.get() == this || child->contains(*this))
        return;
    // `child` may be an element of a child list changed below, so the work goes through a copy of its own.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::shared_ptr<Clip> added = child;
    if (auto old = added->parent()) {
        const int at = old->childIndex(*added);
        // `index` counts positions before the move. In A B C, moving A to 2 first takes it out, so
        // 2 becomes 1 and the result is B A C.
        if (old.get() == this && at < index)
            --index;
        old->_children.erase(old->_children.begin() + at);
    }
    index = std::clamp(index, 0, numChildren());
    _children.insert(_children.begin() + index, added);
    NativeStage* from = added->_stage;
    added->_parent = weakSelf<Clip>();
    // Runs last, so handlers see the finished tree. A move within the same stage sends no events.
    if (from != _stage)
        added->stageChanged(from, _stage);
}

void Clip::removeChild(const std::shared_ptr<Clip>& child) {
    const int at = child ? childIndex(*child) : -1;
    if (at < 0)
        return;
    // `child` may be the very element erased here (as `removeChildren` passes it), so keep a copy of our own.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::shared_ptr<Clip> removed = child;
    _children.erase(_children.begin() + at);
    removed->_parent.reset();
    if (_stage) {
        // Handed to the stage before any handler runs, since the caller may itself be running
        // inside the removed clip.
        _stage->keepUntilFrameEnd(removed);
        removed->stageChanged(_stage, nullptr);
    }
}

void Clip::removeChildren() {
    while (!_children.empty())
        removeChild(_children.back());
}

void Clip::removeFromParent() {
    if (auto p = parent())
        p->removeChild(self<Clip>());
}

bool Clip::contains(const Clip& descendant) const {
    for (const Clip* c = &descendant; c; c = c->_parent.lock().get())
        if (c == this)
            return true;
    return false;
}

std::shared_ptr<Clip> Clip::childByName(std::string_view name) const {
    for (const auto& child : _children)
        if (child->_name == name)
            return child;
    return nullptr;
}

std::shared_ptr<Clip> Clip::member(std::string_view name) const {
    // A registered member wins over a child of the same name; one registered as null falls through
    // to the children.
    if (auto it = _members.find(name); it != _members.end() && it->second)
        return it->second;
    return childByName(name);
}

// "arm.hand" looks up "arm" here and then "hand" in the result. An empty path gives null, not this
// clip.
std::shared_ptr<Clip> Clip::find(std::string_view path) const {
    std::shared_ptr<Clip> at;
    const Clip* from = this;
    while (!path.empty()) {
        const auto dot = path.find('.');
        at = from->member(path.substr(0, dot));
        if (!at)
            return nullptr;
        from = at.get();
        path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    }
    return at;
}

void Clip::setMember(const std::string& name, std::shared_ptr<Clip> clip) {
    _members[name] = std::move(clip);
}

void Clip::forEach(const std::function<void(Clip&)>& visit) {
    auto keep = self<Clip>();
    visit(*this);
    // Copied after this clip's own visit: children added by that visit are still reached, and
    // later changes to the list cannot upset the loop.
    const auto snapshot = _children;
    for (const auto& child : snapshot)
        child->forEach(visit);
}

void Clip::setMask(std::shared_ptr<Clip> mask) {
    if (_mask)
        _mask->_isMask = false;
    _mask = std::move(mask);
    if (_mask)
        _mask->_isMask = true;
}

// The mask is tested by its bounding box, not its shape; the clip rectangle lies in this clip's
// own space.
bool Clip::outsideClip(Vec2 point) const {
    if (_mask && !_mask->hitTestPoint(point, false))
        return true;
    return _clipRect && !_clipRect->contains(globalToLocal(point));
}

bool Clip::shapeContains(Vec2 point) const {
    if (!_visible || outsideClip(point))
        return false;
    if (hasArt() && artContains(globalToLocal(point)))
        return true;
    return std::any_of(_children.begin(), _children.end(),
                       [&](const auto& c) { return !c->_isMask && c->shapeContains(point); });
}

bool Clip::hitTestPoint(Vec2 stagePoint, bool byShape) const {
    if (byShape)
        return shapeContains(stagePoint);
    return bounds(nullptr).contains(stagePoint);
}

// Searches from the last child to the first. A hit without a target means that something was
// struck but nothing there takes the mouse, so the nearest enabled ancestor becomes the target: a
// disabled label inside an enabled button gives the button.
Clip::Hit Clip::hitTarget(Vec2 point) {
    if (!_visible || _isMask || outsideClip(point))
        return {};
    bool hitAny = false;
    for (auto it = _children.rbegin(); it != _children.rend(); ++it) {
        Hit h = (*it)->hitTarget(point);
        if (!h.hit)
            continue;
        if (h.target && _mouseChildren)
            return h;
        if (_mouseEnabled)
            return {true, self<Clip>()};
        // Keep looking: a sibling further back may still offer a target.
        hitAny = true;
    }
    if (!hitAny && hasArt() && artContains(globalToLocal(point)))
        hitAny = true;
    if (hitAny)
        return {true, _mouseEnabled ? self<Clip>() : nullptr};
    return {};
}

// Gathers this clip's art and children in `own`, trims that by mask and clip rectangle, and only
// then merges it into `accumulated`, so the trimming never cuts what siblings contributed.
void Clip::localBounds(const Matrix& toSpace, Rect& accumulated, bool& any) const {
    if (!_visible)
        return;
    Rect own;
    bool ownAny = false;
    if (hasArt()) {
        const Rect r = artBounds();
        // All four corners are needed, since under rotation any of them can be the outermost.
        for (Vec2 corner : {Vec2{r.x, r.y}, Vec2{r.right(), r.y}, Vec2{r.x, r.bottom()}, Vec2{r.right(), r.bottom()}})
            includePoint(own, ownAny, toSpace.apply(corner));
    }
    for (const auto& child : _children)
        if (!child->_isMask)
            child->localBounds(toSpace * child->matrix(), own, ownAny);
    if (ownAny && _mask) {
        // The mask may sit anywhere in the tree: reach its space through the root's.
        Rect m;
        bool maskAny = false;
        // Read from right to left: mask space to the root's, to this clip's, to the target space.
        _mask->localBounds(toSpace * worldMatrix().inverted() * _mask->worldMatrix(), m, maskAny);
        const double left = std::max(own.x, m.x), top = std::max(own.y, m.y);
        const double right = std::min(own.right(), m.right()), bottom = std::min(own.bottom(), m.bottom());
        ownAny = maskAny && right > left && bottom > top;
        own = {left, top, right - left, bottom - top};
    }
    if (ownAny && _clipRect) {
        Rect c;
        bool clipAny = false;
        const Rect& r = *_clipRect;
        for (Vec2 corner : {Vec2{r.x, r.y}, Vec2{r.right(), r.y}, Vec2{r.x, r.bottom()}, Vec2{r.right(), r.bottom()}})
            includePoint(c, clipAny, toSpace.apply(corner));
        const double left = std::max(own.x, c.x), top = std::max(own.y, c.y);
        const double right = std::min(own.right(), c.right()), bottom = std::min(own.bottom(), c.bottom());
        ownAny = right > left && bottom > top;
        own = {left, top, right - left, bottom - top};
    }
    if (!ownAny)
        return;
    includePoint(accumulated, any, {own.x, own.y});
    includePoint(accumulated, any, {own.right(), own.bottom()});
}

Rect Clip::bounds(const Clip* space) const {
    // Without `space` the result is in the root's coordinates.
    const Matrix toSpace = space ? space->worldMatrix().inverted() * worldMatrix() : worldMatrix();
    Rect r;
    bool any = false;
    localBounds(toSpace, r, any);
    return any ? r : Rect{};
}

std::shared_ptr<const Raster> Clip::rasterFor(double scale, bool exact) const {
    RasterCache* cache = rasterCache();
    if (!cache)
        return nullptr;
    // A one-off picture leaves alone what the clip shows on screen.
    if (exact)
        return cache->rasterAt(*this, scale, true);
    // A scale counts as settled when asked for twice in a row. For 1.0, 1.1, 1.1 only the third
    // call insists on an exact raster; before that, an exact one is used if the cache already has
    // it.
    const bool settled = scale == _lastRasterScale;
    _lastRasterScale = scale;
    auto raster = settled ? nullptr : cache->findExact(scale);
    _heldRaster = raster ? raster : cache->rasterAt(*this, scale, settled);
    return _heldRaster;
}

void Clip::setWidth(double width) {
    const double current = this->width();
    // A clip without extent has no ratio to scale by and stays unchanged.
    if (current > 0)
        _scaleX *= width / current;
}

void Clip::setHeight(double height) {
    const double current = this->height();
    if (current > 0)
        _scaleY *= height / current;
}

void Clip::setTimeline(std::unique_ptr<Timeline> timeline) {
    _timeline = std::move(timeline);
}

void Clip::setKeys(KeyTrack keys) {
    _keys = std::make_unique<KeyTrack>(std::move(keys));
}

void Clip::play() {
    if (_timeline)
        _timeline->setPlaying(true);
}

void Clip::stop() {
    if (_timeline)
        _timeline->setPlaying(false);
}

void Clip::gotoAndPlay(int frame) {
    if (!_timeline)
        return;
    // Set before the frame is shown, so a frame script that calls `stop` has the last word.
    _timeline->setPlaying(true);
    _timeline->setFrame(frame);
    showFrame();
}

void Clip::gotoAndStop(int frame) {
    if (!_timeline)
        return;
    _timeline->setPlaying(false);
    _timeline->setFrame(frame);
    showFrame();
}

bool Clip::gotoAndPlay(std::string_view label) {
    // An unknown label leaves frame and playback untouched and returns false.
    const auto frame = _timeline ? _timeline->frameOf(label) : std::nullopt;
    if (frame)
        gotoAndPlay(*frame);
    return frame.has_value();
}

bool Clip::gotoAndStop(std::string_view label) {
    const auto frame = _timeline ? _timeline->frameOf(label) : std::nullopt;
    if (frame)
        gotoAndStop(*frame);
    return frame.has_value();
}

void Clip::addFrameScript(int frame, std::function<void()> script) {
    if (!_timeline)
        _timeline = std::make_unique<Timeline>(1);
    _timeline->addFrameScript(frame, std::move(script));
}

void Clip::stepTimeline() {
    if (!isPlaying())
        return;
    _timeline->setFrame(_timeline->nextFrame());
    showFrame();
}

// Poses the children first and then runs the scripts, which therefore see the new frame in place.
// `keep` holds the clip in case a script drops its last other owner.
void Clip::showFrame() {
    auto keep = self<Clip>();
    const int frame = currentFrame();
    for (const auto& child : _children)
        if (child->_keys)
            child->_keys->apply(*child, frame);
    if (_timeline)
        for (const auto& script : _timeline->scriptsOf(frame))
            script();
}

bool Clip::bubble(ClipEvent& event) {
    auto at = self<Clip>();
    while (at) {
        at->dispatchEvent(event);
        if (event.propagationStopped())
            return false;
        // The parent is read after the dispatch, so a handler that detaches the clip ends the
        // climb here.
        auto next = at->parent();
        if (!next)
            return true;
        at = next;
    }
    return true;
}

void Clip::stageChanged(NativeStage* from, NativeStage* to) {
    // The whole subtree gets its new stage before any event, so `stage()` is already null in
    // `removedFromStage` handlers when the clip leaves for good.
    forEach([to](Clip& c) { c._stage = to; });
    if (from)
        forEach([](Clip& c) {
            Event e("removedFromStage");
            c.dispatchEvent(e);
        });
    if (to)
        forEach([](Clip& c) {
            Event e("addedToStage");
            c.dispatchEvent(e);
        });
}

} // namespace platform::clips
