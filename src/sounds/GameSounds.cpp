#include "sounds/GameSounds.h"

#include "core/Config.h"
#include "core/cookies/UserCookie.h"
#include "core/utils/LogUtils.h"
#include "sounds/LevelMusicHandler.h"
#include "sounds/MusicHandler.h"
#include "sounds/MusicList.h"
#include "sounds/SoundList.h"
#include "sounds/SoundOutput.h"
#include "world/WorldServices.h"
#include "world/arena/ArenaState.h"

#include <exception>
#include <string>
#include <vector>

namespace {

void musicCue(const std::string& cue) {
    auto& music = MusicHandler::levelMusicHandler();
    if (cue == "hitStar")
        music.hitStar();
    else if (cue == "startDrums")
        music.startDrums();
    else if (cue == "randomNewChord")
        music.randomNewChord();
    else if (cue == "startNewTrack")
        music.startNewTrack();
    else
        LogUtils::logError("Unknown music cue " + cue);
}

} // namespace

void preloadMusic() {
    // The music, when the build plays it, decodes on a thread of its own, so that no state change or new layer
    // waits for a file.
    if (Config::DISABLE_MUSIC)
        return;
    const std::string folder = Config::ASSETS_DIRECTORY + "sounds/music/";
    std::vector<std::string> music;
    for (const auto& name : MusicList::allFiles())
        music.push_back(folder + name);
    SoundOutput::preload(std::move(music));
}

void connectWorldSounds() {
    auto& services = WorldServices::i();
    services.playSound = [](const std::string& name) { SoundList::i().play(name); };
    services.targetKilled = [] { MusicHandler::levelMusicHandler().killedTarget(); };
    services.playMusicCue = musicCue;
    // A kill comes from a target of the level in play, so the arena exists whenever the counts are read.
    LevelMusicHandler::setArena({.editingLevel = [] { return WorldServices::isEditingLevel(); },
                                 .targetsRemaining = [] { return ArenaState::i().numTargetsRemaining(); },
                                 .targetsTotal = [] { return ArenaState::i().numTargetsTotal(); }});
}
