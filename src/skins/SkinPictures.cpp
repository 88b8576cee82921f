/*
 * Turns catalogue handles and decal names into textures and images, with one shared blank texture
 * standing in for whatever cannot be found. The image builders and the decal lookup end in
 * texture(), so the fallback and the record of missing entries are kept in one place. That record,
 * the provided decals and the blank are function-local statics that last until reset().
 */
#include "skins/SkinPictures.h"

#include "core/utils/LogUtils.h"
#include "graphics/TextureManager.h"

#include <map>
#include <string>

namespace {

/// Small and square, so that a height taken from its aspect ratio equals the width.
constexpr int PLACEHOLDER_SIZE = 2;

std::set<std::string, std::less<>>& missingEntries() {
    static std::set<std::string, std::less<>> entries;
    return entries;
}

std::map<std::string, std::shared_ptr<platform::Texture>, std::less<>>& providedDecals() {
    static std::map<std::string, std::shared_ptr<platform::Texture>, std::less<>> provided;
    return provided;
}

std::shared_ptr<platform::Texture>& placeholder() {
    static std::shared_ptr<platform::Texture> texture;
    return texture;
}

} // namespace

namespace SkinPictures {

std::shared_ptr<platform::Texture> texture(const TextureList::Handle& handle, std::string_view entry) {
    if (handle && handle->texture)
        return handle->texture;
    // The set reports whether the name was new, so an entry asked for every frame is logged once
    // until reset() clears the set.
    if (missingEntries().emplace(entry).second)
        LogUtils::logError("Skin picture missing", std::string(entry));
    auto& blank = placeholder();
    if (!blank)
        blank = platform::Texture::empty(PLACEHOLDER_SIZE, PLACEHOLDER_SIZE);
    return blank;
}

std::shared_ptr<platform::Image> image(const TextureList::Handle& handle, std::string_view entry) {
    return platform::create<platform::Image>(texture(handle, entry));
}

std::shared_ptr<platform::Image> centred(const TextureList::Handle& handle, std::string_view entry, double width,
                                         double height) {
    return centred(texture(handle, entry), width, height);
}

std::shared_ptr<platform::Image> centred(std::shared_ptr<platform::Texture> texture, double width, double height) {
    const double wholeWidth = double(int(width));
    // The -1 is passed on as it is, since it asks for the aspect ratio; other sizes lose their
    // fraction, so 66.7 becomes 66.
    const double wholeHeight = height == -1 ? -1 : double(int(height));
    return TextureManager::newImage(std::move(texture), wholeWidth, wholeHeight);
}

std::shared_ptr<platform::Texture> decal(std::string_view pictureName) {
    if (const auto found = providedDecals().find(pictureName); found != providedDecals().end())
        return found->second;
    // The handle stays empty if there is no atlas or no wrapper of that name, and texture() then
    // records the name and returns the blank.
    TextureList::Handle handle;
    if (const auto& atlas = TextureList::i().mainAtlasBatch) {
        for (const auto& wrapper : atlas->textureWrappers()) {
            if (wrapper && wrapper->name == pictureName) {
                handle = wrapper;
                break;
            }
        }
    }
    return texture(handle, pictureName);
}

void provideDecal(const std::string& pictureName, std::shared_ptr<platform::Texture> texture) {
    providedDecals().insert_or_assign(pictureName, std::move(texture));
}

const std::set<std::string, std::less<>>& missing() {
    return missingEntries();
}

// This drops the provided decals and the blank as well, so a decal must be provided again
// afterwards. Images already built keep their textures through their own shared pointers.
void reset() {
    missingEntries().clear();
    providedDecals().clear();
    placeholder().reset();
}

} // namespace SkinPictures
