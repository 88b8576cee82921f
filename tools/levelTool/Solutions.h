#pragma once

#include "ShotTiming.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class Character;

/// The proven ways through one level: per character its shots, the finish state they reach and the narrowest
/// timing window they had when they were found.
///
/// One document per level, named after the level's file, with a `solutions` root:
///
///     <solutions level="w101_firstLevel">
///       <solution character="FIREBALL" finish="complete" narrowestWindow="6">
///         <shot><card press="23"/></shot>
///         <shot><card press="12" release="20"/><card press="44"/></shot>
///       </solution>
///     </solutions>
///
/// A card's frames count from its shot's launch; a card without `release` is a click.
struct Solution {
    const Character* character = nullptr;
    std::string finish;
    int narrowestWindow = 0;
    std::vector<ShotTiming> shots;
};

struct LevelSolutions {
    std::string level;
    std::vector<Solution> solutions;

    const Solution* find(const Character& character) const;
    /// Puts `solution` in place of the character's old one.
    void replace(Solution solution);

    static std::filesystem::path fileFor(const std::filesystem::path& folder, const std::string& level);
    /// None when the level has no file; throws `platform::XmlError` or `std::runtime_error` for a broken one.
    static std::optional<LevelSolutions> load(const std::filesystem::path& folder, const std::string& level);
    void save(const std::filesystem::path& folder) const;
};

/// "FIREBALL" or "DART".
const char* characterName(const Character& character);
