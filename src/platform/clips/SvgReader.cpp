/*
 * Turns a parsed SVG document into a tree of clips, resolving inherited style on the way down.
 * build collects the gradients first, because paints look them up by id, and then walks the
 * elements through children and element. Neighbouring plain shapes and pictures are merged into
 * one vector clip, while elements carrying data- attributes, text, uses and groups that hold them
 * become clips of their own. Parsed art and placed pictures live in caches passed in from outside
 * and keyed by document node, so building from the same document again reuses them. Unreadable
 * input ends the build with an exception.
 */
#include "platform/clips/SvgReader.h"

#include "platform/clips/Picture.h"
#include "platform/clips/SimpleButton.h"
#include "platform/clips/SvgSyntax.h"
#include "platform/clips/TextField.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace platform::clips {

namespace {

// Throws instead of returning, so code after a failed check can rely on the value being there. The
// message starts with the element's tag.
[[noreturn]] void fail(const pugi::xml_node& node, std::string_view what) {
    throw std::runtime_error("<" + std::string(node.name()) + "> " + std::string(what));
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// A presentation property: from the style attribute when it sets it, else from the attribute of that name.
std::string property(const pugi::xml_node& node, std::string_view name) {
    // For the name "stroke" and the style "fill:red; stroke:none", the first pass ends at the
    // semicolon at 8 and finds "fill"; the second starts at 9, trims the space and returns "none".
    // The first matching declaration wins, even if its value is empty, and only the first colon
    // splits, so later colons stay in the value.
    const std::string_view style = node.attribute("style").value();
    std::size_t at = 0;
    while (at < style.size()) {
        const std::size_t end = std::min(style.find(';', at), style.size());
        const std::string_view decl = style.substr(at, end - at);
        const std::size_t colon = decl.find(':');
        if (colon != std::string_view::npos && trim(decl.substr(0, colon)) == name)
            return std::string(trim(decl.substr(colon + 1)));
        at = end + 1;
    }
    return node.attribute(std::string(name).c_str()).value();
}

// Reads through property, so the style attribute can set these values too. An absent or empty
// value gives the fallback, whereas text that is not a length is an error.
double numberAttribute(const pugi::xml_node& node, const char* name, double fallback) {
    const std::string value = property(node, name);
    if (value.empty())
        return fallback;
    const auto v = svg::length(value);
    if (!v)
        fail(node, "has a " + std::string(name) + " that is not a number: \"" + value + "\"");
    return *v;
}

double fraction(const pugi::xml_node& node, const char* name, double fallback) {
    std::string value = property(node, name);
    if (value.empty())
        return fallback;
    // The percent sign is removed before parsing and applied afterwards: "50%" becomes "50" and
    // then 0.5, while "0.5" passes through unchanged.
    const bool percent = value.back() == '%';
    if (percent)
        value.pop_back();
    const auto v = svg::length(value);
    if (!v)
        fail(node, "has a " + std::string(name) + " that is not a number: \"" + value + "\"");
    return percent ? *v / 100 : *v;
}

bool truthy(const pugi::xml_node& node, const char* name) {
    const std::string_view v = node.attribute(name).value();
    return v == "true" || v == "1" || v == "yes";
}

// A plain href wins over xlink:href, and an empty href counts as absent. The result is empty when
// neither is set.
std::string hrefOf(const pugi::xml_node& node) {
    const char* href = node.attribute("href").value();
    return *href ? href : node.attribute("xlink:href").value();
}

Matrix transformOf(const pugi::xml_node& node) {
    const char* text = node.attribute("transform").value();
    if (!*text)
        return {};
    const auto m = svg::transform(text);
    if (!m)
        fail(node, "has a transform that cannot be read: \"" + std::string(text) + "\"");
    return *m;
}

// Builds the outline clockwise on a y-down plane, starting just after the top left corner. Without
// radii it is four straight sides.
VectorPath rectPath(double x, double y, double w, double h, double rx, double ry) {
    VectorPath p;
    if (rx <= 0 && ry <= 0) {
        p.moveTo({x, y});
        p.lineTo({x + w, y});
        p.lineTo({x + w, y + h});
        p.lineTo({x, y + h});
        p.close();
        return p;
    }
    // A single given radius serves for both axes. Each is then cut to half its side, so that
    // opposite corners cannot overlap: a width of 10 with rx 8 gives rx 5.
    if (rx <= 0)
        rx = ry;
    if (ry <= 0)
        ry = rx;
    rx = std::min(rx, w / 2);
    ry = std::min(ry, h / 2);
    const double k = 0.5522847498;
    // Each corner is one cubic curve whose control points lie k radii from the ends of the arc,
    // along the edges towards the corner.
    p.moveTo({x + rx, y});
    p.lineTo({x + w - rx, y});
    p.curveTo({x + w - rx + k * rx, y}, {x + w, y + ry - k * ry}, {x + w, y + ry});
    p.lineTo({x + w, y + h - ry});
    p.curveTo({x + w, y + h - ry + k * ry}, {x + w - rx + k * rx, y + h}, {x + w - rx, y + h});
    p.lineTo({x + rx, y + h});
    p.curveTo({x + rx - k * rx, y + h}, {x, y + h - ry + k * ry}, {x, y + h - ry});
    p.lineTo({x, y + ry});
    p.curveTo({x, y + ry - k * ry}, {x + rx - k * rx, y}, {x + rx, y});
    p.close();
    return p;
}

// An ellipse is a rounded rectangle whose radii are half its sides, which leaves its straight
// edges with no length. A centre x of 10 and a radius of 5 give a box from 5 to 15.
VectorPath ellipsePath(double cx, double cy, double rx, double ry) {
    return rectPath(cx - rx, cy - ry, 2 * rx, 2 * ry, rx, ry);
}

// Writes the node's content back as markup for an HTML text field, descending into child elements.
// Comments and other node kinds are dropped, and an element with no children is written
// self-closed.
std::string innerMarkup(const pugi::xml_node& node) {
    std::string out;
    for (const auto& child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            out += child.value();
            continue;
        }
        if (child.type() != pugi::node_element)
            continue;
        out += '<';
        out += child.name();
        for (const auto& a : child.attributes()) {
            out += ' ';
            out += a.name();
            out += "=\"";
            out += a.value();
            out += '"';
        }
        if (!child.first_child()) {
            out += "/>";
            continue;
        }
        out += '>';
        out += innerMarkup(child);
        out += "</";
        out += child.name();
        out += '>';
    }
    return out;
}

// Joins the text of the node and its descendants in document order, without their tags, so text
// split across nested spans becomes one string.
std::string plainText(const pugi::xml_node& node) {
    std::string out;
    for (const auto& child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            out += child.value();
        else if (child.type() == pugi::node_element)
            out += plainText(child);
    }
    return out;
}

} // namespace

