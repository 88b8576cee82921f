/*
 * Parses symbol files on first request and builds clip trees from the parsed documents. `create`
 * gets the document from `load` and hands it to an SvgReader together with the symbol's own
 * caches, so later builds of the same symbol meet what earlier ones put there. `_building` lists
 * the names whose build is under way, and each build takes its own name off again whether it
 * succeeds or throws.
 */
#include "platform/clips/ClipLibrary.h"

#include "platform/clips/Picture.h"
#include "platform/clips/SvgReader.h"
#include "platform/scene/Picture.h"

#include <pugixml.hpp>

#include <algorithm>
#include <optional>
#include <system_error>

namespace platform::clips {

struct ClipLibrary::Symbol {
    std::filesystem::path file;
    pugi::xml_document document;
    /// Why the file cannot be used, or empty.
    std::string error;
    SvgReader::ArtCache art;
    std::map<const void*, std::shared_ptr<const PlacedPicture>> pictures;
};

ClipLibrary::ClipLibrary(std::filesystem::path folder) : _folder(std::move(folder)) {}
// Defined here because the header only declares Symbol, and destroying the unique_ptrs in
// `_symbols` needs the full type.
ClipLibrary::~ClipLibrary() = default;

// Tests existence alone, so a file that cannot be parsed still answers true; a filesystem error
// answers false instead of throwing.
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
    // A symbol that failed to parse is stored too: later requests find its error text without
    // reading the file again.
    return *_symbols.emplace(std::string(name), std::move(symbol)).first->second;
}

std::shared_ptr<Clip> ClipLibrary::create(std::string_view name) {
    Symbol& symbol = load(name);
    const std::string file = symbol.file.string();
    if (!symbol.error.empty())
        throw ClipError("Clip " + file + " " + symbol.error);
    // With A using B and B using A, `_building` holds [A, B] when A is requested again, and the
    // build stops here instead of recursing without end.
    if (std::find(_building.begin(), _building.end(), name) != _building.end())
        throw ClipError("Clip " + file + " uses itself");
    _building.emplace_back(name);
    try {
        SvgReader reader(*this, symbol.file, symbol.document, symbol.art, symbol.pictures);
        auto clip = reader.build(std::string(name));
        _building.pop_back();
        return clip;
    } catch (const ClipError&) {
        // A ClipError passes on unchanged, so the message does not gain another prefix at each
        // symbol around the one that failed.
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
    // Normalising lets "art/../a.png" and "a.png" share one entry. A failed read throws before
    // anything is stored, so the next request tries the file again.
    const std::string key = file.lexically_normal().string();
    if (auto it = _pictures.find(key); it != _pictures.end())
        return it->second;
    // Only the size is read here: the pixels are decoded when a raster of the picture is drawn.
    const auto size = pngFileSize(key);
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
