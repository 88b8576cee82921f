/*
 * Draws one picture as a strip of tiles repeated across the stage, which scrolls and zooms by a
 * share of the camera's movement. The pan and zoom methods only change the scroll and the zoom,
 * then call setUV, which works out the number of tiles, their places and their texture coordinates
 * afresh. It ends in layEdges, which copies the tiles' places to stretch the first and last rows
 * of the picture up and down when that is switched on.
 */
#include "graphics/background/ParalaxBackgroundLayer.h"

#include "platform/scene/Image.h"
#include "platform/scene/Stage.h"

#include <cmath>

namespace {

// A strip shows at 70% of its configured height: 1024 gives 716.8 at zoom 1.
constexpr double DRAWN_HEIGHT = 0.7;
constexpr double DESIGN_CENTRE_X = 480;
constexpr double DESIGN_CENTRE_Y = 270;
/// Each tile is drawn this much further left than the one before, so neighbours overlap and no seam shows.
constexpr double TILE_OVERLAP = 2;

// A layer can be laid out before it is on a stage; the design width stands in until then.
double stageWidth(const platform::DisplayObject& object) {
    const auto* stage = object.stage();
    return stage ? stage->stageWidth() : platform::Stage::DESIGN_WIDTH;
}

double stageHeight(const platform::DisplayObject& object) {
    const auto* stage = object.stage();
    return stage ? stage->stageHeight() : platform::Stage::DESIGN_HEIGHT;
}

/// Shows one row of texels of `from`'s span, stretched over `edge`'s box.
void showRow(platform::Image& edge, const platform::Image& from, double v, double y, double height) {
    const double u = from.texCoords(0).x, right = from.texCoords(1).x;
    edge.setTexCoords(0, u, v);
    edge.setTexCoords(1, right, v);
    edge.setTexCoords(2, u, v);
    edge.setTexCoords(3, right, v);
    edge.x = from.x;
    edge.y = y;
    edge.scaleX = from.scaleX;
    edge.scaleY = height / edge.quadHeight();
    edge.visible = height > 0;
}

} // namespace

// Fractions of the height and offsets are dropped. _scroll reads _recentreOffset, which must
// therefore be declared before it in the class.
ParalaxBackgroundLayer::ParalaxBackgroundLayer(std::string textureName, double paralaxAmount, double height,
                                               double yOffset, double recentreOffset)
    : paralaxAmount(paralaxAmount), textureName(std::move(textureName)), _height(int(height)), _yOffset(int(yOffset)),
      _recentreOffset(int(recentreOffset)), _scroll{double(_recentreOffset), 0} {}

void ParalaxBackgroundLayer::setUp() {
    Sprite::setUp();
    _canvas->touchable = false;
    touchable = false;
    addChild(_canvas);
}

void ParalaxBackgroundLayer::setTexture(std::shared_ptr<platform::Texture> texture) {
    _texture = std::move(texture);
    _imageSize = {};
    // The width keeps the picture's shape: 2048 x 512 at height 256 gives 1024 x 256. Without a
    // picture the size stays zero and setUV lays no tiles.
    if (_texture && _texture->height() > 0)
        _imageSize = {_texture->width() * _height / _texture->height(), double(_height)};
    for (const auto& image : _images)
        image->setTexture(_texture);
    for (const auto& edge : _topEdges)
        edge->setTexture(_texture);
    for (const auto& edge : _bottomEdges)
        edge->setTexture(_texture);
    setUV();
}

void ParalaxBackgroundLayer::extendEdges() {
    _extendsEdges = true;
    setUV();
}

void ParalaxBackgroundLayer::layEdges() {
    const std::size_t count = _extendsEdges ? _images.size() : 0;
    for (auto* edges : {&_topEdges, &_bottomEdges}) {
        while (edges->size() > count) {
            _canvas->removeChild(edges->back());
            edges->pop_back();
        }
        while (edges->size() < count) {
            edges->push_back(platform::create<platform::Image>(_texture));
            edges->back()->touchable = false;
            // Index 0 puts the run-on behind the tiles.
            _canvas->addChildAt(edges->back(), 0);
        }
    }
    // Past this point _texture is set, since setUV makes tiles only when there is one.
    if (count == 0)
        return;
    // The centres of the first and last rows of texels, so that filtering brings in nothing from inside.
    const double halfTexel = 0.5 / std::max(1.0, _texture->height());
    // However far the strip scrolls, its run-on reaches a stage's height past the view on either side.
    const double reach = 2 * std::max(stageWidth(*this), stageHeight(*this));
    for (std::size_t i = 0; i < count; ++i) {
        const auto& tile = *_images[i];
        const double top = tile.y, bottom = tile.y + tile.quadHeight() * tile.scaleY;
        // The box ends exactly at the tile: a top of 100 with a reach of 1920 gives y = -1920 and
        // a height of 2020.
        showRow(*_topEdges[i], tile, halfTexel, top - reach - std::max(0.0, top), reach + std::max(0.0, top));
        showRow(*_bottomEdges[i], tile, 1 - halfTexel, bottom, reach + std::max(0.0, -bottom));
    }
}

