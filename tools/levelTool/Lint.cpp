#include "Lint.h"

#include "LevelRun.h"
#include "Solutions.h"
#include "core/Character.h"
#include "core/Config.h"
#include "core/utils/LogUtils.h"
#include "platform/base/Xml.h"
#include "world/arena/ArenaState.h"
#include "world/blocks/Block.h"
#include "world/blocks/decals/DecalFactory.h"
#include "world/blocks/levelBlocks/Cannon.h"
#include "world/blocks/levelBlocks/targets/Target.h"
#include "world/levelProcessor/LevelGeometry.h"
#include "world/levels/Level.h"
#include "world/levels/XmlParser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

namespace {

/// Thinner than this, a box is rounded away to a sliver or a diamond.
constexpr double THINNEST_HALF_EXTENT = 40;
/// The share of an island's area that its drawn mesh may miss or add, for the arcs' rounding.
constexpr double DRAWN_AREA_TOLERANCE = 0.01;
/// A thing counts as buried once a box comes closer to its centre than this share of its half-extent: seated on
/// ground it may sink a little, but not a quarter of its height.
constexpr double BURIED_SHARE = 0.5;
/// The sizes of things the level gives no size for: the cannon's and a target's half-extents.
constexpr double TARGET_HALF_EXTENT = 35;

/// The decal kinds that must sit in the open, reachable and seen: stars, coins and critters.
constexpr std::array<std::string_view, 5> LOOSE_KINDS{"CoinLarge", "CoinLargeDart", "CoinSmall", "LittleGuy",
                                                      "LittleRollyGuy"};

std::string at(platform::Vec2 p) {
    std::ostringstream text;
    text << "(" << p.x << ", " << p.y << ")";
    return text.str();
}

/// The shell's own test: it bursts past the bottom or either side, never at the top.
bool reachable(platform::Vec2 p) {
    const auto& bounds = Config::ARENA_BOUNDS;
    return p.x >= bounds.x && p.x <= bounds.right() && p.y <= bounds.bottom();
}

bool inside(const std::vector<platform::Vec2>& outline, platform::Vec2 p) {
    bool in = false;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const auto a = outline[i], b = outline[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            in = !in;
    }
    return in;
}

/// Errors that the world logs while it builds the level (an unknown decal, a bad style id) are faults of the file.
class ErrorCapture {
public:
    ErrorCapture() : _saved(LogUtils::sinks()) {
        auto sinks = _saved;
        sinks.console = [this](const std::string& line) {
            if (line.starts_with("ERROR - "))
                errors.push_back(line.substr(8));
        };
        LogUtils::setSinks(sinks);
    }
    ~ErrorCapture() { LogUtils::setSinks(_saved); }
    ErrorCapture(const ErrorCapture&) = delete;
    ErrorCapture& operator=(const ErrorCapture&) = delete;

    std::vector<std::string> errors;

private:
    LogUtils::Sinks _saved;
};

double outlineArea(const std::vector<platform::Vec2>& outline) {
    double twice = 0;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++)
        twice += outline[j].x * outline[i].y - outline[i].x * outline[j].y;
    return std::abs(twice) / 2;
}

