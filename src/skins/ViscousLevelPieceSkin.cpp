/*
 * Draws a liquid as columns hanging from a line of moving surface points, in a back and a front
 * mesh. The constructor sizes both meshes from the point count, and drawing then rewrites vertex
 * positions in place. The number of points must therefore stay what it was at construction, or the
 * writes would no longer fit the buffers.
 */
#include "skins/ViscousLevelPieceSkin.h"

#include "skins/SkinPictures.h"
#include "world/blocks/levelBlocks/ViscousBlock.h"

#include <numeric>
#include <vector>

namespace {

// Each gap between two points takes six vertices of its own, so 5 points need 24 and the indices
// simply count up. Fewer than two points give an empty mesh. Sixteen-bit indices limit the surface
// to 10,923 points.
std::shared_ptr<platform::Mesh> surfaceMesh(std::size_t numPoints, std::shared_ptr<platform::Texture> texture) {
    const std::size_t count = numPoints < 2 ? 0 : 6 * (numPoints - 1);
    std::vector<platform::Vertex> vertices(count);
    for (auto& vertex : vertices)
        vertex.u = vertex.v = 0;
    std::vector<std::uint16_t> indices(count);
    std::iota(indices.begin(), indices.end(), std::uint16_t{0});
    return platform::create<platform::Mesh>(std::move(vertices), std::move(indices),
                                            std::vector<std::shared_ptr<platform::Texture>>{std::move(texture)});
}

/// Two triangles of one column, from the surface down to `bottom`: x0 and x1 its sides, y0 and y1 its surface.
void writeColumn(std::vector<platform::Vertex>& vertices, std::size_t at, double x0, double y0, double x1, double y1,
                 double bottom) {
    // The two triangles share the diagonal from (x0, y0) to (x1, bottom). Coordinates are cut to
    // whole pixels towards zero, so 12.7 becomes 12 and -12.7 becomes -12.
    const double corners[6][2] = {{x0, bottom}, {x0, y0}, {x1, bottom}, {x1, bottom}, {x0, y0}, {x1, y1}};
    for (std::size_t k = 0; k < 6; ++k) {
        vertices[at + k].x = float(int(corners[k][0]));
        vertices[at + k].y = float(int(corners[k][1]));
    }
}

} // namespace

ViscousLevelPieceSkin::ViscousLevelPieceSkin(std::shared_ptr<ViscousBlock> water)
    : LevelPieceSkin(water), _water(std::move(water)) {
    const auto& list = TextureList::i();
    const std::size_t points = _water->points().size();
    _backWater = surfaceMesh(points, SkinPictures::texture(list.waterBackground, "waterBackground"));
    _foreWater = surfaceMesh(points, SkinPictures::texture(list.water, "water"));
    _subCanvas = platform::create<platform::Sprite>();
    _subCanvas->addChild(_foreWater);
}

void ViscousLevelPieceSkin::setUp() {
    LevelPieceSkin::setUp();
    addChild(_backWater);
    update();
}

void ViscousLevelPieceSkin::draw() {
    _editing = _water->editing();
    if (_water->editorMode()) {
        const double width = _water->width(), height = _water->height();
        auto picture = SkinPictures::image(TextureList::i().water, "water");
        picture->setWidth(2 * width);
        picture->setHeight(2 * height);
        // The image's origin is its top-left corner, so it is moved by the half sizes to centre it
        // on the piece.
        picture->x = -width;
        picture->y = -height;
        addChild(picture);
    } else {
        addChild(_backWater);
        writeVertices();
    }
    LevelPieceSkin::draw();
}

void ViscousLevelPieceSkin::writeVertices() {
    const auto& points = _water->points();
    const std::size_t n = points.size();
    // The meshes are empty in this case, and n - 2 below would wrap round for n = 0 or 1.
    if (n < 2)
        return;
    const double bottom = _water->height();
    auto& fore = _foreWater->vertices();
    auto& back = _backWater->vertices();
    std::size_t at = 0;
    // Columns are written from the last gap to the first: with 4 points, i runs 2, 1, 0 and fills
    // vertices 0, 6 and 12 onwards.
    for (std::size_t i = n - 1; i-- > 0; at += 6)
        writeColumn(fore, at, points[i].pos.x, points[i].pos.y, points[i + 1].pos.x, points[i + 1].pos.y, bottom);
    // The back layer takes its heights one point further on than its sides. With 4 points the loop
    // writes columns for i = 1 and 0, and the flat one brings the total to the same three columns
    // as in front.
    at = 0;
    if (n >= 3)
        for (std::size_t i = n - 2; i-- > 0; at += 6)
            writeColumn(back, at, points[i].pos.x, points[i + 1].pos.y, points[i + 1].pos.x, points[i + 2].pos.y,
                        bottom);
    // The last column is flat at the last point's height: there is no point beyond it to lead to.
    writeColumn(back, at, points[n - 2].pos.x, points[n - 1].pos.y, points[n - 1].pos.x, points[n - 1].pos.y, bottom);
    // The vertices were changed through references, so each mesh has to be told that its data is
    // new.
    _foreWater->markVerticesChanged();
    _backWater->markVerticesChanged();
}

// Redraws keep both meshes because clear() is empty, so their release falls to this method.
void ViscousLevelPieceSkin::dispose() {
    LevelPieceSkin::dispose();
    _backWater->dispose();
    _foreWater->dispose();
}
