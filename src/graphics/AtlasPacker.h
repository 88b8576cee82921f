#pragma once

#include "platform/base/Bitmap.h"
#include "platform/base/Geometry.h"

#include <climits>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Texture;
class TextureAtlas;
namespace clips {
class Clip;
class ClipLibrary;
class TextField;
} // namespace clips
} // namespace platform

namespace pugi {
class xml_document;
}

/// How the atlas packer draws and packs clips. Gutters keep the texels of neighbours apart when the GPU filters at an
/// edge.
struct AtlasPackOptions {
    int atlasWidth = 1024;
    /// Every clip is scaled by this before it is drawn.
    double scaleFactor = 1;
    /// Transparent pixels added round every picture.
    int margin = 0;
    /// Draws each clip through its own colour transform.
    bool preserveColor = true;
    /// Measures the bounds of a clip over all its frames, so that every frame's picture knows where it lies
    /// in that frame.
    bool checkBounds = false;
    int gutterSize = 1;
    /// Above 0, every picture also gets a region inset by this many pixels, named with "GutterVersion"; a picture
    /// too small for that shrinks to nothing at its centre.
    int subTextureGutterSize = 0;
    /// Receives the packed image, when given.
    platform::Bitmap* fillBitmap = nullptr;
    /// Receives the atlas description, when given: its root element, or a new `TextureAtlas` root.
    pugi::xml_document* fillXml = nullptr;
    /// Registers the image and answers the atlas; without it the call answers null.
    bool generateAtlas = true;
};

/// Makes pictures at run time from text and vector art, packed in rows into one image.
///
/// The bitmap font of the clock and the end-of-level panel is drawn once at start-up from the few characters those
/// texts use, and registered with the GPU text fields under its name. Each glyph's cell is the character's own text
/// box, so the room the text renderer leaves around a character belongs to the cell and to its advance, and every
/// cell shares the line's height with its top on the line's top. Glyphs are white: the text fields tint them.
///
/// Clip atlases hold every frame of every child of a container, each named after its clip and frame
/// ("spark_00003"), in an image whose sides are powers of two, registered with the texture registry under the
/// atlas's name. An atlas description is written beside it, in the form the texture loader reads.
class AtlasPacker {
public:
    static constexpr int LAYOUT_WIDTH = 1024;
    static constexpr int GUTTER = 1;
    /// A frame's number in its picture's name has at least this many digits, so that frames sort in order.
    static constexpr std::size_t FRAME_DIGITS = 5;

    /// One picture while packing.
    struct TextureItem {
        platform::Bitmap graphic;
        /// The sub-texture's name; for a glyph, its character code in decimal.
        std::string textureName;
        /// The frame's label, or empty.
        std::string frameName;
        /// Where the picture lies in its untrimmed frame, as an atlas writes it: the frame's corner relative to the
        /// picture's, and the frame's size (0 x 0 when no frame was measured).
        int frameX = 0, frameY = 0, frameWidth = 0, frameHeight = 0;
        /// The item's place in the packed image.
        platform::Vec2 position;
    };

    struct GlyphSheet {
        platform::Bitmap image;
        /// The font description, in the form the GPU text fields read.
        std::string description;
    };

    using PackOptions = AtlasPackOptions;

    /// Registers a bitmap font of the characters, named `fontCustomID` or else the family.
    static void bitmapFontFromString(std::string_view chars, const std::string& fontFamily, double fontSize = 12,
                                     bool bold = false, bool italic = false, int charMarginX = 0,
                                     const std::string& fontCustomID = "");
    /// Registers a bitmap font of the characters of a prepared field, in the field's family and size, named
    /// `fontCustomID` or else the family. The field shows its own text again afterwards.
    static void bitmapFontFromTextField(platform::clips::TextField& field, int charMarginX = 0,
                                        const std::string& fontCustomID = "");
    /// A white label that sizes itself to its text, as glyphs are drawn.
    static std::shared_ptr<platform::clips::TextField> glyphField(std::string_view chars, const std::string& fontFamily,
                                                                  double fontSize, bool bold, bool italic);
    /// Draws and packs the glyphs of the field's text without registering anything; the last character first. A
    /// space is added when the text has none.
    static GlyphSheet packGlyphs(platform::clips::TextField& field, int charMarginX, const std::string& faceName);
    static GlyphSheet packGlyphs(std::string_view chars, const std::string& fontFamily, double fontSize, bool bold,
                                 bool italic, int charMarginX, const std::string& faceName);

    /// Packs every frame of every child of `container`, in child order; see the class comment.
    static std::shared_ptr<platform::TextureAtlas>
    fromClipContainer(const std::string& atlasName, platform::clips::Clip& container, const PackOptions& options = {});
    /// Packs one instance of each symbol of the library, named after its symbol. A symbol that cannot be made is
    /// logged and left out.
    static std::shared_ptr<platform::TextureAtlas> fromClassVector(const std::string& atlasName,
                                                                   platform::clips::ClipLibrary& library,
                                                                   const std::vector<std::string>& symbols,
                                                                   const PackOptions& options = {});
    /// The pictures of an atlas made from a symbol's instances: its frames, in order, and no other symbol's.
    static std::vector<std::shared_ptr<platform::Texture>> getTexturesByClass(const platform::TextureAtlas& atlas,
                                                                              std::string_view symbol);

    /// Registers a picture packed at run time under `name`, in place of any texture there, with a copy kept for
    /// restoring it after a lost context.
    static std::shared_ptr<platform::Texture> registerImage(const std::string& name, const platform::Bitmap& image,
                                                            bool mipMaps = false, double scale = 1);
    /// Places items of these sizes in rows `width` wide, `gutter` apart, in order; an item never splits.
    static std::vector<platform::Vec2> layoutChildren(const std::vector<platform::Vec2>& sizes,
                                                      int width = LAYOUT_WIDTH, int gutter = GUTTER);
    /// Copies `from` into `to` with its top-left corner at (x, y), at most `maxWidth` by `maxHeight` of it, cut at
    /// the edges of `to`.
    static void blit(const platform::Bitmap& from, platform::Bitmap& to, int x, int y, int maxWidth = INT_MAX,
                     int maxHeight = INT_MAX);
    /// `name`, "_" and the number in five digits: the name of a clip's frame in an atlas.
    static std::string appendIntToString(const std::string& name, int number);
};
