/*
 * Turns levels into SVG maps, either one level per file or a sheet of many. `pictureOf` runs the
 * level, copies what the map needs into a `Picture`, then plays each solution back for its shot
 * paths and its finish text. While collecting, it grows a `Box` in world coordinates, and that box
 * later sets the view. `render` turns a `Picture` into SVG elements without touching the game
 * again. `draw` and `sheet` wrap that text in a page and hand it to `write`.
 */
#include "SvgDrawing.h"

#include "LevelRun.h"
#include "Playback.h"
#include "core/Character.h"
#include "world/arena/ArenaState.h"
#include "world/blocks/Block.h"
#include "world/levelProcessor/LevelGeometry.h"
#include "world/levels/Level.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>
#include <stdexcept>

using platform::Vec2;

namespace {

// World pixels added on each side when a `Box` is read by `width`, `height` or `viewBox`. The
// stored edges stay tight, so code that needs the visible corner subtracts it again.
constexpr double MARGIN = 100;

/// Shot colours: warm for FIREBALL, cool for DART, first shot first.
constexpr std::array<const char*, 6> FIREBALL_SHOTS{"#e8731c", "#c8102e", "#d4a017", "#8b4513", "#ff6f91", "#9c27b0"};
// Same length as the warm set, so both have one type and `pictureOf` can pick either by reference.
// The sheet's legend shows the first three of each.
constexpr std::array<const char*, 6> DART_SHOTS{"#1f6fd1", "#0e9aa7", "#5e35b1", "#2e7d32", "#4fc3f7", "#1a237e"};

// Bounds of what was added, y growing downward as in SVG. It starts inside out, left far beyond
// right, so the first point sets all four edges; `right < left` therefore means that nothing was
// added.
struct Box {
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;

