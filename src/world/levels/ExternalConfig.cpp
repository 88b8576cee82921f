/*
 * Turns the graphics configuration into texture sizes, decal kinds and world options that the rest
 * of the game looks up. The loading calls all end in `read`, which clears the lists, fills them
 * again from the document, and raises "complete" once everything is in place. Lookups hand out
 * references and pointers into those lists, so a later reading or a reset invalidates them.
 */
#include "world/levels/ExternalConfig.h"

#include "core/Config.h"
#include "core/utils/LogUtils.h"
#include "platform/base/Singletons.h"

#include <algorithm>
#include <cmath>

namespace {

using platform::Xml;

// Caps the lookup, not the reading: a fifth world in the file is stored but cannot be asked for by
// style id.
constexpr int32_t WORLD_COUNT = 4;
/// Rounder than a whole arc at every corner is no shape the terrain can make.
constexpr double MOST_ROUNDNESS = 1;

platform::Vec2 dims(pugi::xml_node node) {
    return {Xml::number(node, "width"), Xml::number(node, "height")};
}

// Built from an empty node on first need, so that a lookup can return a reference even when no
// world has been read.
const WorldOptions& noWorld() {
    static const WorldOptions options{pugi::xml_node()};
    return options;
}

} // namespace

ExternalConfig& ExternalConfig::i() {
    static std::shared_ptr<ExternalConfig> instance;
    if (!instance) {
        instance = platform::create<ExternalConfig>();
        // The callback empties the local pointer; the next call to `i()` after that makes a new
        // instance.
        platform::Singletons::adopt(instance, [] { instance.reset(); });
    }
    return *instance;
}

void ExternalConfig::load() {
    load(std::filesystem::path(Config::ASSETS_DIRECTORY + Config::TEXTURES_LOCATION + "Config.xml"));
}

void ExternalConfig::load(const std::filesystem::path& file) {
    read(Xml::load(file), file.parent_path());
}

void ExternalConfig::loadText(std::string_view text, std::string_view source) {
    // Passes no folder, so no atlas manifest is looked for and the decal kinds stay without
    // picture sizes.
    read(Xml::parse(text, source));
}

void ExternalConfig::reset() {
    _configXml = Xml();
    _loaded = false;
    _worldOptions.clear();
    _decalKinds.clear();
}

void ExternalConfig::read(Xml xml, const std::optional<std::filesystem::path>& folder) {
    reset();
    const pugi::xml_node textures = xml.root().child("textures");
    const pugi::xml_node ground = textures.child("ground"), grass = textures.child("grass"),
                         roots = textures.child("roots");
    TEXTURE_GROUND_DIMS = dims(ground);
    TEXTURE_GROUND_OUTLINE_WIDTH = Xml::integer(ground, "outlineWidth");
    TEXTURE_GRASS_DIMS = dims(grass);
    TEXTURE_GRASS_OFFSET = Xml::integer(grass, "offset");
    TEXTURE_GRASS_CAP_OFFSET = Xml::integer(grass, "capOffset");
    TEXTURE_GRASS_SWAY = Xml::number(grass, "sway");
    TEXTURE_ROOTS_DIMS = dims(roots);
    TEXTURE_ROOTS_OFFSET = Xml::integer(roots, "offset");
    TEXTURE_ROOTS_CAP_OFFSET = Xml::integer(roots, "capOffset");
    TEXTURE_ROOTS_SWAY = Xml::number(roots, "sway");
    HEAD_LINE_WIDTH = Xml::integer(textures.child("head"), "lineWidth");
    JOINT_LINE_WIDTH = Xml::integer(textures.child("joint"), "lineWidth");
    TEXTURE_LEG_HEIGHT = Xml::integer(textures.child("leg"), "height");

    // Duplicates are kept in file order. The picture size stays unset here and is filled in by
    // `readPictureSizes`, which therefore has to run after this loop.
    for (pugi::xml_node decal : textures.child("decals").children("decal"))
        _decalKinds.push_back({Xml::text(decal, "name"), Xml::integer(decal, "width"),
                               Xml::boolean(decal, "behindGround"), Xml::boolean(decal, "pulses"),
                               Xml::boolean(decal, "dances"), Xml::boolean(decal, "paralaxes")});
    readWorlds(textures);
    if (folder)
        readPictureSizes(*folder);

    // The document is moved only after the last use of the nodes taken from it above.
    _configXml = std::move(xml);
    _loaded = true;
    // Raised before the event, so a listener already sees the new number along with the loaded
    // state.
    ++_readings;
    platform::Event complete("complete");
    dispatchEvent(complete);
}