SvgReader::SvgReader(ClipLibrary& library, const std::filesystem::path& file, const pugi::xml_document& document,
                     ArtCache& artCache, std::map<const void*, std::shared_ptr<const PlacedPicture>>& pictureCache)
    : _library(library), _file(file), _document(document), _artCache(artCache), _pictureCache(pictureCache) {}

std::shared_ptr<Clip> SvgReader::build(const std::string& symbol) {
    const auto root = _document.child("svg");
    if (!root)
        throw std::runtime_error("has no <svg> root");
    // Must come before the first styleOf call, since the root's own fill may already refer to a
    // gradient.
    collectGradients(root);
    Style base;
    base.fill.kind = VectorPaint::Kind::Solid;
    base.fill.color = Color::rgb(0x000000);
    const Style style = styleOf(root, base);
    std::shared_ptr<Clip> clip =
        std::string_view(root.attribute("data-kind").value()) == "button" ? button(root, style) : group(root, style);
    // The name, matrix and alpha read from the root element are replaced here, so a symbol starts
    // out neutral and whoever places it sets them. Its timeline, keys and visibility remain.
    clip->setSymbol(symbol);
    clip->setName("");
    clip->setMatrix({});
    clip->setAlpha(1);
    return clip;
}

void SvgReader::collectGradients(const pugi::xml_node& root) {
    // The search covers the whole document, not just defs, so a shape may use a gradient that is
    // defined after it.
    for (const auto& node : root.select_nodes("//*[@id]")) {
        const std::string_view name = node.node().name();
        if (name == "linearGradient" || name == "radialGradient")
            _gradients[node.node().attribute("id").value()] = node.node();
    }
}