void ParalaxBackgroundLayer::moveScreen(platform::Vec2 delta) {
    // The scroll runs against the pan: 10 to the right at an amount of 0.3 takes 3 off, which
    // moves the strip 3 to the right.
    _scroll -= platform::Vec2{delta.x, delta.y * Y_PARALAX_RATIO} * paralaxAmount;
    setUV();
}

void ParalaxBackgroundLayer::moveScreenTo(platform::Vec2 position) {
    const double z = zoom(), still = 1 - paralaxAmount;
    // Replaces the scroll whatever it was. At amount 0.3, zoom 1 and no recentring, an x of 100
    // gives -30 + 336 = 306.
    _scroll = position * -paralaxAmount +
              platform::Vec2{DESIGN_CENTRE_X * still * z + _recentreOffset * z, DESIGN_CENTRE_Y * still * z};
    setUV();
}

void ParalaxBackgroundLayer::zoomScreen(double factor) {
    // A factor of 2 at amount 0.3 gives 1.3. Steps do not combine: at 0.5, two of 2 give 2.25 but
    // one of 4 gives 2.5.
    const double f = 1 + (factor - 1) * paralaxAmount;
    const double before = zoom();
    // The strip's point at the design centre, in unzoomed units. The scroll grows to hold it
    // there: from 0, zooming 1 to 1.3 adds 480 * 0.3 = 144.
    const platform::Vec2 centre{(DESIGN_CENTRE_X + _scroll.x) / before, (DESIGN_CENTRE_Y + _scroll.y) / before};
    _zoom *= f;
    _scroll += centre * (zoom() - before);
    setUV();
}

void ParalaxBackgroundLayer::reset() {
    _zoom = 1;
    setUV();
}

void ParalaxBackgroundLayer::setUV() {
    const double tileWidth = _imageSize.x * zoom() * DRAWN_HEIGHT;
    const double tileHeight = _imageSize.y * zoom() * DRAWN_HEIGHT;
    const double width = stageWidth(*this);
    std::size_t count = 0;
    if (_texture && std::isfinite(tileWidth) && tileWidth >= SMALLEST_TILE && tileHeight > 0) {
        // Enough tiles to reach the right edge even after every tile's overlap.
        const double overlaps = TILE_OVERLAP * (std::ceil(width / tileWidth) + 1);
        // The extra tile makes up for a first one cut short by the scroll: 700 wide on a 960 stage
        // gives ceil(966 / 700) + 1 = 3.
        count = std::size_t(std::ceil((width + overlaps) / tileWidth)) + 1;
    }
    while (_images.size() > count) {
        _canvas->removeChild(_images.back());
        _images.pop_back();
    }
    while (_images.size() < count) {
        _images.push_back(platform::create<platform::Image>(_texture));
        _images.back()->touchable = false;
        _canvas->addChild(_images.back());
    }
    if (count == 0) {
        layEdges();
        return;
    }

    // fmod keeps the sign, so a second pass brings negative scrolls into range: -100 with tiles of
    // 700 gives 600, and the first tile shows its last 100.
    const double offset = std::fmod(std::fmod(_scroll.x, tileWidth) + tileWidth, tileWidth);
    double w = tileWidth - offset;
    double x = 0;
    for (std::size_t i = 0; i < _images.size(); ++i) {
        const double shift = TILE_OVERLAP * double(i);
        double u = (_scroll.x + x) / tileWidth;
        u -= std::floor(u);
        // Rounding can leave a tile that starts at the picture's left edge just under 1; it is
        // brought to about 0, so that it spans 0 to 1 and not 1 to 2.
        if (u > 0.99)
            u -= 1;
        const auto& image = _images[i];
        image->x = x - shift;
        image->y = -_scroll.y + _yOffset * zoom();
        // The width left can be negative after a first tile wider than the stage: 2000 on 960
        // leaves 962 - 2000 = -1038, drawn as nothing.
        image->scaleX = std::max(w, 0.0) / image->quadWidth();
        image->scaleY = tileHeight / image->quadHeight();
        const double right = u + std::max(w, 0.0) / tileWidth;
        image->setTexCoords(0, u, 0);
        image->setTexCoords(1, right, 0);
        image->setTexCoords(2, u, 1);
        image->setTexCoords(3, right, 1);
        x += w;
        w = tileWidth;
        // The next tile reaches exactly the right edge where it is drawn, after its overlap.
        const double reach = width + TILE_OVERLAP * double(i + 1);
        // With tiles of 700 on a 960 stage and a first one of 100, the third starts at 800 and is
        // cut to 964 - 800 = 164; drawn from 796, it ends at 960.
        if (x + w > reach)
            w = reach - x;
    }
    // Comes last because the edges copy the tiles' final places and coordinates.
    layEdges();
}
