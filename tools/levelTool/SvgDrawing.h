#pragma once

#include "LevelDocument.h"
#include "Solutions.h"

#include <filesystem>
#include <optional>
#include <vector>

/// Maps of levels for their makers: the terrain as the arena builds it (islands that cannot be drawn in red), the
/// other pieces as their boxes, the cannon, targets, stars and decals, and the path of every shot of the given
/// solutions, a dot where each shot ended. FIREBALL's shots are drawn in warm colours, DART's in cool ones, each shot
/// of a solution in a colour of its own.
namespace SvgDrawing {

/// One level, at half size.
void draw(const LevelDocument& document, const std::optional<LevelSolutions>& solutions,
          const std::filesystem::path& file);

/// A world's levels at a glance: a grid of five to a row, the world map's islands, each level drawn small under its
/// file and display name with the paths of its solutions from `solutionsFolder`; how many levels have solutions.
int sheet(const std::vector<LevelDocument>& documents, const std::filesystem::path& solutionsFolder,
          const std::string& title, const std::filesystem::path& file);

} // namespace SvgDrawing