// Resolves a fill or stroke value into a paint: inherited, none, a gradient or a solid colour. A
// missing gradient or an unreadable colour throws with the attribute's name, as there is no node
// here to report.
VectorPaint SvgReader::paintOf(std::string_view value, const VectorPaint& inherited, const char* attribute) {
    value = trim(value);
    VectorPaint paint = inherited;
    // Opacity is not carried over here because styleOf sets it afterwards from fill-opacity or
    // stroke-opacity, with the inherited opacity as its fallback.
    paint.opacity = 1;
    if (value.empty() || value == "inherit")
        return paint;
    if (value == "none" || value == "transparent") {
        paint.kind = VectorPaint::Kind::None;
        return paint;
    }
    if (value.substr(0, 5) == "url(#") {
        // In "url(#sky)" the closing bracket is at 8, so three characters are taken from position
        // 5, giving "sky".
        const std::string id(value.substr(5, value.find(')') - 5));
        auto it = _gradients.find(id);
        if (it == _gradients.end())
            throw std::runtime_error(std::string(attribute) + " refers to a missing gradient \"" + id + "\"");
        const pugi::xml_node g = it->second;
        // Starts from an empty paint, because stops are appended below and would otherwise follow
        // those of an inherited gradient.
        paint = {};
        paint.kind =
            std::string_view(g.name()) == "linearGradient" ? VectorPaint::Kind::Linear : VectorPaint::Kind::Radial;
        paint.boxUnits = std::string_view(g.attribute("gradientUnits").value()) != "userSpaceOnUse";
        paint.gradientTransform = std::string_view(g.attribute("gradientTransform").value()).empty()
                                      ? Matrix{}
                                      : svg::transform(g.attribute("gradientTransform").value()).value_or(Matrix{});
        // Stops may come from a gradient that this one refers to.
        pugi::xml_node stopsFrom = g;
        // Follows references until a gradient with stops is found or the chain breaks. The hop
        // limit ends chains that lead back to themselves; such a gradient is left without stops.
        // Only the stops are borrowed: units, transform and coordinates are read from the gradient
        // first named.
        for (int hops = 0; hops < 8 && !stopsFrom.child("stop"); ++hops) {
            std::string href = hrefOf(stopsFrom);
            if (href.size() < 2 || href[0] != '#' || !_gradients.count(href.substr(1)))
                break;
            stopsFrom = _gradients[href.substr(1)];
        }
        for (const auto& stop : stopsFrom.children("stop")) {
            const auto c = svg::color(property(stop, "stop-color").empty() ? "black" : property(stop, "stop-color"));
            if (!c)
                fail(stop, "has a stop-color that cannot be read");
            Color color = *c;
            color.a = float(fraction(stop, "stop-opacity", 1));
            // Offsets are held between 0 and 1, so "120%" is stored as 1. Stops keep their
            // document order.
            paint.stops.push_back({std::clamp(fraction(stop, "offset", 0), 0.0, 1.0), color});
        }
        if (paint.kind == VectorPaint::Kind::Linear) {
            // In box units the default axis runs from 0 to 1, across the shape's box. In user
            // space there is no such default, and x2 falls back to 0.
            const double one = paint.boxUnits ? 1 : 0;
            paint.x1 = fraction(g, "x1", 0);
            paint.y1 = fraction(g, "y1", 0);
            paint.x2 = fraction(g, "x2", one);
            paint.y2 = fraction(g, "y2", 0);
        } else {
            paint.cx = fraction(g, "cx", 0.5);
            paint.cy = fraction(g, "cy", 0.5);
            paint.r = fraction(g, "r", 0.5);
            // The focus defaults to the centre just read, so cx and cy have to be resolved before
            // it.
            paint.fx = fraction(g, "fx", paint.cx);
            paint.fy = fraction(g, "fy", paint.cy);
        }
        return paint;
    }
    const auto c = svg::color(value);
    if (!c)
        throw std::runtime_error(std::string(attribute) + " \"" + std::string(value) + "\" is not a colour");
    paint.kind = VectorPaint::Kind::Solid;
    paint.color = *c;
    return paint;
}

