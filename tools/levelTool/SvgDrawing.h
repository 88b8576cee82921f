#pragma once

#include "LevelDocument.h"
#include "Solutions.h"

#include <filesystem>
#include <optional>

/// A map of a level for its maker: the terrain as the arena builds it (islands that cannot be drawn in red), the
/// other pieces as their boxes, the cannon, targets, stars and decals, and the path of every shot of the given
/// solutions, one colour per character, a dot where each shot ended.
namespace SvgDrawing {

void draw(const LevelDocument& document, const std::optional<LevelSolutions>& solutions,
          const std::filesystem::path& file);

} // namespace SvgDrawing
