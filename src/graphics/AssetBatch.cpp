/*
 * Sends texture handles to TextureLoader and waits for its answers through textureLoaded, until
 * finishedLoading hands the result on and raises the event. The plain batch counts answers, one
 * per handle; the atlas batch loads a single picture and fills its handles from the regions.
 * Loading passes the loader a shared pointer to the batch, so a batch must already be owned by a
 * shared_ptr when loadTextures runs.
 */
#include "graphics/AssetBatch.h"

#include "core/utils/Utils.h"
#include "graphics/TextureLoader.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

// Add handles before loadTextures: the plain batch finishes when its count equals the list's size,
// so a late handle that never reaches the loader would hold it open.
std::shared_ptr<TextureWrapper> AssetBatch::add(const std::string& file, int width, bool optional) {
    auto wrapper = std::make_shared<TextureWrapper>(file, width, optional);
    _textureWrappers.push_back(wrapper);
    return wrapper;
}

std::vector<std::string> AssetBatch::files() const {
    std::vector<std::string> names;
    for (const auto& wrapper : _textureWrappers)
        names.push_back(wrapper->name);
    return names;
}

void AssetBatch::loadTextures() {
    if (_textureWrappers.empty()) {
        finishedLoading();
        return;
    }
    const auto self = std::static_pointer_cast<AssetBatch>(shared_from_this());
    // Iterates over a copy, so the loop stays valid if a callback during loading changes the
    // handle list.
    const auto wrappers = _textureWrappers;
    for (const auto& wrapper : wrappers)
        TextureLoader::i().loadTexture(wrapper, self);
}

void AssetBatch::textureLoaded(const std::shared_ptr<TextureWrapper>&) {
    if (++_numLoaded == _textureWrappers.size())
        finishedLoading();
}

void AssetBatch::finishedLoading() {
    if (_finished)
        return;
    // Set before the hand-over and the event, so a call back into this method from either one
    // returns at once.
    _finished = true;
    handOn();
    platform::Event complete("complete");
    dispatchEvent(complete);
}

AtlasAssetBatch::AtlasAssetBatch(std::string atlasName) : _atlasName(std::move(atlasName)) {
    const auto path = TextureLoader::assetPath(std::string("textures/") + _atlasName + ".xml");
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    pugi::xml_document document;
    if (!file || !document.load_string(text.str().c_str())) {
        // The load goes on without this atlas: its handles stay empty.
        Utils::logError("Failed to load Atlas XML: " + _atlasName);
        _broken = true;
        return;
    }
    // Kept because the atlas can only be built once the picture has arrived.
    _atlasXml = text.str();
    // Takes the furthest right and bottom edges: regions at x = 100, width 50 and x = 0, width 120
    // give a used width of 150.
    for (const auto region : document.document_element().children("SubTexture")) {
        _usedWidth = std::max(_usedWidth, region.attribute("x").as_int() + region.attribute("width").as_int());
        _usedHeight = std::max(_usedHeight, region.attribute("y").as_int() + region.attribute("height").as_int());
    }
}

std::vector<std::string> AtlasAssetBatch::files() const {
    if (_broken)
        return {};
    return {_atlasName + ".png"};
}

void AtlasAssetBatch::loadTextures() {
    if (_broken) {
        finishedLoading();
        return;
    }
    // Stored in _image before loading starts, because textureLoaded ignores any other wrapper.
    _image = std::make_shared<TextureWrapper>(_atlasName + ".png");
    _image->usedWidth = _usedWidth;
    _image->usedHeight = _usedHeight;
    TextureLoader::i().loadTexture(_image, std::static_pointer_cast<AssetBatch>(shared_from_this()));
}

void AtlasAssetBatch::textureLoaded(const std::shared_ptr<TextureWrapper>& wrapper) {
    if (wrapper != _image)
        return;
    if (_image->texture) {
        try {
            _atlas = std::make_shared<platform::TextureAtlas>(
                platform::TextureAtlas::fromXml(_image->texture, _atlasXml, _atlasName + ".xml"));
        } catch (const std::exception& error) {
            Utils::logError("Failed to load Atlas XML: " + _atlasName, error.what());
        }
    }
    // Without an atlas the handles stay empty, yet finishedLoading below still runs.
    if (_atlas) {
        for (const auto& handle : _textureWrappers) {
            // A name without a dot gives npos, and substr then keeps the whole name as the key.
            const auto dot = handle->name.rfind('.');
            const auto key = handle->name.substr(0, dot);
            handle->texture = _atlas->texture(key);
            if (!handle->texture)
                Utils::logError("Texture Not Found in Atlas: " + key);
        }
    }
    finishedLoading();
}

// Does nothing when no receiver is set; the atlas passed on is null if the picture or its
// description failed.
void ParticleAssetBatch::handOn() {
    if (const auto& give = GraphicsServices::i().particleAtlas)
        give(atlas());
}

BackgroundParalaxAssetBatch::BackgroundParalaxAssetBatch(int backgroundId,
                                                         std::shared_ptr<std::vector<ParalaxLayerSpec>> layers)
    : AtlasAssetBatch(
          TextureLoader::selectAtlasQuality("backgrounds/Background" + std::to_string(backgroundId) + "Atlas")),
      _layers(std::move(layers)) {}

void BackgroundParalaxAssetBatch::handOn() {
    if (const auto& give = GraphicsServices::i().paralaxInit)
        give(*_layers, atlas());
}

// Only the first handle is used, and a batch without handles passes null.
void BackgroundNoParalaxAssetBatch::handOn() {
    if (const auto& give = GraphicsServices::i().paralaxInitNoParalax)
        give(_textureWrappers.empty() ? nullptr : _textureWrappers.front()->texture);
}