// Starts from a copy of the parent's style and overrides what the node sets. The node's own
// opacity, transform and visibility are not part of a style, so they are not inherited through it.
SvgReader::Style SvgReader::styleOf(const pugi::xml_node& node, const Style& inherited) {
    Style s = inherited;
    s.fill = paintOf(property(node, "fill"), inherited.fill, "fill");
    s.stroke = paintOf(property(node, "stroke"), inherited.stroke, "stroke");
    // Has to follow paintOf, which returns an opacity of 1. A child that changes only its colour
    // thus keeps the parent's fill-opacity of, say, 0.5.
    s.fill.opacity = fraction(node, "fill-opacity", inherited.fill.opacity);
    s.stroke.opacity = fraction(node, "stroke-opacity", inherited.stroke.opacity);
    s.strokeWidth = numberAttribute(node, "stroke-width", inherited.strokeWidth);
    s.miterLimit = numberAttribute(node, "stroke-miterlimit", inherited.miterLimit);
    // A given rule replaces the inherited one: "nonzero" turns an inherited even-odd rule off. For
    // caps and joins below, an unknown word leaves the inherited value in place.
    const std::string rule = property(node, "fill-rule");
    if (!rule.empty())
        s.evenOdd = rule == "evenodd";
    const std::string cap = property(node, "stroke-linecap");
    if (cap == "round")
        s.cap = CAIRO_LINE_CAP_ROUND;
    else if (cap == "square")
        s.cap = CAIRO_LINE_CAP_SQUARE;
    else if (cap == "butt")
        s.cap = CAIRO_LINE_CAP_BUTT;
    const std::string join = property(node, "stroke-linejoin");
    if (join == "round")
        s.join = CAIRO_LINE_JOIN_ROUND;
    else if (join == "bevel")
        s.join = CAIRO_LINE_JOIN_BEVEL;
    else if (join == "miter")
        s.join = CAIRO_LINE_JOIN_MITER;
    if (const std::string family = property(node, "font-family"); !family.empty())
        s.fontFamily = family;
    s.fontSize = numberAttribute(node, "font-size", inherited.fontSize);
    const std::string anchor = property(node, "text-anchor");
    const std::string align = node.attribute("data-align").value();
    // The SVG attribute and data-align are tested together, centre first, then right, then left.
    // If they disagree the earlier test wins: text-anchor "end" with data-align "center" is
    // centred.
    if (anchor == "middle" || align == "center")
        s.align = TextFormat::Align::Center;
    else if (anchor == "end" || align == "right")
        s.align = TextFormat::Align::Right;
    else if (anchor == "start" || align == "left")
        s.align = TextFormat::Align::Left;
    return s;
}

// Applies what clips of different kinds share: name, transform, opacity, visibility and keys. It
// builds on the matrix and alpha already on the clip, so a caller that places the clip must do so
// before this call.
void SvgReader::common(const pugi::xml_node& node, Clip& clip) {
    clip.setName(node.attribute("data-name").value());
    // The element's transform goes on the outside: a use with x 10 and a scale of 2 is moved by 10
    // first and then scaled, which puts its origin at 20.
    clip.setMatrix(transformOf(node) * clip.matrix());
    clip.setAlpha(clip.alpha() * fraction(node, "opacity", 1));
    if (property(node, "visibility") == "hidden" || property(node, "display") == "none")
        clip.setVisible(false);
    if (const char* keys = node.attribute("data-keys").value(); *keys) {
        std::string error;
        auto track = KeyTrack::parse(keys, &error);
        if (!track)
            fail(node, "has data-keys that " + error);
        clip.setKeys(std::move(*track));
    }
}

