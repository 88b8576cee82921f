#pragma once

#include "core/styles/WorldOptions.h"

#include <pugixml.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Texture;
class TextureAtlas;
} // namespace platform

/// The graphics configuration file as the texture lists read it: the parsed document and the options of each world.
/// The application hands in the game's reader of that file.
class GraphicsConfigSource {
public:
    virtual ~GraphicsConfigSource() = default;
    virtual bool loaded() const = 0;
    /// Reads the file synchronously; throws naming the file when it cannot be read.
    virtual void load() = 0;
    virtual const pugi::xml_document& configXml() const = 0;
    /// Indexed by world style id - 1.
    virtual const std::vector<WorldOptions>& worldOptions() const = 0;
};

/// One layer of the parallax background as its batch describes it: the atlas region (by texture name, with
/// extension) and how it moves.
struct ParalaxLayerSpec {
    std::string textureName;
    double paralaxAmount = 0;
    double height = 0;
    double heightOffset = 0;
    double recentreOffset = -220;
};

/// What the texture layer needs of the layers around it, plugged in by the application. Every member may stay
/// unset: a test sets only what it looks at, and unset hand-ons are dropped.
struct GraphicsServices {
    /// Runs work in the frame loop's completions stage; decoded pictures are registered from there. Unset, work
    /// runs at once.
    std::function<void(std::function<void()>)> postCompletion;
    std::shared_ptr<GraphicsConfigSource> config;
    /// The game folder, below which pictures are read while `Config::ASSETS_DIRECTORY` is empty.
    std::filesystem::path installFolder;
    /// The letterbox scale of the application root: vector art is rasterised at it to stay sharp.
    std::function<double()> rootScale;
    /// The current level's display name; background reloads are skipped during the intro.
    std::function<std::string()> levelName;

    std::function<void(std::shared_ptr<platform::TextureAtlas>)> particleAtlas;
    std::function<void(const std::vector<ParalaxLayerSpec>&, std::shared_ptr<platform::TextureAtlas>)> paralaxInit;
    std::function<void(std::shared_ptr<platform::Texture>)> paralaxInitNoParalax;

    static GraphicsServices& i();
    /// Hands work to the completions stage, or runs it at once when nothing is plugged in.
    static void post(std::function<void()> work);
    /// The configuration, read; throws "Can not load textures, config not yet loaded" otherwise.
    static const GraphicsConfigSource& loadedConfig();
    /// Forgets every service, for a test that starts the game again.
    static void reset();
};