double trianglesArea(const std::vector<platform::Vec2>& corners) {
    double area = 0;
    for (std::size_t k = 0; k + 2 < corners.size(); k += 3) {
        const auto a = corners[k], b = corners[k + 1], c = corners[k + 2];
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

void lintTerrain(const LevelGeometry& terrain, const Level& level, bool scene, LintReport& report) {
    for (std::size_t island = 0; island < terrain.islands.size(); ++island) {
        const auto& outline = terrain.points[island];
        const std::string name =
            "island " + std::to_string(island) + (outline.empty() ? std::string{} : " near " + at(outline.front()));
        if (!terrain.roughTriangles[island])
            report.failures.push_back(name + " has no body: the shell passes through");
        if (!terrain.fineTriangles[island])
            report.failures.push_back(name + " cannot be drawn");
        // A mesh that leaves part of the outline bare shows a hole where the shell still strikes ground.
        else if (outline.size() >= 3 && std::abs(trianglesArea(*terrain.fineTriangles[island]) - outlineArea(outline)) >
                                            DRAWN_AREA_TOLERANCE * outlineArea(outline))
            report.failures.push_back(name + " is drawn only in part");
    }
    for (const auto& piece : level.levelPieces) {
        if (piece.kind != LevelObjects::PieceKind::StaticBox)
            continue;
        const auto& box = piece.placement;
        bool kept = false;
        for (std::size_t island = 0; island < terrain.points.size() && !kept; ++island)
            kept = terrain.roughTriangles[island] && terrain.points[island].size() >= 3 &&
                   inside(terrain.points[island], box.pos);
        if (!kept)
            report.failures.push_back("box at " + at(box.pos) + " vanishes from the terrain");
        else if (std::min(box.width, box.height) < THINNEST_HALF_EXTENT)
            report.warnings.push_back("box at " + at(box.pos) + " is thinner than 40 px a side");
        // A scene's terrain is scenery; in play, ground beyond the arena's edge is ground no shot reaches.
        if (!reachable(box.pos))
            (scene ? report.warnings : report.failures).push_back("box at " + at(box.pos) + " is outside the arena");
    }
}

/// How far `p` lies from the box (0 inside it).
double distanceTo(const LevelObjects::Placement& box, platform::Vec2 p) {
    const double dx = p.x - box.pos.x, dy = p.y - box.pos.y;
    const double c = std::cos(box.rotation), s = std::sin(box.rotation);
    const double alongX = std::abs(dx * c + dy * s) - box.width, alongY = std::abs(-dx * s + dy * c) - box.height;
    return std::hypot(std::max(alongX, 0.0), std::max(alongY, 0.0));
}

/// A thing of the level that must not sit in terrain nor outside the arena.
struct Loose {
    std::string what;
    platform::Vec2 pos;
    double size;
};

std::vector<Loose> looseThings(const Level& level) {
    std::vector<Loose> things{{"the cannon", level.cannon.pos, std::max(level.cannon.width, level.cannon.height)}};
    // A target for both characters is listed once for each.
    std::vector<platform::Vec2> targets;
    for (const auto& target : level.targets)
        if (std::find(targets.begin(), targets.end(), target.pos) == targets.end()) {
            things.push_back({"target", target.pos, TARGET_HALF_EXTENT});
            targets.push_back(target.pos);
        }
    std::vector<std::pair<std::string, platform::Vec2>> decals;
    for (const auto& decal : level.decals) {
        if (std::find(LOOSE_KINDS.begin(), LOOSE_KINDS.end(), decal.name) == LOOSE_KINDS.end() ||
            std::find(decals.begin(), decals.end(), std::pair{decal.name, decal.placement.pos}) != decals.end())
            continue;
        decals.emplace_back(decal.name, decal.placement.pos);
        const DecalInfo* kind = DecalFactory::info(decal.name);
        const double width = decal.placement.width >= 0 ? decal.placement.width : kind ? kind->width : 0;
        things.push_back({decal.name, decal.placement.pos, width});
    }
    return things;
}

void lintLooseThings(const Level& level, LintReport& report) {
    for (const Loose& thing : looseThings(level)) {
        if (!reachable(thing.pos)) {
            report.failures.push_back(thing.what + " at " + at(thing.pos) + " is outside the arena");
            continue;
        }
        for (const auto& piece : level.levelPieces)
            if (piece.kind == LevelObjects::PieceKind::StaticBox &&
                distanceTo(piece.placement, thing.pos) < BURIED_SHARE * thing.size) {
                report.failures.push_back(thing.what + " at " + at(thing.pos) + " is buried in the box at " +
                                          at(piece.placement.pos));
                break;
            }
    }
}

void lintObjects(const Level& level, const LevelDocument& document, LintReport& report) {
    const auto& arena = ArenaState::i();
    if (!arena.cannon())
        report.failures.push_back("no cannon");
    else
        lintLooseThings(level, report);
    // Without a target of its own, a character's round is won before its first shot.
    for (const Character* character : {&Character::FIREBALL, &Character::DART})
        if (!document.scene && std::none_of(level.targets.begin(), level.targets.end(),
                                            [&](const auto& target) { return target.character == character; }))
            report.failures.push_back(std::string("no targets for ") + characterName(*character));
}

} // namespace

LintReport LintReport::of(const LevelDocument& document) {
    LintReport report;
    ErrorCapture capture;
    try {
        // The arena builds the terrain from the world's roundness exactly as the game does.
        LevelRun run(document, Character::FIREBALL);
        lintObjects(run.level(), document, report);
        if (const LevelGeometry* terrain = ArenaState::i().terrain())
            lintTerrain(*terrain, run.level(), document.scene, report);
    } catch (const CorruptLevel& error) {
        report.failures.push_back(std::string("corrupt: ") + error.what());
    } catch (const platform::XmlError& error) {
        report.failures.push_back(std::string("unreadable: ") + error.what());
    }
    for (const std::string& error : capture.errors)
        report.failures.push_back("logged: " + error);
    return report;
}
