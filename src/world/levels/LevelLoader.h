#pragma once

#include "world/levels/Level.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

/// Opens an official level: fetches its embedded document, reads it into itself and hands itself on. Loading is
/// synchronous, so the callback has run before `load` returns.
///
/// A level that cannot be read is never played: it would have no targets, be won at once and save "complete"
/// with a time of 0. The player is told and the callback gets nothing, as for an id the registry lacks.
class LevelLoader : public Level {
public:
    using DoneListener = std::function<void(std::shared_ptr<Level>)>;

    /// How the loader reaches the notices and the music, which live in higher layers; unset ones do nothing.
    struct Services {
        std::function<void(const std::string& message)> showNotice;
        std::function<std::string()> musicState;
        std::function<void(const std::string& state)> setMusicState;
    };
    static Services& services();

    static constexpr const char* NOT_IN_REGISTRY = "Failed to load level from official levels";
    static constexpr const char* CORRUPT = "Failed to load level, corrupt xml";

    using Level::Level;

    void load(DoneListener doneListener, bool changeMusicState = false);
    virtual void fail(const std::string& message, const std::string& error = {});

    std::optional<std::string> errorMessage;
    bool loadedFromLink = false;
    std::optional<std::string> originalMusicState;

protected:
    virtual void loadNextPart();
    /// The document of `levelId`, or null when the registry has none.
    virtual std::shared_ptr<const platform::Xml> fetchXml();

private:
    void finish(std::shared_ptr<Level> level);

    DoneListener _doneListener;
};
