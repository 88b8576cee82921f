/*
 * Turns a world style id into the batch of pictures for its island type, and fills
 * `islandTextures` with handles and layout numbers from the matching configuration elements.
 * `currentLoadedIsland` remembers the type last batched and decides whether a call has work to do.
 * A call that returns no batch, or throws for a bad id, leaves both members unchanged. The
 * configuration has to be loaded first.
 */
#include "graphics/IslandTextureList.h"

#include "core/utils/Utils.h"
#include "graphics/TextureLoader.h"
#include "platform/base/Singletons.h"

#include <stdexcept>

namespace {

IslandTextureList* instance = nullptr;

constexpr int GROUND_LOAD_WIDTH = 1024;
constexpr int GRASS_LOAD_WIDTH = 512;

} // namespace

IslandTextureList& IslandTextureList::i() {
    if (instance == nullptr) {
        auto made = std::make_shared<IslandTextureList>(Token{});
        instance = made.get();
        platform::Singletons::adopt(made, [] { instance = nullptr; });
    }
    return *instance;
}

std::vector<std::shared_ptr<AssetBatch>> IslandTextureList::getTextureLoadBatches(int levelStyleId) {
    const auto& config = GraphicsServices::loadedConfig();
    const auto& worlds = config.worldOptions();
    // Ids count from 1: with four worlds, 1 to 4 pass and 4 reads index 3.
    if (levelStyleId < 1 || levelStyleId > int(worlds.size()))
        throw std::out_of_range("No world options for style " + std::to_string(levelStyleId));
    const std::string type = worlds[std::size_t(levelStyleId - 1)].islandType;
    // An unset optional compares unequal to any string, so the first call does not stop here.
    if (currentLoadedIsland == type)
        return {};
    // The type becomes a folder name below, so it is checked before it is remembered or used in a
    // path.
    if (!TextureLoader::isPlainFileName(type)) {
        Utils::logError("Refused island type: " + type);
        return {};
    }
    currentLoadedIsland = type;
    auto batch = platform::create<AssetBatch>();
    islandTextures.clear();
    const auto textures = config.configXml().child("config").child("textures");
    // Every element with this name adds a record; when none matches, the batch is returned without
    // pictures and the list stays empty.
    for (const auto element : textures.children("islandTexture")) {
        if (type != element.attribute("name").value())
            continue;
        const std::string folder = "islands/" + type + "/";
        IslandTexture record;
        record.name = type;
        record.groundTexture = batch->add(folder + "TexGround.png", GROUND_LOAD_WIDTH);
        record.groundLightsTexture = batch->add(folder + "TexGroundLights.png", GROUND_LOAD_WIDTH);
        record.grassTexture = batch->add(folder + "TexGrass.png", GRASS_LOAD_WIDTH);
        record.grassTexture2 = batch->add(folder + "TexGrass2.png", GRASS_LOAD_WIDTH, true);
        record.grassTexture3 = batch->add(folder + "TexGrass3.png", GRASS_LOAD_WIDTH, true);
        record.grassTexture4 = batch->add(folder + "TexGrass4.png", GRASS_LOAD_WIDTH, true);
        record.grassTexture5 = batch->add(folder + "TexGrass5.png", GRASS_LOAD_WIDTH, true);
        record.grassDims = {element.attribute("grassWidth").as_double(), element.attribute("grassHeight").as_double()};
        record.groundDims = {element.attribute("groundWidth").as_double(),
                             element.attribute("groundHeight").as_double()};
        record.grassOffset = element.attribute("grassOffset").as_double();
        record.sway = element.attribute("sway").as_double();
        record.animationSpeed = element.attribute("animationSpeed").as_double();
        record.showRange = element.attribute("showRange").as_double();
        islandTextures.push_back(std::move(record));
    }
    return {batch};
}