void ExternalConfig::readPictureSizes(const std::filesystem::path& folder) {
    for (const char* manifest : MAIN_ATLAS_MANIFESTS) {
        std::error_code error;
        // With an error code the check does not throw; a folder that cannot be examined counts as
        // having no manifest.
        if (!std::filesystem::is_regular_file(folder / manifest, error))
            continue;
        // A broken manifest costs only the proportions: every decal of height -1 then follows its width.
        try {
            const Xml atlas = Xml::load(folder / manifest);
            for (pugi::xml_node region : atlas.root().children("SubTexture")) {
                const std::string name = Xml::text(region, "name");
                for (auto& kind : _decalKinds) {
                    // The first matching region wins. The loop goes on after a match, so kinds
                    // that share a name all get the size.
                    if (kind.pictureSize || name != "decals/Tex" + kind.name)
                        continue;
                    // A trimmed region keeps its picture's own size in its frame.
                    const bool trimmed = region.attribute("frameWidth") && region.attribute("frameHeight");
                    kind.pictureSize =
                        trimmed ? platform::Vec2{Xml::number(region, "frameWidth"), Xml::number(region, "frameHeight")}
                                : dims(region);
                }
            }
        } catch (const platform::XmlError& failure) {
            LogUtils::logError("Unreadable atlas manifest: ", failure.what());
        }
        // Ends the search at the first manifest present, even if it was unreadable; the second is
        // not tried as a replacement.
        return;
    }
}

void ExternalConfig::readWorlds(pugi::xml_node textures) {
    for (pugi::xml_node world : textures.child("worldConfig").children("world")) {
        // Counts from 1 and follows the list, so each world read must add exactly one entry or the
        // later ones shift.
        const int32_t position = static_cast<int32_t>(_worldOptions.size()) + 1;
        const int32_t id = Xml::integer(world, "id");
        WorldOptions options(world);
        // Worlds are found by position; one that names another id would give its look to the wrong levels.
        if (id != position) {
            LogUtils::logError("World in the graphics configuration out of order: ", id, position);
            // Ids 1, 3, 2, 4 give the second and third places a copy of world 1, while the fourth
            // keeps its own options. A first world with a wrong id has nothing to copy and is kept
            // as it is.
            if (!_worldOptions.empty()) {
                _worldOptions.push_back(_worldOptions.front());
                continue;
            }
        }
        // The roundness shapes every island's collisions; a value that is not a number would reach the engine.
        if (!std::isfinite(options.roundness) || options.roundness < 0 || options.roundness > MOST_ROUNDNESS) {
            LogUtils::logError("World roundness out of range: ", options.roundness);
            // 1.7 becomes 1 and -0.2 becomes 0. Clamping would let a NaN through, since its
            // comparisons are false, so non-finite values are replaced by 1 first.
            options.roundness =
                std::isfinite(options.roundness) ? std::clamp(options.roundness, 0.0, MOST_ROUNDNESS) : MOST_ROUNDNESS;
        }
        _worldOptions.push_back(std::move(options));
    }
}

const WorldOptions& ExternalConfig::worldOptionsFor(int32_t styleId) const {
    // Both limits matter: the file may hold fewer worlds than the constant says. Style 3 reads
    // index 2.
    if (styleId >= 1 && styleId <= WORLD_COUNT && styleId <= static_cast<int32_t>(_worldOptions.size()))
        return _worldOptions[static_cast<std::size_t>(styleId - 1)];
    LogUtils::logError("No world options for style id: " + std::to_string(styleId));
    return _worldOptions.empty() ? noWorld() : _worldOptions.front();
}

const ExternalConfig::DecalKind* ExternalConfig::decalKind(std::string_view name) const {
    const auto found = std::find_if(_decalKinds.begin(), _decalKinds.end(),
                                    [name](const DecalKind& kind) { return kind.name == name; });
    return found == _decalKinds.end() ? nullptr : &*found;
}