    // `reach` is the half size of a square round `p`, for things drawn larger than a point.
    void add(Vec2 p, double reach = 0) {
        left = std::min(left, p.x - reach);
        top = std::min(top, p.y - reach);
        right = std::max(right, p.x + reach);
        bottom = std::max(bottom, p.y + reach);
    }
    double width() const { return right - left + 2 * MARGIN; }
    double height() const { return bottom - top + 2 * MARGIN; }
    // Origin and size in the order SVG expects. Edges 0 to 400 across and 0 to 300 down give "-100
    // -100 600 500".
    std::string viewBox() const {
        std::ostringstream text;
        text << left - MARGIN << " " << top - MARGIN << " " << width() << " " << height();
        return text.str();
    }
};

// `drawn` is false for an island that has no fine triangles; `render` fills it red.
struct Island {
    std::vector<Vec2> outline;
    bool drawn;
};

// `colour` points at a string literal from the tables above, so nothing owns or frees it.
struct Shot {
    std::vector<Vec2> path;
    const char* colour;
};

/// What a level's map shows, gathered from a run of the level and of its solutions.
struct Picture {
    std::string name;
    std::vector<Island> islands;
    std::vector<LevelObjects::Piece> pieces;
    std::vector<LevelObjects::Decal> decals;
    std::vector<Vec2> targets;
    LevelObjects::Placement cannon;
    std::vector<Shot> shots;
    /// Per solution its character and how it ends, such as "FIREBALL complete in 2".
    std::vector<std::string> finishes;
    // Must cover whatever `render` draws: it becomes the view, and what lies beyond its margin is
    // cut off.
    Box extent;
};

const char* pieceColour(LevelObjects::PieceKind kind) {
    switch (kind) {
    case LevelObjects::PieceKind::StaticBox: return "none";
    case LevelObjects::PieceKind::Water: return "#4a90d9";
    case LevelObjects::PieceKind::MovingBarrier: return "#8a6d3b";
    case LevelObjects::PieceKind::TriggeredDoor: return "#b05a2a";
    case LevelObjects::PieceKind::TentacleBlocker: return "#777777";
    }
    // Reached only by a value outside the enumerators; with no `default`, a compiler can still
    // warn when a new kind is left out of the switch.
    return "#777777";
}

struct DecalLook {
    double radius;
    const char* colour;
};

/// Stars and coins at a size that reads however small the map, the things a shot meets at their own size.
DecalLook lookOf(const LevelObjects::Decal& decal) {
    // `placement.width` is half the full width, as `rotatedRect` shows, so it serves directly as a
    // circle's radius. A decal without a width gets 20.
    const double own = decal.placement.width > 0 ? decal.placement.width : 20;
    if (decal.name.starts_with("CoinLarge"))
        return {22, "#f2c230"};
    if (decal.name == "CoinSmall")
        return {10, "#bbbbbb"};
    if (decal.name == "Bouncer")
        return {own, "#2bb3a3"};
    if (decal.name == "Rock")
        return {own, "#8d7b68"};
    if (decal.name == "BlueBrambles")
        return {own, "#3d5bc4"};
    if (decal.name == "BlueFlames")
        return {own, "#7fd0ff"};
    if (decal.name.starts_with("Little"))
        return {own, "#a0522d"};
    return {10, "#bbbbbb"};
}

// Gives "x,y x,y " for a `points` attribute; the trailing space does no harm there, and no points
// give an empty string.
std::string pointsOf(const std::vector<Vec2>& points) {
    std::ostringstream text;
    for (const Vec2 p : points)
        text << p.x << "," << p.y << " ";
    return text.str();
}

// Makes text fit for element content and for attributes in double quotes. Going character by
// character means that the ampersand of an entity just written is not escaped again.
std::string escaped(const std::string& text) {
    std::string out;
    for (const char c : text)
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    return out;
}

// `pos` is the centre and `width` and `height` are half sizes, hence the subtraction and the
// doubling. Rotation comes in radians and SVG wants degrees: pi / 2 becomes 90, turned about the
// centre. The dashes scale with `unit`, and a `unit` of 0 leaves the rectangle without an outline.
std::string rotatedRect(const LevelObjects::Placement& p, const char* fill, const char* stroke, double unit) {
    std::ostringstream text;
    text << "<rect x=\"" << p.pos.x - p.width << "\" y=\"" << p.pos.y - p.height << "\" width=\"" << 2 * p.width
         << "\" height=\"" << 2 * p.height << "\" fill=\"" << fill << "\" stroke=\"" << stroke << "\" stroke-width=\""
         << unit << "\" stroke-dasharray=\"" << 6 * unit << " " << 4 * unit << "\" transform=\"rotate("
         << p.rotation * 180 / std::numbers::pi << " " << p.pos.x << " " << p.pos.y << ")\"/>\n";
    return text.str();
}

Picture pictureOf(const LevelDocument& document, const std::optional<LevelSolutions>& solutions) {
    Picture picture;
    {
        // The run lives only in this block. `level` and the terrain are read while it exists, and
        // the picture keeps copies, so nothing in it refers to the run once the solutions are
        // played back below.
        LevelRun run(document, Character::FIREBALL);
        const Level& level = run.level();
        picture.name = level.levelName;
        if (const LevelGeometry* terrain = ArenaState::i().terrain())
            for (std::size_t island = 0; island < terrain->points.size(); ++island) {
                // `fineTriangles` runs parallel to `points`: the same index means the same island.
                picture.islands.push_back({terrain->points[island], terrain->fineTriangles[island].has_value()});
                for (const Vec2 p : terrain->points[island])
                    picture.extent.add(p);
            }
        picture.pieces = level.levelPieces;
        // The larger half side is the reach both ways, so a long box still fits after a quarter
        // turn.
        for (const auto& piece : level.levelPieces)
            picture.extent.add(piece.placement.pos, std::max(piece.placement.width, piece.placement.height));
        picture.decals = level.decals;
        // 22 is the radius `lookOf` gives a large coin.
        for (const auto& decal : level.decals)
            picture.extent.add(decal.placement.pos, 22);
        // Targets at exactly the same position become one circle. The reach of 35 is the radius
        // that `render` draws.
        for (const auto& target : level.targets)
            if (std::find(picture.targets.begin(), picture.targets.end(), target.pos) == picture.targets.end()) {
                picture.targets.push_back(target.pos);
                picture.extent.add(target.pos, 35);
            }
        picture.cannon = level.cannon;
        // 60 is the length of the barrel line in `render`, so it fits whichever way the cannon
        // points.
        picture.extent.add(level.cannon.pos, 60);
    }
    // `finishes` stays empty here, which `sheet` reads as a level without solutions.
    if (!solutions)
        return picture;
    for (const Solution& solution : solutions->solutions) {
        // Characters are told apart by address, so the solution must point at the shared
        // `Character::DART` object itself and not at a copy.
        const bool dart = solution.character == &Character::DART;
        const Playback playback = Playback::of(document, solution, nullptr);
        // Restarts for each solution, so its first path takes the first colour of its set; a
        // seventh path would take the first colour again.
        std::size_t number = 0;
        for (const auto& path : playback.paths) {
            const auto& colours = dart ? DART_SHOTS : FIREBALL_SHOTS;
            picture.shots.push_back({path, colours[number++ % colours.size()]});
            for (const Vec2 p : path)
                picture.extent.add(p);
        }
        // Gives "FIREBALL FAILS in 3" when the playback does not pass. The number counts the
        // solution's shots, not the paths played back.
        picture.finishes.push_back(std::string(characterName(*solution.character)) + " " +
                                   (playback.passed() ? playback.finish : "FAILS") + " in " +
                                   std::to_string(solution.shots.size()));
    }
    return picture;
}

/// The map's elements in world coordinates; `unit` is the width of a thin line, in world pixels.
std::string render(const Picture& picture, double unit) {
    // SVG paints in document order, so the order of these loops is the stacking: terrain lowest,
    // then pieces, decals, targets and cannon, with the shots on top.
    std::ostringstream body;
    for (const Island& island : picture.islands)
        body << "<polygon points=\"" << pointsOf(island.outline) << "\" fill=\""
             << (island.drawn ? "#5b7f3a" : "#d0342c") << "\" stroke=\"#2f4420\" stroke-width=\"" << 2 * unit
             << "\"/>\n";
    // A static box is only outlined, in the colour of the island outlines; the other kinds are
    // filled.
    for (const auto& piece : picture.pieces)
        body << (piece.kind == LevelObjects::PieceKind::StaticBox
                     ? rotatedRect(piece.placement, "none", "#2f4420", unit)
                     : rotatedRect(piece.placement, pieceColour(piece.kind), "#222222", unit));
    for (const auto& decal : picture.decals) {
        const DecalLook look = lookOf(decal);
        // A bouncer is a box, often turned to a slant that decides where it sends the shell.
        if (decal.name == "Bouncer" && decal.placement.width > 0 && decal.placement.height > 0) {
            body << rotatedRect(decal.placement, look.colour, look.colour, 0);
            // A bouncer lacking either size falls through to the circle below.
            continue;
        }
        body << "<circle cx=\"" << decal.placement.pos.x << "\" cy=\"" << decal.placement.pos.y << "\" r=\""
             << look.radius << "\" fill=\"" << look.colour << "\"><title>" << decal.name << "</title></circle>\n";
    }
    for (const Vec2 target : picture.targets)
        body << "<circle cx=\"" << target.x << "\" cy=\"" << target.y
             << "\" r=\"35\" fill=\"#c8325a\" stroke=\"#5a0f25\" "
             << "stroke-width=\"" << 3 * unit << "\"/>\n";
    const auto& cannon = picture.cannon;
    // Unit vector of the barrel. Rotation 0 gives (0, -1), which is up because y grows downward,
    // and pi / 2 gives (1, 0), to the right.
    const Vec2 aim{std::sin(cannon.rotation), -std::cos(cannon.rotation)};
    body << "<circle cx=\"" << cannon.pos.x << "\" cy=\"" << cannon.pos.y << "\" r=\"30\" fill=\"#333333\"/>\n"
         << "<line x1=\"" << cannon.pos.x << "\" y1=\"" << cannon.pos.y << "\" x2=\"" << cannon.pos.x + aim.x * 60
         << "\" y2=\"" << cannon.pos.y + aim.y * 60 << "\" stroke=\"#333333\" stroke-width=\"14\"/>\n";
    // Every shot leaves the same cannon: each is drawn a little narrower than the one before, so that none hides
    // another where they run together.
    for (std::size_t i = 0; i < picture.shots.size(); ++i) {
        const Shot& shot = picture.shots[i];
        // `back()` below needs at least one point. A skipped shot still counts in the widths of
        // the others.
        if (shot.path.empty())
            continue;
        // Three shots get widths of 5, 3.5 and 2 units. The index runs over the shots of all
        // solutions together, so a second solution's lines are narrower than the first's.
        const double width = (2 + 1.5 * static_cast<double>(picture.shots.size() - 1 - i)) * unit;
        body << "<polyline points=\"" << pointsOf(shot.path) << "\" fill=\"none\" stroke=\"" << shot.colour
             << "\" stroke-width=\"" << width << "\" stroke-linejoin=\"round\" stroke-opacity=\"0.9\"/>\n"
             << "<circle cx=\"" << shot.path.back().x << "\" cy=\"" << shot.path.back().y << "\" r=\"" << 6 * unit
             << "\" fill=\"" << shot.colour << "\"/>\n";
    }
    return body.str();
}

// Replaces an existing file. The folder must already exist, since opening a stream does not create
// it; a failed open throws to the caller of `draw` or `sheet`.
void write(const std::filesystem::path& file, const std::string& svg) {
    std::ofstream out(file);
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
    out << svg;
}

} // namespace

