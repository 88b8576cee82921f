#pragma once

#include "platform/clips/Clip.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/clips/Picture.h"
#include "platform/clips/TextLayout.h"
#include "platform/clips/VectorShape.h"

#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace platform::clips {

/// Builds one instance of a symbol from its SVG document.
///
/// Plain SVG: groups with transforms, path (all commands, arcs too), rect (with rounded corners), circle, ellipse,
/// polygon, polyline, line; fill and stroke with their opacities, as attributes or in `style`, inherited down the
/// groups; linear and radial gradients referenced as `url(#id)`; `<image>` placing a PNG file beside the symbol.
///
/// The symbol's own conventions, all in `data-` attributes so that editors keep them:
/// - `data-name`: the child's name (names repeat, so not `id`).
/// - `<use href="Other.svg">`: an instance of another symbol, at the use's x, y and transform; `href="#id"`
///   copies an element of the same file, as editors write clones.
/// - `data-kind="button"` on a group: a SimpleButton whose child groups carry `data-state="up|over|down|hit"`.
/// - `<text data-kind="label|input|html">`: a text field. Its box is x, y, width, height (the top-left corner, not a
///   baseline), or `data-box="x y w h"`. font-family, font-size, fill, text-anchor or `data-align`, `data-wrap`,
///   `data-multiline`, `data-max-chars`, `data-password`, `data-border` and `data-background` (colours). The
///   content is the text; for html fields the content's markup is kept as HTML text.
/// - `data-mask="name"`: this element (a rectangle) masks its siblings of that name and is not drawn.
/// - `data-frames`, `data-labels="1:intro 30:loop,idle"` on a group or the root: a timeline; `data-keys` on its
///   children (see KeyTrack); `data-stop` on a timeline makes it start stopped.
class SvgReader {
public:
    /// The art made from an element, or from the run of plain pieces that starts at it.
    enum class ArtRole { Element, Run };
    using ArtCache = std::map<std::pair<const void*, ArtRole>, std::shared_ptr<const VectorArt>>;

    SvgReader(ClipLibrary& library, const std::filesystem::path& file, const pugi::xml_document& document,
              ArtCache& artCache, std::map<const void*, std::shared_ptr<const PlacedPicture>>& pictureCache);

    /// Throws std::runtime_error with a message about what could not be read.
    std::shared_ptr<Clip> build(const std::string& symbol);

    /// Inherited presentation of shapes and text.
    struct Style {
        VectorPaint fill;
        VectorPaint stroke;
        double strokeWidth = 1;
        bool evenOdd = false;
        cairo_line_cap_t cap = CAIRO_LINE_CAP_BUTT;
        cairo_line_join_t join = CAIRO_LINE_JOIN_MITER;
        double miterLimit = 4;
        std::string fontFamily = "Quicksand";
        double fontSize = 12;
        TextFormat::Align align = TextFormat::Align::Left;
    };

private:
    std::shared_ptr<Clip> element(const pugi::xml_node& node, const Style& inherited);
    std::shared_ptr<Clip> group(const pugi::xml_node& node, const Style& style);
    std::shared_ptr<Clip> button(const pugi::xml_node& node, const Style& style);
    std::shared_ptr<Clip> use(const pugi::xml_node& node, const Style& style);
    std::shared_ptr<Clip> shape(const pugi::xml_node& node, const Style& style);
    std::shared_ptr<const VectorArt> shapeArt(const pugi::xml_node& node, const Style& style);
    /// The art of an element that is drawn as part of a larger piece.
    std::shared_ptr<const VectorArt> pieceArt(const pugi::xml_node& node, const Style& inherited);
    /// Whether an element is plain art that nothing names, keys or masks.
    static bool isPiece(const pugi::xml_node& node);
    std::shared_ptr<const PlacedPicture> placedPicture(const pugi::xml_node& node);
    std::shared_ptr<Clip> image(const pugi::xml_node& node);
    std::shared_ptr<Clip> text(const pugi::xml_node& node, const Style& style);
    void children(const pugi::xml_node& node, const Style& style, Clip& parent);
    void common(const pugi::xml_node& node, Clip& clip);
    void timeline(const pugi::xml_node& node, Clip& clip);
    Style styleOf(const pugi::xml_node& node, const Style& inherited);
    VectorPaint paintOf(std::string_view value, const VectorPaint& inherited, const char* attribute);
    void collectGradients(const pugi::xml_node& root);

    ClipLibrary& _library;
    std::filesystem::path _file;
    const pugi::xml_document& _document;
    ArtCache& _artCache;
    std::map<const void*, std::shared_ptr<const PlacedPicture>>& _pictureCache;
    std::map<std::string, pugi::xml_node> _gradients;
    static constexpr int MaxCloneDepth = 16;
    int _cloneDepth = 0;
};

} // namespace platform::clips
