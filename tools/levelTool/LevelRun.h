#pragma once

#include "LevelDocument.h"
#include "ShotTiming.h"
#include "platform/base/Geometry.h"
#include "platform/base/RandomSource.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

class ArenaModel;
class Character;
class CursorDeck;
class Level;

/// What may differ between two runs of one level without the player doing anything differently.
struct RunSettings {
    /// The seeds of the two random streams at the level's start: play's own, the one every level of the game starts
    /// from, and a fixed one for the stream that the game seeds from the system.
    std::uint32_t seededSeed = platform::SeededRandom::kDefaultSeed;
    std::uint64_t unseededSeed = 7;
    /// Whether destroyed targets throw their gibs, as with the full particle set.
    bool gibs = true;
    /// Plays the level with only the launch and the explosion, its own cards taken out.
    bool withoutCards = false;
};

/// One level in play, without a window, on the very arena model that the game runs, with the level's own deck. The
/// presses go into the level's record at the arena's tick, as the button's do, and the next tick takes them.
///
/// Both random streams are reseeded at the level's start, as the game reseeds them, so a run repeats exactly: a copy
/// of the process (a fork) made between shots plays on exactly as the original would.
///
/// The arena is a singleton, so only one run lives in a process at a time.
class LevelRun {
public:
    /// Ticks a shot may take before it counts as ended; a shell that never lands is a shot that did nothing.
    static constexpr int SHOT_TICK_LIMIT = 900;
    /// Ticks after the shell is gone for its shrapnel to land (a piece of shrapnel lives at most 40).
    static constexpr int SETTLE_TICKS = 45;

    /// The graphics configuration that gives the decal kinds and each world's roundness; none plays with the
    /// full rounding and no decals.
    static std::filesystem::path& configFile();

    /// Throws `CorruptLevel` (or `platform::XmlError`) for a document the game would not play.
    LevelRun(const LevelDocument& document, const Character& character, const RunSettings& settings = {});
    ~LevelRun();
    LevelRun(const LevelRun&) = delete;
    LevelRun& operator=(const LevelRun&) = delete;

    /// Plays one shot from the launch; `path`, when given, collects the shell's position at every tick.
    ShotOutcome play(const ShotTiming& shot, std::vector<platform::Vec2>* path = nullptr);

    bool won() const { return _won; }
    int shots() const;
    int targetCount() const;
    int starsLeft() const;
    /// "complete", "oneStar" or "incomplete" as a win would save it; "unwon" before the win.
    std::string finishState() const;
    const Level& level() const { return *_level; }
    /// Whether the card after the launch at `index` (0 = the first) ends on release.
    bool isHoldCard(std::size_t index) const;
    /// The cards after the launch, the explosion last.
    std::size_t cardCount() const;
    const Character& character() const { return *_character; }

private:
    void tick();
    std::uint64_t destroyedTargets() const;

    const Character* _character;
    std::shared_ptr<Level> _level;
    std::shared_ptr<ArenaModel> _model;
    std::shared_ptr<CursorDeck> _deck;
    bool _won = false;
};