void SvgReader::timeline(const pugi::xml_node& node, Clip& clip) {
    const char* frames = node.attribute("data-frames").value();
    const char* labels = node.attribute("data-labels").value();
    if (!*frames && !*labels)
        return;
    // Labels without a frame count give a timeline of one frame.
    int total = 1;
    if (*frames) {
        const std::string_view f = frames;
        // Zero, negative numbers and text that does not begin with a number are refused.
        if (std::from_chars(f.data(), f.data() + f.size(), total).ec != std::errc() || total < 1)
            fail(node, "has data-frames that are not a count: \"" + std::string(f) + "\"");
    }
    auto line = std::make_unique<Timeline>(total);
    if (*labels) {
        std::string error;
        auto parsed = Timeline::parseLabels(labels, &error);
        if (!parsed)
            fail(node, "has data-labels that " + error);
        line->setLabels(std::move(*parsed));
    }
    clip.setTimeline(std::move(line));
    // Playback starts at frame 1 before data-stop is looked at; in the other order, playing would
    // undo the stop.
    clip.gotoAndPlay(1);
    if (truthy(node, "data-stop"))
        clip.stop();
}

// Builds the node's children into parent in document order, which addChild turns into stacking
// order. Pieces gather in run until another kind of element, or the end, forces them out through
// endRun.
void SvgReader::children(const pugi::xml_node& node, const Style& style, Clip& parent) {
    std::vector<std::pair<std::shared_ptr<Clip>, std::string>> masks;
    // Unnamed shapes, pictures and groups of them that follow one another are drawn as one piece.
    std::vector<pugi::xml_node> run;
    auto endRun = [&] {
        // A lone shape or picture goes through element and gets the clip of its own kind. A lone
        // group of pieces is still flattened into one vector clip.
        if (run.size() == 1 && std::string_view(run.front().name()) != "g") {
            parent.addChild(element(run.front(), style));
        } else if (!run.empty()) {
            // The run is cached under its first node with a role of its own, because that same
            // node may also have an Element entry. pieceArt can add entries to this cache while
            // the reference is held, so the container must keep references valid when it grows.
            auto& cached = _artCache[{run.front().internal_object(), ArtRole::Run}];
            if (!cached) {
                auto art = std::make_shared<VectorArt>();
                for (const auto& piece : run)
                    art->parts.push_back(pieceArt(piece, style));
                cached = art;
            }
            parent.addChild(create<VectorShape>(cached));
        }
        run.clear();
    };
    for (const auto& child : node.children()) {
        if (child.type() != pugi::node_element)
            continue;
        if (isPiece(child)) {
            run.push_back(child);
            continue;
        }
        // The waiting pieces are added before this clip, otherwise they would end up above an
        // element that follows them in the document. This also happens for elements that produce
        // no clip, such as defs, so those split a run.
        endRun();
        auto clip = element(child, style);
        if (!clip)
            continue;
        // The first child with a name becomes the parent's member; later ones with the same name
        // are still added as children but do not replace it.
        if (!clip->name().empty() && !parent.member(clip->name()))
            parent.setMember(clip->name(), clip);
        parent.addChild(clip);
        if (const char* target = child.attribute("data-mask").value(); *target)
            masks.emplace_back(clip, target);
    }
    endRun();
    // Masks are attached only once all the children exist, since a mask may come before the
    // sibling it names. Every other child with that name receives it, and a name that matches
    // nothing has no effect.
    for (const auto& [mask, target] : masks)
        for (const auto& sibling : parent.children())
            if (sibling != mask && sibling->name() == target)
                sibling->setMask(mask);
}

// Picks the builder by tag name and returns null for elements that draw nothing, which callers
// must check for. Images take no style, as nothing in it affects them.
std::shared_ptr<Clip> SvgReader::element(const pugi::xml_node& node, const Style& inherited) {
    const std::string_view name = node.name();
    if (name == "g" || name == "svg" || name == "a")
        return std::string_view(node.attribute("data-kind").value()) == "button"
                   ? button(node, styleOf(node, inherited))
                   : group(node, styleOf(node, inherited));
    if (name == "use")
        return use(node, styleOf(node, inherited));
    if (name == "path" || name == "rect" || name == "circle" || name == "ellipse" || name == "polygon" ||
        name == "polyline" || name == "line")
        return shape(node, styleOf(node, inherited));
    if (name == "image")
        return image(node);
    if (name == "text")
        return text(node, styleOf(node, inherited));
    // defs, gradients, title, desc, metadata and editors' own elements draw nothing.
    return nullptr;
}

