#include "Lint.h"

#include "LevelRun.h"
#include "Solutions.h"
#include "core/Character.h"
#include "core/Config.h"
#include "core/utils/LogUtils.h"
#include "platform/base/Xml.h"
#include "world/arena/ArenaState.h"
#include "world/blocks/Block.h"
#include "world/blocks/levelBlocks/Cannon.h"
#include "world/blocks/levelBlocks/targets/Target.h"
#include "world/levelProcessor/LevelGeometry.h"
#include "world/levels/Level.h"
#include "world/levels/XmlParser.h"

#include <algorithm>
#include <sstream>

namespace {

/// Thinner than this, a box is rounded away to a sliver or a diamond.
constexpr double THINNEST_HALF_EXTENT = 40;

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

void lintTerrain(const LevelGeometry& terrain, const Level& level, LintReport& report) {
    for (std::size_t island = 0; island < terrain.islands.size(); ++island) {
        const auto& outline = terrain.points[island];
        const std::string where = outline.empty() ? std::string{} : " near " + at(outline.front());
        if (!terrain.roughTriangles[island])
            report.failures.push_back("island " + std::to_string(island) + where +
                                      " has no body: the shell passes through");
        if (!terrain.fineTriangles[island])
            report.failures.push_back("island " + std::to_string(island) + where + " cannot be drawn");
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
        if (!reachable(box.pos))
            report.warnings.push_back("box at " + at(box.pos) + " is outside the arena");
    }
}

void lintObjects(const Level& level, const LevelDocument& document, LintReport& report) {
    const auto& arena = ArenaState::i();
    if (!arena.cannon())
        report.failures.push_back("no cannon");
    else if (!reachable(level.cannon.pos))
        report.failures.push_back("the cannon at " + at(level.cannon.pos) + " is outside the arena");
    // Without a target of its own, a character's round is won before its first shot.
    for (const Character* character : {&Character::FIREBALL, &Character::DART})
        if (!document.scene && std::none_of(level.targets.begin(), level.targets.end(),
                                            [&](const auto& target) { return target.character == character; }))
            report.failures.push_back(std::string("no targets for ") + characterName(*character));
    // A target for both characters is listed once for each.
    std::vector<platform::Vec2> reported;
    for (const auto& target : level.targets)
        if (!reachable(target.pos) && std::find(reported.begin(), reported.end(), target.pos) == reported.end()) {
            report.failures.push_back("target at " + at(target.pos) + " is outside the arena");
            reported.push_back(target.pos);
        }
    for (const auto& star : arena.stars())
        if (!reachable(star->pos()))
            report.failures.push_back("star at " + at(star->pos()) + " is outside the arena");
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
            lintTerrain(*terrain, run.level(), report);
    } catch (const CorruptLevel& error) {
        report.failures.push_back(std::string("corrupt: ") + error.what());
    } catch (const platform::XmlError& error) {
        report.failures.push_back(std::string("unreadable: ") + error.what());
    }
    for (const std::string& error : capture.errors)
        report.failures.push_back("logged: " + error);
    return report;
}
