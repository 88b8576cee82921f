#pragma once

#include "core/Character.h"
#include "screens/ScreenKind.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Level;
class Menu;

/// A level read for play or editing, with what the routing needs to know of it.
struct LoadedLevel {
    std::shared_ptr<Level> level;
    int levelId = 0;
    const Character* character = &Character::FIREBALL;
    /// The display name for the loading notice.
    std::string itemName;
    bool loadedFromWorkingDir = false;
    std::string levelFileName;

    /// What the routing knows of a level already read, from the level itself.
    static LoadedLevel of(const std::shared_ptr<Level>& level);
};

/// The saved progress that the routing reads and writes. A read gives nothing for a value that is missing or
/// stored with the wrong type, and the routing then takes the default.
class SavedProgress {
public:
    virtual ~SavedProgress() = default;
    virtual const Character& currentCharacter() = 0;
    virtual std::optional<int> currentWorld(const Character& character) = 0;
    virtual void setCurrentWorld(const Character& character, int world) = 0;
    /// The pip index of the world's map: 0 for none, else the level's 1-based place in its world.
    virtual std::optional<int> mapPosition(int world, const Character& character) = 0;
    virtual bool introPlayed(const Character& character) = 0;
    /// The save stores may show their failure notice again, a few times.
    virtual void resetFailureMessages() {}
};

/// The official levels and their loading.
class LevelSource {
public:
    virtual ~LevelSource() = default;
    /// The world's level ids in play order.
    virtual std::vector<int> levelIds(int world) = 0;
    /// The id after this one in its world; -2 after the last of a world, -1 for an id of no world.
    virtual int nextLevelId(int levelId) = 0;
    /// Reads the level and calls `done` with it, or with nothing when there is no level of that id.
    virtual void load(int levelId, const Character& character,
                      std::function<void(std::optional<LoadedLevel>)> done) = 0;
    /// The developer's working folder: the level after the named file.
    virtual void loadNextWorkingLevel(const std::string&) {}
};

/// What a screen is made from. Only the fields that its kind reads are set.
struct ScreenArgs {
    int worldId = 0;
    const Character* character = nullptr;
    std::optional<LoadedLevel> level;
    bool fromLaterWorld = false;
    bool fromPreviousWorld = false;
    /// The between-worlds flight: 1 to 3 after worlds 1 to 3, 4 after the last.
    int betweenWorldsType = 0;
    std::string saveMode;
    bool publishing = false;
    std::function<void()> closeFunction;
};

/// Makes the screens of each kind; the layers that define the screens register them at start-up.
class ScreenFactories {
public:
    using Factory = std::function<std::shared_ptr<Menu>(const ScreenArgs&)>;

    void set(ScreenKind kind, Factory factory) { _factories[kind] = std::move(factory); }
    bool has(ScreenKind kind) const { return _factories.contains(kind); }
    /// A new screen of the kind; none, with an error line, when no factory is registered.
    std::shared_ptr<Menu> make(ScreenKind kind, const ScreenArgs& args = {}) const;

private:
    std::map<ScreenKind, Factory> _factories;
};
