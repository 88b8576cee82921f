#pragma once

/// What the application calls to make the game heard. The world and the skins play sounds by name through
/// `WorldServices`; these plug those hooks into the effect table and the level music.
///
/// At start-up the application sets the output device, starts the music handler, preloads the music and connects
/// the world; the first use of `SoundList` starts the effects loading, and the splash waits on its
/// `percentLoaded`. Every frame: `AudioDevice::poll` in the completion stage and `MusicHandler::update`. When the
/// application goes to the background or comes back: `MusicHandler::setPaused(!active, PauseHold::Application)`.
void preloadMusic();

/// Plugs the world's hooks in: sound names into the effect table, destroyed targets and music cues ("hitStar",
/// "startDrums", "randomNewChord", "startNewTrack") into the level music, and the arena's target counts and editing
/// flag into what the level music reads. `WorldServices` is replaced whole by tests; call it again after that.
void connectWorldSounds();