std::shared_ptr<Clip> SvgReader::group(const pugi::xml_node& node, const Style& style) {
    auto clip = create<Clip>();
    children(node, style, *clip);
    common(node, *clip);
    timeline(node, *clip);
    return clip;
}

// Only direct children with a data-state take part; other content of the button is skipped. When
// two children claim the same state, the later one is used.
std::shared_ptr<Clip> SvgReader::button(const pugi::xml_node& node, const Style& style) {
    auto b = create<SimpleButton>();
    for (const auto& child : node.children()) {
        if (child.type() != pugi::node_element)
            continue;
        const std::string_view state = child.attribute("data-state").value();
        if (state.empty())
            continue;
        auto art = element(child, style);
        if (!art)
            continue;
        if (state == "up")
            b->setUpState(art);
        else if (state == "over")
            b->setOverState(art);
        else if (state == "down")
            b->setDownState(art);
        else if (state == "hit")
            b->setHitState(art);
        else
            fail(child, "has an unknown data-state \"" + std::string(state) + "\"");
    }
    // The up state is required because the over and down states fall back to it when they have no
    // art.
    if (!b->upState())
        fail(node, "is a button without an up state");
    common(node, *b);
    return b;
}

// An href starting with "#" copies an element of this document, while other references name a
// symbol that the library creates.
std::shared_ptr<Clip> SvgReader::use(const pugi::xml_node& node, const Style& style) {
    std::string href = hrefOf(node);
    if (href.empty())
        fail(node, "has no href");
    if (href[0] == '#') {
        // An editor's clone of an element of this same file.
        const auto target =
            _document.find_node([&](const pugi::xml_node& n) { return href.substr(1) == n.attribute("id").value(); });
        if (!target)
            fail(node, "refers to a missing element \"" + href + "\"");
        // An element that contains a clone of itself would recurse without end. The counter goes
        // up before the target is built and down afterwards, so it measures nesting and not the
        // number of clones in the document.
        if (++_cloneDepth > MaxCloneDepth)
            fail(node, "clones itself");
        // The copy sits inside a clip of its own, so that the position and name of the use do not
        // overwrite the target's.
        auto clip = create<Clip>();
        if (auto copy = element(target, style))
            clip->addChild(copy);
        --_cloneDepth;
        clip->setMatrix(Matrix::translation(numberAttribute(node, "x", 0), numberAttribute(node, "y", 0)));
        common(node, *clip);
        return clip;
    }
    // The reference is reduced to a symbol name, without extension or folders:
    // "../shapes/star.svg" becomes "star". The style of the use is not handed to the library.
    if (href.size() > 4 && href.substr(href.size() - 4) == ".svg")
        href.resize(href.size() - 4);
    if (const auto slash = href.find_last_of('/'); slash != std::string::npos)
        href = href.substr(slash + 1);
    auto clip = _library.create(href);
    // This position must be set before common, which multiplies the element's transform onto it.
    clip->setMatrix(Matrix::translation(numberAttribute(node, "x", 0), numberAttribute(node, "y", 0)));
    common(node, *clip);
    return clip;
}

