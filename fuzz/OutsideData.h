#pragma once

#include <cstdint>
#include <span>

/// The readers of data that comes from outside the game, each fed one input as a whole. The fuzz targets call these,
/// and the test of kept inputs feeds them every input that once broke a reader, so a fault that returns fails.
///
/// An input that a reader refuses (an unreadable document, a corrupt level, a short buffer) ends quietly, as the game
/// ends it. Anything else escapes: an exception the game would not expect, or a sanitizer's report.
namespace outsideData {

/// A level document, read as the game reads it and played for a few seconds from a press of the button.
void playLevel(std::span<const std::uint8_t> bytes);
/// A replay document, played back on a small level.
void playReplay(std::span<const std::uint8_t> bytes);
/// A TGA picture, decoded and premultiplied for upload.
void decodeTga(std::span<const std::uint8_t> bytes);
/// A game server reply: the first byte chooses the request it answers, the rest is the body.
void readServerReply(std::span<const std::uint8_t> bytes);
/// A recording of timed input actions, read to its end and written back.
void readRecordedInput(std::span<const std::uint8_t> bytes);

} // namespace outsideData
