/*
 * Brings a world's pictures from disk into the texture registry. `loadTextures` settles the style,
 * has `buildBatches` pick what differs from the loaded state, and starts those batches;
 * `loadTexture` then reads one file for a batch at once and posts its decoding and upload. Failed
 * files are reported to the batch like good ones, so that `batchComplete` can count up to
 * `complete`, which records the new state and runs a waiting request or sends "complete". Replaced
 * names pass through `_staleNames`, filled by `markStale` and emptied by `freeStaleTextures`.
 */
#include "graphics/TextureLoader.h"

#include "core/Config.h"
#include "core/utils/Utils.h"
#include "graphics/BackgroundTextureManager.h"
#include "graphics/IslandTextureList.h"
#include "graphics/TGADecoder.h"
#include "graphics/TextureList.h"
#include "graphics/TextureManager.h"
#include "platform/base/Singletons.h"
#include "platform/scene/Picture.h"

#include <algorithm>
#include <bit>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace {

TextureLoader* instance = nullptr;
/// Views that may draw the world's pictures; kept apart from the loader, which a view may outlive.
int picturesOnShow = 0;

/// The registry's name of a file below the texture folder.
std::string registeredName(const std::string& file) {
    return std::string(Config::TEXTURES_LOCATION) + file;
}

std::optional<std::vector<std::uint8_t>> readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad())
        return std::nullopt;
    return bytes;
}

} // namespace

TextureLoader::PicturesOnShow::PicturesOnShow() {
    ++picturesOnShow;
}

TextureLoader::PicturesOnShow::~PicturesOnShow() {
    --picturesOnShow;
}

TextureLoader& TextureLoader::i() {
    if (instance == nullptr) {
        auto made = platform::create<TextureLoader>(Token{});
        instance = made.get();
        platform::Singletons::adopt(made, [] { instance = nullptr; });
    }
    return *instance;
}

std::string TextureLoader::selectAtlasQuality(const std::string& atlasName) {
    return atlasName + (Config::supports4096Textures ? "4096" : "2048");
}

bool TextureLoader::isPlainFileName(std::string_view name) {
    return name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}

std::string TextureLoader::assetPath(const std::string& path) {
    // This directory goes in front as it stands, with no separator added, so it has to end in one.
    // With neither folder set, the path stays relative to the working directory.
    if (!Config::ASSETS_DIRECTORY.empty())
        return Config::ASSETS_DIRECTORY + path;
    const auto& folder = GraphicsServices::i().installFolder;
    return folder.empty() ? path : (folder / path).string();
}