std::shared_ptr<const VectorArt> SvgReader::shapeArt(const pugi::xml_node& node, const Style& style) {
    // The art is parsed once per node and then shared. If parsing throws, the entry stays null and
    // the next request tries again.
    auto& cached = _artCache[{node.internal_object(), ArtRole::Element}];
    if (!cached) {
        auto art = std::make_shared<VectorArt>();
        const std::string_view name = node.name();
        auto num = [&](const char* attribute) { return numberAttribute(node, attribute, 0); };
        if (name == "path") {
            auto path = svg::pathData(node.attribute("d").value());
            if (!path)
                fail(node, "has path data that cannot be read");
            art->path = std::move(*path);
        } else if (name == "rect") {
            art->path = rectPath(num("x"), num("y"), num("width"), num("height"), num("rx"), num("ry"));
        } else if (name == "circle") {
            art->path = ellipsePath(num("cx"), num("cy"), num("r"), num("r"));
        } else if (name == "ellipse") {
            art->path = ellipsePath(num("cx"), num("cy"), num("rx"), num("ry"));
        } else if (name == "line") {
            art->path.moveTo({num("x1"), num("y1")});
            art->path.lineTo({num("x2"), num("y2")});
        } else {
            const auto points = svg::numbers(node.attribute("points").value());
            // Coordinates come in pairs, so an odd count is an error. The list "0,0 10,0 10,10"
            // becomes one move and two lines, and a polygon then closes back to the start. An
            // empty list gives an empty path.
            if (!points || points->size() % 2 != 0)
                fail(node, "has points that cannot be read");
            for (std::size_t i = 0; i + 1 < points->size(); i += 2) {
                const Vec2 p{(*points)[i], (*points)[i + 1]};
                i == 0 ? art->path.moveTo(p) : art->path.lineTo(p);
            }
            if (name == "polygon" && !points->empty())
                art->path.close();
        }
        art->fill = name == "line" || name == "polyline" ? VectorPaint{} : style.fill;
        if (name == "polyline")
            art->fill = style.fill;
        art->evenOdd = style.evenOdd;
        art->stroke = style.stroke;
        art->strokeWidth = style.strokeWidth;
        art->cap = style.cap;
        art->join = style.join;
        art->miterLimit = style.miterLimit;
        art->opacity = fraction(node, "opacity", 1);
        art->transform = transformOf(node);
        art->finish();
        cached = art;
    }
    return cached;
}

std::shared_ptr<Clip> SvgReader::shape(const pugi::xml_node& node, const Style& style) {
    // The element's transform and opacity are the art's; the clip takes only its name and keys.
    auto clip = create<VectorShape>(shapeArt(node, style));
    // Transform and opacity are left off the clip on purpose: shapeArt has already put them in the
    // art, and setting them here as well would apply them twice.
    clip->setName(node.attribute("data-name").value());
    if (const char* keys = node.attribute("data-keys").value(); *keys) {
        std::string error;
        auto track = KeyTrack::parse(keys, &error);
        if (!track)
            fail(node, "has data-keys that " + error);
        clip->setKeys(std::move(*track));
    }
    return clip;
}

// Turns one member of a run into art, with no clip of its own. Transform and opacity therefore go
// into the art, unlike in image, where common puts them on the clip.
std::shared_ptr<const VectorArt> SvgReader::pieceArt(const pugi::xml_node& node, const Style& inherited) {
    const std::string_view name = node.name();
    if (name == "image") {
        auto art = std::make_shared<VectorArt>();
        art->picture = placedPicture(node);
        art->transform = transformOf(node);
        art->opacity = fraction(node, "opacity", 1);
        return art;
    }
    const Style style = styleOf(node, inherited);
    if (name != "g")
        return shapeArt(node, style);
    auto art = std::make_shared<VectorArt>();
    art->transform = transformOf(node);
    art->opacity = fraction(node, "opacity", 1);
    // isPiece is asked again because a group counts as a piece even when it holds titles, defs or
    // similar elements, which have nothing to draw and are skipped here.
    for (const auto& child : node.children())
        if (child.type() == pugi::node_element && isPiece(child))
            art->parts.push_back(pieceArt(child, style));
    return art;
}

// Decides whether an element can be merged into its neighbours' art. This is the case for basic
// shapes, images and groups made up of nothing else, apart from elements that draw nothing.
bool SvgReader::isPiece(const pugi::xml_node& node) {
    static constexpr std::string_view drawn[] = {"path",    "rect",     "circle", "ellipse",
                                                 "polygon", "polyline", "line",   "image"};
    static constexpr std::string_view ignored[] = {"defs",           "title",          "desc", "metadata",
                                                   "linearGradient", "radialGradient", "style"};
    // Any data- attribute asks for a clip that can be named, animated, masked with or given a
    // state, and merged art has no such clip.
    for (const auto& a : node.attributes())
        if (std::string_view(a.name()).substr(0, 5) == "data-")
            return false;
    const std::string_view name = node.name();
    if (std::find(std::begin(drawn), std::end(drawn), name) != std::end(drawn))
        return true;
    if (name != "g")
        return false;
    // One child that needs its own clip, such as a text or a named shape deep inside, keeps the
    // whole group from being merged. The test recurses, so this carries up through each enclosing
    // group.
    for (const auto& child : node.children())
        if (child.type() == pugi::node_element && !isPiece(child) &&
            std::find(std::begin(ignored), std::end(ignored), std::string_view(child.name())) == std::end(ignored))
            return false;
    return true;
}

