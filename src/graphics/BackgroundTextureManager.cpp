/*
 * Builds the background batch for a world style, as parallax layers or one flat picture, and asks
 * for a reload when the parallax option changes. `getTextureLoadBatches` picks the builder; only
 * the parallax one replaces `backgroundLayers`, so after a flat build the list still holds the
 * earlier layers. Both builders need a loaded configuration. `changeParalaxOption` goes through
 * `TextureLoader` instead of building a batch itself.
 */
#include "graphics/BackgroundTextureManager.h"

#include "core/utils/Utils.h"
#include "graphics/TextureLoader.h"
#include "platform/base/Singletons.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace {

// Does not own the manager: the shared pointer goes to `Singletons`, and the callback given with
// it nulls this, so the next `i` builds a new one.
BackgroundTextureManager* instance = nullptr;

constexpr int FLAT_LOAD_WIDTH = 2048;
/// How far the background's layers are moved to centre them on the screen.
constexpr double LAYER_RECENTRE_OFFSET = -220;

} // namespace

BackgroundTextureManager& BackgroundTextureManager::i() {
    if (instance == nullptr) {
        auto made = std::make_shared<BackgroundTextureManager>(Token{});
        instance = made.get();
        platform::Singletons::adopt(made, [] { instance = nullptr; });
    }
    return *instance;
}

std::vector<std::shared_ptr<AssetBatch>> BackgroundTextureManager::getTextureLoadBatches(int bgId, bool paralaxing) {
    return {paralaxing ? paralaxBatch(bgId) : flatBatch(bgId)};
}

std::shared_ptr<AssetBatch> BackgroundTextureManager::paralaxBatch(int bgId) {
    const auto& config = GraphicsServices::loadedConfig();
    // A new list, not a cleared one, so holders of the previous layers keep theirs; the batch is
    // given it empty and the loop below fills it.
    backgroundLayers = std::make_shared<std::vector<ParalaxLayerSpec>>();
    auto batch = platform::create<BackgroundParalaxAssetBatch>(bgId, backgroundLayers);
    const auto worlds = config.configXml().child("config").child("textures").child("worldConfig");
    for (const auto world : worlds.children("world")) {
        if (world.attribute("id").as_int() != bgId)
            continue;
        for (const auto background : world.children("background"))
            for (const auto layer : background.children("layer")) {
                const auto handle =
                    batch->add(std::string("background/") + layer.attribute("className").value() + ".png");
                backgroundLayers->push_back({handle->name, layer.attribute("paralaxAmount").as_double(),
                                             layer.attribute("height").as_double(),
                                             layer.attribute("heightOffset").as_double(), LAYER_RECENTRE_OFFSET});
            }
    }
    return batch;
}

std::shared_ptr<AssetBatch> BackgroundTextureManager::flatBatch(int bgId) {
    const auto& worlds = GraphicsServices::loadedConfig().worldOptions();
    // Ids start at 1: with four worlds, id 4 reads index 3 and id 5 throws.
    if (bgId < 1 || bgId > int(worlds.size()))
        throw std::out_of_range("No world options for style " + std::to_string(bgId));
    auto batch = platform::create<BackgroundNoParalaxAssetBatch>(bgId);
    const std::string& picture = worlds[std::size_t(bgId - 1)].bgNoParalaxTexture;
    // The configured name becomes part of a path; a refused one is logged and gives an empty batch
    // rather than an exception.
    if (!TextureLoader::isPlainFileName(picture)) {
        Utils::logError("Refused background picture: " + picture);
        return batch;
    }
    batch->add("backgrounds/noParalax/Tex" + picture + ".png", FLAT_LOAD_WIDTH);
    return batch;
}

void BackgroundTextureManager::changeParalaxOption(bool newVal) {
    if (const auto& levelName = GraphicsServices::i().levelName) {
        std::string name = levelName();
        // `tolower` is undefined for negative values other than EOF, hence the unsigned parameter.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        if (name.find("intro") != std::string::npos)
            return;
    }
    TextureLoader::i().loadTextures(-1, newVal);
}
