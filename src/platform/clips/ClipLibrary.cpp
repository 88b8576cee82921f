#include "platform/clips/ClipLibrary.h"

#include "platform/clips/Picture.h"
#include "platform/clips/SvgReader.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <utility>

namespace platform::clips {

namespace {

/// A side no picture of ours comes near; a header that claims more is damaged.
constexpr std::uint32_t LARGEST_PICTURE_SIDE = 16384;

/// The width and height in a PNG file's header, or none when the file is not a PNG.
std::optional<std::pair<int, int>> pngSize(const std::string& path) {
    constexpr unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    unsigned char header[24] = {};
    std::ifstream in(path, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(header), sizeof header) ||
        !std::equal(std::begin(signature), std::end(signature), header) || std::memcmp(header + 12, "IHDR", 4) != 0)
        return std::nullopt;
    const auto word = [&](int at) {
        return std::uint32_t(header[at]) << 24 | std::uint32_t(header[at + 1]) << 16 |
               std::uint32_t(header[at + 2]) << 8 | std::uint32_t(header[at + 3]);
    };
    const std::uint32_t width = word(16), height = word(20);
    if (width == 0 || height == 0 || width > LARGEST_PICTURE_SIDE || height > LARGEST_PICTURE_SIDE)
        return std::nullopt;
    return std::make_pair(int(width), int(height));
}

} // namespace

struct ClipLibrary::Symbol {
    std::filesystem::path file;
    pugi::xml_document document;
    /// Why the file cannot be used, or empty.
    std::string error;
    SvgReader::ArtCache art;
    std::map<const void*, std::shared_ptr<const PlacedPicture>> pictures;
};

ClipLibrary::ClipLibrary(std::filesystem::path folder) : _folder(std::move(folder)) {}
ClipLibrary::~ClipLibrary() = default;

bool ClipLibrary::has(std::string_view symbol) const {
    std::error_code ec;
    return std::filesystem::exists(_folder / (std::string(symbol) + ".svg"), ec);
}

ClipLibrary::Symbol& ClipLibrary::load(std::string_view name) {
    if (auto it = _symbols.find(name); it != _symbols.end())
        return *it->second;
    auto symbol = std::make_unique<Symbol>();
    symbol->file = _folder / (std::string(name) + ".svg");
    const auto result = symbol->document.load_file(symbol->file.c_str());
    if (!result)
        symbol->error =
            std::string("cannot be read: ") + result.description() + " at byte " + std::to_string(result.offset);
    return *_symbols.emplace(std::string(name), std::move(symbol)).first->second;
}

std::shared_ptr<Clip> ClipLibrary::create(std::string_view name) {
    Symbol& symbol = load(name);
    const std::string file = symbol.file.string();
    if (!symbol.error.empty())
        throw ClipError("Clip " + file + " " + symbol.error);
    if (std::find(_building.begin(), _building.end(), name) != _building.end())
        throw ClipError("Clip " + file + " uses itself");
    _building.emplace_back(name);
    try {
        SvgReader reader(*this, symbol.file, symbol.document, symbol.art, symbol.pictures);
        auto clip = reader.build(std::string(name));
        _building.pop_back();
        return clip;
    } catch (const ClipError&) {
        _building.pop_back();
        throw;
    } catch (const std::exception& e) {
        _building.pop_back();
        throw ClipError("Clip " + file + ": " + e.what());
    }
}

std::shared_ptr<Clip> ClipLibrary::tryCreate(std::string_view symbol, std::string& error) {
    try {
        return create(symbol);
    } catch (const ClipError& e) {
        error = e.what();
        return nullptr;
    }
}

std::shared_ptr<const PictureArt> ClipLibrary::picture(const std::filesystem::path& file) {
    const std::string key = file.lexically_normal().string();
    if (auto it = _pictures.find(key); it != _pictures.end())
        return it->second;
    // Only the size is read here: the pixels are decoded when a raster of the picture is drawn.
    const auto size = pngSize(key);
    if (!size)
        throw ClipError("Picture " + key + " cannot be read: not a PNG picture of a sensible size");
    auto art = std::make_shared<PictureArt>();
    art->path = key;
    art->width = size->first;
    art->height = size->second;
    _pictures[key] = art;
    return art;
}

} // namespace platform::clips