// Loads the picture relative to the SVG file's folder and caches its placement per node, so
// repeated builds share its rasters too. A failed load leaves a null entry that is tried again
// next time.
std::shared_ptr<const PlacedPicture> SvgReader::placedPicture(const pugi::xml_node& node) {
    auto& placed = _pictureCache[node.internal_object()];
    if (!placed) {
        const std::string href = hrefOf(node);
        if (href.empty())
            fail(node, "has no href");
        std::shared_ptr<const PictureArt> art;
        try {
            art = _library.picture(_file.parent_path() / href);
        } catch (const ClipError& e) {
            // Reported with the symbol's file, which names the picture.
            throw std::runtime_error(e.what());
        }
        // Width and height each fall back to the picture's own size in pixels, so an image without
        // them is placed at its natural scale.
        const Rect place{numberAttribute(node, "x", 0), numberAttribute(node, "y", 0),
                         numberAttribute(node, "width", art->width), numberAttribute(node, "height", art->height)};
        placed = std::make_shared<PlacedPicture>(PlacedPicture{art, place, {}});
    }
    return placed;
}

std::shared_ptr<Clip> SvgReader::image(const pugi::xml_node& node) {
    auto clip = create<Picture>(placedPicture(node));
    common(node, *clip);
    return clip;
}

std::shared_ptr<Clip> SvgReader::text(const pugi::xml_node& node, const Style& style) {
    auto field = create<TextField>();
    const std::string_view kind = node.attribute("data-kind").value();
    field->setKind(kind == "input"  ? TextField::Kind::Input
                   : kind == "html" ? TextField::Kind::Html
                                    : TextField::Kind::Label);
    Rect box{numberAttribute(node, "x", 0), numberAttribute(node, "y", 0), numberAttribute(node, "width", 100),
             numberAttribute(node, "height", 20)};
    // A data-box replaces the whole rectangle, in the order x, y, width, height; it is not
    // combined with the single attributes.
    if (const char* text = node.attribute("data-box").value(); *text) {
        const auto v = svg::numbers(text);
        if (!v || v->size() != 4)
            fail(node, "has a data-box that is not four numbers");
        box = {(*v)[0], (*v)[1], (*v)[2], (*v)[3]};
    }
    field->setBox(box);
    TextFormat format;
    format.font = style.fontFamily;
    format.size = style.fontSize;
    format.align = style.align;
    format.bold = property(node, "font-weight") == "bold";
    format.italic = property(node, "font-style") == "italic";
    // Text takes only solid fills; with a gradient or no fill the format keeps its default colour.
    // Fill opacity is multiplied into the colour's alpha, so an alpha of 1 with fill-opacity 0.5
    // gives 0.5.
    if (style.fill.kind == VectorPaint::Kind::Solid) {
        format.color = style.fill.color;
        format.color.a *= float(style.fill.opacity);
    }
    field->setFormat(format);
    field->setWordWrap(truthy(node, "data-wrap"));
    // Word wrap implies several lines, so it has to be set before it is read back here.
    field->setMultiline(truthy(node, "data-multiline") || field->wordWrap());
    field->setDisplayAsPassword(truthy(node, "data-password"));
    field->setMaxChars(int(numberAttribute(node, "data-max-chars", 0)));
    for (const auto& [attribute, setter] :
         {std::pair{"data-border", &TextField::setBorder}, std::pair{"data-background", &TextField::setBackground}})
        if (const char* value = node.attribute(attribute).value(); *value) {
            const auto c = svg::color(value);
            if (!c)
                fail(node, std::string("has a ") + attribute + " that is not a colour");
            (field.get()->*setter)(*c);
        }
    // HTML fields keep their inner tags, while labels and inputs get the bare text. Both are
    // trimmed at the ends, which removes the indentation around the content in the file.
    if (field->kind() == TextField::Kind::Html)
        field->setHtmlText(std::string(trim(innerMarkup(node))));
    else
        field->setText(std::string(trim(plainText(node))));
    common(node, *field);
    return field;
}

} // namespace platform::clips
