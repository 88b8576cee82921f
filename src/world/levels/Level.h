#pragma once

#include "platform/base/EventDispatcher.h"
#include "platform/base/Xml.h"
#include "world/levels/LevelObjects.h"
#include "world/levels/LevelOptions.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class Character;
class MarrowickStyle;
class Replay;

/// One level in memory: names and numbers, the cannon, pieces, targets, decals, deck, island skins, options, and
/// the name of the replay recorded or played on it.
///
/// At most one level is current, reached through `Level::i()`. Making a level (with `platform::create`) makes it
/// current at once and disposes the one before; reading `i()` with none set makes a stand-by level. Disposing only
/// lets go of the current-level reference: whoever still holds a level keeps all of it.
///
/// The objects are the placements a document gives (`LevelObjects`); the arena makes bodies and skins from them.
class Level : public platform::EventDispatcher {
public:
    Level(int levelId, const Character& character);

    /// The current level; a stand-by level (id -1, FIREBALL, defaults) when none is set.
    static std::shared_ptr<Level> i();
    /// Disposes the current level, unless it is `level` itself.
    static void setI(std::shared_ptr<Level> level);
    static bool isSet();

    virtual void dispose();
    virtual std::string toString() const;

    bool isIntro() const;
    bool isFirstFewLevels() const;
    /// The replay's name, else the creature's, else the display name, else "Marrowick".
    std::string itemName() const;

    int levelId;
    const Character* character;
    /// The document the level was read from; the editor compares against it before saving.
    std::shared_ptr<const platform::Xml> levelXml;
    bool isLoadedFromWorkingDir = false;
    std::string levelFileName;
    std::string levelName;
    int levelStyleId = 1;
    /// The launcher: position in pixels, rotation in radians.
    LevelObjects::Placement cannon{{200, 200}, 60, 60, 0};
    std::string creatureName;
    const MarrowickStyle* creatureMarrowickStyle = nullptr;
    /// The replay recorded or played on this level; the arena sets it as it starts.
    std::shared_ptr<Replay> replay;
    /// The name of `replay`, kept with it; none while no replay is set.
    std::optional<std::string> replayName;
    std::vector<LevelObjects::Piece> levelPieces;
    std::vector<int> islandSkins;
    std::vector<LevelObjects::Decal> decals;
    std::vector<LevelObjects::Target> targets;
    /// The cards between the launch and the final explosion, which the deck adds round them.
    std::vector<LevelObjects::Ability> abilities;
    LevelOptions levelOptions;

protected:
    void setUp() override;

private:
    static std::shared_ptr<Level>& current();
};