std::optional<platform::Bitmap> TextureLoader::decode(const std::vector<std::uint8_t>& bytes, const std::string& name,
                                                      std::optional<int> rows) {
    try {
        return platform::decodePicture(bytes, name, rows);
    } catch (const std::exception&) {
    }
    // Failure to decode shows as an exception, so the TGA reader gets its turn once the first
    // decoder has thrown.
    try {
        return TGADecoder(bytes).bitmap();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

int TextureLoader::paintedStyle(int levelStyle) {
    const auto& config = GraphicsServices::i().config;
    if (!config || !config->loaded())
        return levelStyle;
    const int worlds = int(config->worldOptions().size());
    if (levelStyle >= 1 && levelStyle <= worlds)
        return levelStyle;
    // A level file may name a style that no world is painted for: it is shown in the first world's pictures.
    Utils::logError("No world options for level style " + std::to_string(levelStyle) + ", using style 1");
    return 1;
}

platform::Bitmap TextureLoader::keepUsedPart(platform::Bitmap bitmap, int usedWidth, int usedHeight) {
    if (usedWidth <= 0 || usedHeight <= 0)
        return bitmap;
    // Limiting by the picture's own size keeps the copy inside it. A used part of 1100 x 600 in a
    // 4096 x 4096 picture gives 2048 x 1024; in a picture 1500 wide the width stays 1500.
    const int width = std::min(bitmap.width(), int(std::bit_ceil(unsigned(usedWidth))));
    const int height = std::min(bitmap.height(), int(std::bit_ceil(unsigned(usedHeight))));
    if (width == bitmap.width() && height == bitmap.height())
        return bitmap;
    platform::Bitmap part(width, height);
    for (int y = 0; y < height; ++y)
        std::copy_n(bitmap.row(y), std::size_t(width) * 4, part.row(y));
    return part;
}

void TextureLoader::loadTextures(int levelStyle, bool paralaxingBg) {
    auto& config = GraphicsServices::i().config;
    // The configuration has to be read before `paintedStyle` counts its worlds and the base
    // catalogue builds its batches, which throws without it.
    if (config && !config->loaded())
        config->load();
    if (levelStyle == -1)
        levelStyle = _currentlyLoading           ? _currentlyLoadingStyleId.value_or(1)
                     : _loadedLevelStyleId == -1 ? 1
                                                 : _loadedLevelStyleId;
    levelStyle = paintedStyle(levelStyle);
    if (_currentlyLoading) {
        if (levelStyle != _currentlyLoadingStyleId)
            _waitingRequest = Request{levelStyle, paralaxingBg};
        return;
    }
    _numBatchesLoaded = 0;
    _currentlyLoading = true;
    _currentlyLoadingStyleId = levelStyle;
    _currentlyLoadingParalaxOption = paralaxingBg;

    _batches = buildBatches(levelStyle, paralaxingBg);
    // This has to follow `buildBatches`, which lists the stale names. Files that the new batches
    // read again are spared, compared with the folder in front because that is how the registry
    // knows them.
    if (picturesOnShow == 0) {
        std::vector<std::string> wanted;
        for (const auto& batch : _batches)
            for (const auto& file : batch->files())
                wanted.push_back(registeredName(file));
        freeStaleTextures(wanted);
    }
    if (_batches.empty()) {
        complete();
        return;
    }
    const auto self = std::static_pointer_cast<TextureLoader>(shared_from_this());
    // Listening comes before the first start, since a file that cannot be read is reported to its
    // batch at once, inside `loadTextures`.
    for (const auto& batch : _batches)
        batch->listen<&TextureLoader::batchComplete>("complete", self);
    // A copy, because the last batch may finish inside this loop: `complete` then runs, and a
    // waiting request or a listener may start a load that replaces `_batches`.
    const auto batches = _batches;
    for (const auto& batch : batches)
        batch->loadTextures();
}

std::vector<std::shared_ptr<AssetBatch>> TextureLoader::buildBatches(int style, bool paralaxing) {
    std::vector<std::shared_ptr<AssetBatch>> batches;
    if (!_baseIsLoaded)
        for (auto& batch : TextureList::i().getTextureLoadBatches())
            batches.push_back(std::move(batch));
    // The loaded style starts at -1, so a first load counts as a change. Going from style 2
    // without parallax to style 2 with it rebuilds the backgrounds alone.
    const bool styleChanged = style != _loadedLevelStyleId;
    if (styleChanged) {
        auto islands = IslandTextureList::i().getTextureLoadBatches(style);
        if (!islands.empty())
            markStale("islands/");
        batches.insert(batches.end(), islands.begin(), islands.end());
    }
    if (styleChanged || paralaxing != _loadedParalaxOption) {
        auto backgrounds = BackgroundTextureManager::i().getTextureLoadBatches(style, paralaxing);
        markStale("backgrounds/");
        batches.insert(batches.end(), backgrounds.begin(), backgrounds.end());
    }
    return batches;
}

void TextureLoader::markStale(std::string_view part) {
    for (auto& name : TextureManager::i().names())
        if (name.find(part) != std::string::npos)
            _staleNames.push_back(std::move(name));
}

void TextureLoader::freeStaleTextures(const std::vector<std::string>& kept) {
    // The list is emptied on either path, so names dealt with at the start of a load do not come
    // up again in `complete`.
    auto stale = std::move(_staleNames);
    _staleNames.clear();
    auto& manager = TextureManager::i();
    for (const auto& name : stale)
        if (std::find(kept.begin(), kept.end(), name) == kept.end())
            manager.freeTexture(name);
}

void TextureLoader::loadTexture(const std::shared_ptr<TextureWrapper>& wrapper,
                                const std::shared_ptr<AssetBatch>& batch) {
    // The wrapper's own name changes here, so a wrapper may come through once: a second pass would
    // put the folder in front twice.
    wrapper->name = registeredName(wrapper->name);
    const std::string name = wrapper->name;
    _loadedNames.push_back(name);
    const std::string path = assetPath(name);
    auto bytes = readFile(path);
    if (!bytes) {
        // `optional` silences the error alone. The batch hears of the file regardless, as one left
        // unreported would hold up the whole load.
        if (!wrapper->optional)
            Utils::logError("Failed to load external texture: " + name, "cannot read " + path);
        Utils::log("skipped: ", name);
        batch->textureLoaded(wrapper);
        return;
    }
    // The rows that the used part rounds up to: the rest of the file need not be inflated.
    std::optional<int> rows;
    if (wrapper->usedWidth > 0 && wrapper->usedHeight > 0)
        rows = int(std::bit_ceil(unsigned(wrapper->usedHeight)));
    GraphicsServices::post([wrapper, batch, name, path, rows, bytes = std::move(*bytes)]() mutable {
        auto bitmap = decode(bytes, name, rows);
        // The file's bytes are no longer needed once decoded; the largest pictures are here twice otherwise.
        std::vector<std::uint8_t>().swap(bytes);
        if (!bitmap) {
            Utils::log("skipped: ", name);
            batch->textureLoaded(wrapper);
            return;
        }
        // Taken from the full width, before cropping changes it: a picture 4096 wide with a
        // `loadWidth` of 2048 gets 0.5, whatever part of it is kept.
        const double scale = wrapper->loadWidth == -1 ? 1 : double(wrapper->loadWidth) / bitmap->width();
        const int usedWidth = wrapper->usedWidth, usedHeight = wrapper->usedHeight;
        *bitmap = keepUsedPart(std::move(*bitmap), usedWidth, usedHeight);
        Utils::log("Loading: ", name);
        // After a lost context the picture is read from its file again rather than kept in memory.
        auto restore = [path, name, rows, usedWidth, usedHeight] {
            // The same rows and the same crop as the first time, so an unchanged file comes back
            // at the size first uploaded.
            auto again = readFile(path);
            auto decoded = again ? decode(*again, name, rows) : std::nullopt;
            return decoded ? keepUsedPart(std::move(*decoded), usedWidth, usedHeight) : platform::Bitmap();
        };
        // Not volatile: a name still registered, such as a stale file that was spared, gives back
        // its present texture and this bitmap goes unused.
        wrapper->texture = TextureManager::i().loadTexture(name, *bitmap, false, false, true, scale, restore);
        bitmap.reset();
        Utils::log("Success");
        batch->textureLoaded(wrapper);
    });
}

void TextureLoader::batchComplete(platform::Event&) {
    if (!_currentlyLoading)
        return;
    if (++_numBatchesLoaded == _batches.size())
        complete();
}

void TextureLoader::complete() {
    // Cleared first: were it still set, the `loadTextures` call below would only queue its request
    // again.
    _currentlyLoading = false;
    _baseIsLoaded = true;
    _loadedLevelStyleId = _currentlyLoadingStyleId.value_or(1);
    _loadedParalaxOption = _currentlyLoadingParalaxOption.value_or(false);
    const auto self = std::static_pointer_cast<TextureLoader>(shared_from_this());
    for (const auto& batch : _batches)
        batch->unlisten<&TextureLoader::batchComplete>("complete", self);
    freeStaleTextures(_loadedNames);
    _loadedNames.clear();
    // The slot is emptied before the new load starts, or that load's own `complete` would run the
    // request once more.
    if (const auto waiting = std::exchange(_waitingRequest, std::nullopt)) {
        loadTextures(waiting->levelStyle, waiting->paralaxing);
        return;
    }
    platform::Event done("complete");
    // Sent last, with the state settled, since a listener may call `loadTextures` at once.
    dispatchEvent(done);
}
