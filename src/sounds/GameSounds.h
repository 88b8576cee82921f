#pragma once

namespace platform::audio {
class AudioDevice;
}

/// What the application calls to make the game heard. The world and the skins play sounds by name through
/// `WorldServices`; these plug those hooks into the effect table and the level music.
///
/// At start-up, once the device is open: `startSounds(device)`, which makes the effect table (its files start
/// loading; the splash waits on `SoundList::i().percentLoaded()`), starts the music at the player's volume and
/// connects the world. Every frame: `AudioDevice::poll` in the completion stage and `MusicHandler::update` on the
/// native frame. When the application goes to the background or comes back:
/// `MusicHandler::setPaused(!active, MusicHandler::PauseHold::Application)`.
void startSounds(platform::audio::AudioDevice* device);

/// Plugs the world's hooks in: sound names into the effect table, destroyed targets and music cues ("hitStar",
/// "startDrums", "randomNewChord", "startNewTrack") into the level music, and the arena's target counts and editing
/// flag into what the level music reads. `WorldServices` is replaced whole by tests; call it again after that.
void connectWorldSounds();