void SvgDrawing::draw(const LevelDocument& document, const std::optional<LevelSolutions>& solutions,
                      const std::filesystem::path& file) {
    // A level that cannot be played throws out of `draw` before the file is opened, so an earlier
    // map stays as it was.
    const Picture picture = pictureOf(document, solutions);
    const Box& extent = picture.extent;
    std::ostringstream svg;
    // The view keeps world coordinates and only the page size is halved. Since the view seldom
    // starts at 0, the background rectangle needs the same shifted corner.
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" << extent.viewBox() << "\" width=\""
        << extent.width() / 2 << "\" height=\"" << extent.height() / 2 << "\">\n"
        << "<title>" << escaped(document.fileName) << "</title>\n"
        << "<rect x=\"" << extent.left - MARGIN << "\" y=\"" << extent.top - MARGIN << "\" width=\"" << extent.width()
        << "\" height=\"" << extent.height() << "\" fill=\"#e9eef2\"/>\n"
        << render(picture, 1) << "</svg>\n";
    write(file, svg.str());
}

int SvgDrawing::sheet(const std::vector<LevelDocument>& documents, const std::filesystem::path& solutionsFolder,
                      const std::string& title, const std::filesystem::path& file) {
    int solved = 0;
    constexpr int COLUMNS = 5;
    constexpr double CELL_WIDTH = 560, CELL_HEIGHT = 360, CAPTION = 40, GAP = 16, HEADER = 56;
    // Rounds up: 11 levels give (11 + 4) / 5 = 3 rows. The height is then 56 + 3 * 416 + 16 =
    // 1320.
    const int rows = (static_cast<int>(documents.size()) + COLUMNS - 1) / COLUMNS;
    const double width = COLUMNS * (CELL_WIDTH + GAP) + GAP;
    const double height = HEADER + rows * (CELL_HEIGHT + CAPTION + GAP) + GAP;

    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " << width << " " << height << "\" width=\""
        << width << "\" height=\"" << height << "\" font-family=\"sans-serif\">\n"
        << "<rect width=\"" << width << "\" height=\"" << height << "\" fill=\"#ffffff\"/>\n"
        << "<text x=\"" << GAP << "\" y=\"36\" font-size=\"26\" font-weight=\"bold\">" << escaped(title) << "</text>\n"
        << "<text x=\"" << width - GAP << "\" y=\"36\" font-size=\"16\" text-anchor=\"end\">FIREBALL's shots warm ("
        << "<tspan fill=\"" << FIREBALL_SHOTS[0] << "\">1st</tspan> <tspan fill=\"" << FIREBALL_SHOTS[1]
        << "\">2nd</tspan> <tspan fill=\"" << FIREBALL_SHOTS[2] << "\">3rd</tspan>), DART's cool (<tspan fill=\""
        << DART_SHOTS[0] << "\">1st</tspan> <tspan fill=\"" << DART_SHOTS[1] << "\">2nd</tspan> <tspan fill=\""
        << DART_SHOTS[2] << "\">3rd</tspan>); a dot where a shot ended</text>\n";
    for (std::size_t i = 0; i < documents.size(); ++i) {
        const LevelDocument& document = documents[i];
        const std::size_t row = i / COLUMNS;
        const std::size_t column = i % COLUMNS;
        // Level 7 falls in row 1, column 2, so its cell starts at x = 16 + 2 * 576 = 1168 and y =
        // 56 + 416 = 472.
        const double x = GAP + static_cast<double>(column) * (CELL_WIDTH + GAP);
        const double y = HEADER + static_cast<double>(row) * (CELL_HEIGHT + CAPTION + GAP);
        // Declared outside the `try`, so after an exception it is still empty and the caption can
        // be written from it.
        Picture picture;
        std::string trouble;
        // Caught per level, so one that cannot be loaded or played loses only its own map, and its
        // caption tells why.
        try {
            picture = pictureOf(document, LevelSolutions::load(solutionsFolder, document.fileName));
        } catch (const std::exception& error) {
            trouble = error.what();
        }
        // Counts a level once however many solutions it has, including one whose finish reads
        // FAILS.
        if (!picture.finishes.empty())
            ++solved;
        std::string finishes;
        for (const std::string& finish : picture.finishes)
            finishes += (finishes.empty() ? "" : ", ") + finish;
        // Both caption lines have their baselines within the 40 pixels of `CAPTION`, above the
        // frame.
        svg << "<text x=\"" << x << "\" y=\"" << y + 18 << "\" font-size=\"17\"><tspan font-weight=\"bold\">"
            << escaped(document.fileName) << "</tspan> " << escaped(picture.name) << "</text>\n"
            << "<text x=\"" << x << "\" y=\"" << y + 35 << "\" font-size=\"13\" fill=\"#555555\">"
            << escaped(trouble.empty() ? (finishes.empty() ? "no solutions" : finishes) : "cannot play: " + trouble)
            << "</text>\n"
            << "<rect x=\"" << x << "\" y=\"" << y + CAPTION << "\" width=\"" << CELL_WIDTH << "\" height=\""
            << CELL_HEIGHT << "\" fill=\"#e9eef2\" stroke=\"#b0b8c0\"/>\n";
        // The caption and frame are already written, so the cell stays in the grid without a map.
        // An empty extent would give a negative width and a meaningless scale.
        if (!trouble.empty() || picture.extent.right < picture.extent.left)
            continue;
        // Thin lines stay a pixel or two wide however far the level is shrunk.
        const double scale = std::min(CELL_WIDTH / picture.extent.width(), CELL_HEIGHT / picture.extent.height());
        // The nested `svg` has its own view, so `render` can go on using world coordinates. An
        // extent of 2240 by 1080 gives scales of 0.25 and 0.33; the smaller fits both ways, as
        // `meet` does, and the unit of 0.8 / 0.25 = 3.2 world pixels comes out 0.8 wide on the
        // page.
        svg << "<svg x=\"" << x << "\" y=\"" << y + CAPTION << "\" width=\"" << CELL_WIDTH << "\" height=\""
            << CELL_HEIGHT << "\" viewBox=\"" << picture.extent.viewBox()
            << "\" preserveAspectRatio=\"xMidYMid meet\">\n"
            << render(picture, 0.8 / scale) << "</svg>\n";
    }
    svg << "</svg>\n";
    // Written only after the last level, so an exception that escapes the loop leaves an existing
    // sheet untouched.
    write(file, svg.str());
    return solved;
}
