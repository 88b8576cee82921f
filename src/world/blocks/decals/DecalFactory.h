#pragma once

#include "world/arena/ArenaLevel.h"
#include "world/blocks/decals/Decal.h"
#include "world/levels/ExternalConfig.h"
#include "world/levels/LevelObjects.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// One registered decal kind: its picture, default half-width and drawing flags.
struct DecalInfo {
    std::string name;
    DecalPicture texture;
    std::int32_t width = 0;
    bool behindGround = false;
    bool pulses = false;
    bool dances = false;
    bool paralaxes = false;
};

/// The registered decal kinds, and the one place that turns a kind's name into an object of the right class.
///
/// The kinds come from the graphics configuration: once it has been read, the first look at the kinds registers
/// its kinds, with the picture sizes it found (all a decal of height -1 needs to keep its picture's proportions),
/// and a later reading replaces them. Kinds given by hand (`addDecal`, `registerKinds`) stand until the
/// configuration is next read.
/// Only stars and rocks keep a character: every other kind is built for both, whatever the level says.
namespace DecalFactory {

/// The kinds in registration order; none before the first registration and after `reset` while no configuration
/// has been read.
const std::optional<std::vector<DecalInfo>>& decalInfos();

/// Appends a kind, creating the list on first use. Its picture is "decals/Tex" + name + ".png".
void addDecal(const std::string& name, std::int32_t width, bool behindGround, bool pulses, bool dances, bool paralaxes);
/// Forgets every kind, then registers the given kinds in order, with their picture sizes.
void registerKinds(const std::vector<ExternalConfig::DecalKind>& kinds);
/// Gives every kind of that name its picture's size in pixels.
void setPictureSize(std::string_view name, platform::Vec2 size);
void reset();

/// The first kind of that exact name, or none.
const DecalInfo* info(std::string_view name);

/// A new decal of the named kind, or none (logged) for a name no kind has. A width of -1 takes the kind's width; a
/// height of -1 follows the picture's proportions.
std::shared_ptr<Decal> buildDecal(const std::string& name, platform::Vec2 pos, double width = Decal::KIND_SIZE,
                                  double height = Decal::KIND_SIZE, double rotation = 0,
                                  const Character* forCharacter = nullptr);
/// The same from a level file's record, as the arena takes it: with the character it ended up with, and whether
/// it is a star.
std::optional<ArenaDecal> buildDecal(const LevelObjects::Decal& record);

} // namespace DecalFactory
