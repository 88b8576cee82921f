#include "world/levels/LevelLoader.h"

#include "core/utils/LogUtils.h"
#include "platform/base/NumberText.h"
#include "world/levels/LevelList.h"
#include "world/levels/XmlParser.h"

LevelLoader::Services& LevelLoader::services() {
    static Services hooks;
    return hooks;
}

void LevelLoader::load(DoneListener doneListener, bool changeMusicState) {
    if (changeMusicState) {
        originalMusicState = services().musicState ? services().musicState() : std::string();
        if (services().setMusicState)
            services().setMusicState("game");
    }
    _doneListener = std::move(doneListener);
    loadNextPart();
}

void LevelLoader::loadNextPart() {
    levelXml = fetchXml();
    if (!levelXml) {
        fail(NOT_IN_REGISTRY);
        return;
    }
    try {
        XmlParser::parseLevelXml(*levelXml, *this);
    } catch (const std::exception& error) {
        if (services().showNotice)
            services().showNotice(CORRUPT);
        LogUtils::logError("Failed to load level: " + platform::NumberText::format(levelId) + ", " + error.what());
        // Playing what was read would mean a level without targets, won at once and saved as complete in no
        // time; so a broken level is refused like a missing one.
        fail(CORRUPT, error.what());
        return;
    }
    LogUtils::logAlways("Loaded level: " + toString() + ", levelName: " + levelName +
                        ", creaturename: " + creatureName + ", replayname: " + replayName.value_or("none"));
    finish(self<Level>());
}

std::shared_ptr<const platform::Xml> LevelLoader::fetchXml() {
    return LevelList::i().getLevelXml(levelId);
}

void LevelLoader::fail(const std::string& message, const std::string& error) {
    LogUtils::logError(message, toString(), error);
    if (originalMusicState && services().setMusicState)
        services().setMusicState(*originalMusicState);
    errorMessage = message;
    finish(nullptr);
    dispose();
}

void LevelLoader::finish(std::shared_ptr<Level> level) {
    auto listener = std::move(_doneListener);
    _doneListener = nullptr;
    if (listener)
        listener(std::move(level));
}
