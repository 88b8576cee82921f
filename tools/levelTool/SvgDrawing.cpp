#include "SvgDrawing.h"

#include "LevelRun.h"
#include "Playback.h"
#include "core/Character.h"
#include "world/arena/ArenaState.h"
#include "world/blocks/Block.h"
#include "world/levelProcessor/LevelGeometry.h"
#include "world/levels/Level.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>
#include <stdexcept>

using platform::Vec2;

namespace {

constexpr double MARGIN = 100;

struct Box {
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;

    void add(Vec2 p, double reach = 0) {
        left = std::min(left, p.x - reach);
        top = std::min(top, p.y - reach);
        right = std::max(right, p.x + reach);
        bottom = std::max(bottom, p.y + reach);
    }
};

const char* pieceColour(LevelObjects::PieceKind kind) {
    switch (kind) {
    case LevelObjects::PieceKind::StaticBox: return "none";
    case LevelObjects::PieceKind::Water: return "#4a90d9";
    case LevelObjects::PieceKind::MovingBarrier: return "#8a6d3b";
    case LevelObjects::PieceKind::TriggeredDoor: return "#b05a2a";
    case LevelObjects::PieceKind::TentacleBlocker: return "#777777";
    }
    return "#777777";
}

std::string pointsOf(const std::vector<Vec2>& points) {
    std::ostringstream text;
    for (const Vec2 p : points)
        text << p.x << "," << p.y << " ";
    return text.str();
}

std::string rotatedRect(const LevelObjects::Placement& p, const char* fill, const char* stroke) {
    std::ostringstream text;
    text << "<rect x=\"" << p.pos.x - p.width << "\" y=\"" << p.pos.y - p.height << "\" width=\"" << 2 * p.width
         << "\" height=\"" << 2 * p.height << "\" fill=\"" << fill << "\" stroke=\"" << stroke
         << "\" stroke-dasharray=\"6 4\" transform=\"rotate(" << p.rotation * 180 / std::numbers::pi << " " << p.pos.x
         << " " << p.pos.y << ")\"/>\n";
    return text.str();
}

} // namespace

void SvgDrawing::draw(const LevelDocument& document, const std::optional<LevelSolutions>& solutions,
                      const std::filesystem::path& file) {
    std::ostringstream body;
    Box extent;
    {
        LevelRun run(document, Character::FIREBALL);
        const Level& level = run.level();
        if (const LevelGeometry* terrain = ArenaState::i().terrain())
            for (std::size_t island = 0; island < terrain->points.size(); ++island) {
                const bool drawn = terrain->fineTriangles[island].has_value();
                body << "<polygon points=\"" << pointsOf(terrain->points[island]) << "\" fill=\""
                     << (drawn ? "#5b7f3a" : "#d0342c") << "\" stroke=\"#2f4420\" stroke-width=\"2\"/>\n";
                for (const Vec2 p : terrain->points[island])
                    extent.add(p);
            }
        for (const auto& piece : level.levelPieces) {
            if (piece.kind == LevelObjects::PieceKind::StaticBox)
                body << rotatedRect(piece.placement, "none", "#2f4420");
            else
                body << rotatedRect(piece.placement, pieceColour(piece.kind), "#222222");
            extent.add(piece.placement.pos, std::max(piece.placement.width, piece.placement.height));
        }
        for (const auto& decal : level.decals) {
            const bool star = decal.name == "CoinLarge";
            body << "<circle cx=\"" << decal.placement.pos.x << "\" cy=\"" << decal.placement.pos.y << "\" r=\""
                 << (star ? 22 : 10) << "\" fill=\"" << (star ? "#f2c230" : "#bbbbbb") << "\"><title>" << decal.name
                 << "</title></circle>\n";
            extent.add(decal.placement.pos, 22);
        }
        for (const auto& target : level.targets) {
            body << "<circle cx=\"" << target.pos.x << "\" cy=\"" << target.pos.y
                 << "\" r=\"35\" fill=\"#c8325a\" stroke=\"#5a0f25\" stroke-width=\"3\"/>\n";
            extent.add(target.pos, 35);
        }
        const auto& cannon = level.cannon;
        const Vec2 aim{std::sin(cannon.rotation), -std::cos(cannon.rotation)};
        body << "<circle cx=\"" << cannon.pos.x << "\" cy=\"" << cannon.pos.y << "\" r=\"30\" fill=\"#333333\"/>\n"
             << "<line x1=\"" << cannon.pos.x << "\" y1=\"" << cannon.pos.y << "\" x2=\"" << cannon.pos.x + aim.x * 60
             << "\" y2=\"" << cannon.pos.y + aim.y * 60 << "\" stroke=\"#333333\" stroke-width=\"14\"/>\n";
        extent.add(cannon.pos, 60);
    }
    if (solutions)
        for (const Solution& solution : solutions->solutions) {
            const char* colour = solution.character == &Character::DART ? "#1f6fd1" : "#e8731c";
            for (const auto& path : Playback::of(document, solution, nullptr).paths) {
                if (path.empty())
                    continue;
                body << "<polyline points=\"" << pointsOf(path) << "\" fill=\"none\" stroke=\"" << colour
                     << "\" stroke-width=\"3\" stroke-opacity=\"0.8\"/>\n"
                     << "<circle cx=\"" << path.back().x << "\" cy=\"" << path.back().y << "\" r=\"6\" fill=\""
                     << colour << "\"/>\n";
                for (const Vec2 p : path)
                    extent.add(p);
            }
        }

    std::ofstream out(file);
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
    const double left = extent.left - MARGIN, top = extent.top - MARGIN;
    const double width = extent.right - extent.left + 2 * MARGIN, height = extent.bottom - extent.top + 2 * MARGIN;
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" << left << " " << top << " " << width << " " << height
        << "\" width=\"" << width / 2 << "\" height=\"" << height / 2 << "\">\n"
        << "<title>" << document.fileName << "</title>\n"
        << "<rect x=\"" << left << "\" y=\"" << top << "\" width=\"" << width << "\" height=\"" << height
        << "\" fill=\"#e9eef2\"/>\n"
        << body.str() << "</svg>\n";
}
