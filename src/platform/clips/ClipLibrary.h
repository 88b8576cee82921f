#pragma once

#include "platform/clips/Clip.h"

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform::clips {

struct PictureArt;
struct VectorArt;

/// A symbol file that could not be read; the message names the file.
class ClipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The symbols of a folder: one SVG file per symbol, named after it ("SprMainMenu.svg"), in design units, with
/// the origin at the registration point. Each file is read once; every `create` builds a fresh tree that shares
/// the file's geometry, pictures and rasters with the other instances.
///
/// The SVG conventions that make a file a symbol are described in SvgReader.h.
class ClipLibrary {
public:
    explicit ClipLibrary(std::filesystem::path folder);
    ~ClipLibrary();

    const std::filesystem::path& folder() const { return _folder; }
    bool has(std::string_view symbol) const;
    /// A new instance of `symbol`; throws ClipError naming the file when it is missing or broken.
    std::shared_ptr<Clip> create(std::string_view symbol);
    /// As `create`, but answers null and the error's text.
    std::shared_ptr<Clip> tryCreate(std::string_view symbol, std::string& error);

private:
    friend class SvgReader;
    struct Symbol;

    Symbol& load(std::string_view symbol);
    std::shared_ptr<const PictureArt> picture(const std::filesystem::path& file);

    std::filesystem::path _folder;
    std::map<std::string, std::unique_ptr<Symbol>, std::less<>> _symbols;
    std::map<std::string, std::shared_ptr<const PictureArt>> _pictures;
    /// The symbols being built right now, to refuse a symbol that uses itself.
    std::vector<std::string> _building;
};

} // namespace platform::clips
