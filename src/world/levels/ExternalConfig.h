#pragma once

#include "core/styles/WorldOptions.h"
#include "platform/base/EventDispatcher.h"
#include "platform/base/Geometry.h"
#include "platform/base/Xml.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The graphics configuration, `textures/Config.xml`: terrain texture sizes, the island texture sets, the decal
/// kinds and, per world, its island set, roundness, flat background, clouds and parallax layers.
///
/// Read once at start-up, before any texture. The texture lists read their own parts of `configXml`; the world
/// reads the decal kinds and the roundness from here without loading a picture. Absent elements and attributes
/// read as 0, empty or false; a missing or broken file throws `platform::XmlError` naming it, leaving the
/// configuration not loaded.
class ExternalConfig : public platform::EventDispatcher {
public:
    /// A kind of decal: its picture is the atlas region "decals/Tex" + name.
    struct DecalKind {
        std::string name;
        int32_t width = 0;
        bool behindGround = false;
        bool pulses = false;
        bool dances = false;
        bool paralaxes = false;
        /// The picture's size in pixels as the main atlas lists it, untrimmed; none when no atlas manifest was
        /// found beside the configuration, or it lacks the picture.
        std::optional<platform::Vec2> pictureSize;
    };

    /// The manifest of the main atlas, read beside the configuration file for the decals' picture sizes. Its
    /// regions have the same proportions at every quality, so the first one present serves.
    static constexpr const char* MAIN_ATLAS_MANIFESTS[] = {"MainAtlas2048.xml", "MainAtlas4096.xml"};

    static ExternalConfig& i();

    /// Reads `textures/Config.xml` below the asset folder, then raises "complete". The decals' picture sizes come
    /// from the main atlas's manifest in the same folder, when there is one: a list of regions, no picture.
    void load();
    void load(const std::filesystem::path& file);
    /// The same from text already read, for tests and tools.
    void loadText(std::string_view text, std::string_view source);

    bool loaded() const { return _loaded; }
    /// Counts the readings of any configuration in this process, so that what was built from one can tell that
    /// another has been read since.
    static std::uint64_t readings() { return _readings; }
    const platform::Xml& configXml() const { return _configXml; }

    /// The options of a world style 1 to 4. Any other id, or a world the file lacks, is logged and gives world 1's,
    /// so that a bad style id in a level can never read past the list.
    const WorldOptions& worldOptionsFor(int32_t styleId) const;
    const std::vector<WorldOptions>& worldOptions() const { return _worldOptions; }

    const std::vector<DecalKind>& decalKinds() const { return _decalKinds; }
    /// The first kind of that exact name, or none.
    const DecalKind* decalKind(std::string_view name) const;

    platform::Vec2 TEXTURE_GRASS_DIMS, TEXTURE_ROOTS_DIMS, TEXTURE_GROUND_DIMS;
    int32_t TEXTURE_GRASS_OFFSET = 0, TEXTURE_GRASS_CAP_OFFSET = 0, TEXTURE_ROOTS_OFFSET = 0,
            TEXTURE_ROOTS_CAP_OFFSET = 0, TEXTURE_GROUND_OUTLINE_WIDTH = 0, HEAD_LINE_WIDTH = 0, JOINT_LINE_WIDTH = 0,
            TEXTURE_LEG_HEIGHT = 0;
    double TEXTURE_GRASS_SWAY = 0, TEXTURE_ROOTS_SWAY = 0;

    /// Forgets everything read, as before the first load.
    void reset();

private:
    void read(platform::Xml xml, const std::optional<std::filesystem::path>& folder = std::nullopt);
    void readPictureSizes(const std::filesystem::path& folder);
    void readWorlds(pugi::xml_node textures);

    platform::Xml _configXml;
    bool _loaded = false;
    std::vector<WorldOptions> _worldOptions;
    std::vector<DecalKind> _decalKinds;
    static inline std::uint64_t _readings = 0;
};
