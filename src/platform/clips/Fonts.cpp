/*
 * Finds, opens and caches the font faces that text is drawn with. `Fonts::face` reduces a family
 * name to one of two files, and the single Registry loads that file once for each slant through
 * FreeType, wrapping it for cairo. The font folder and log callback live in the same Registry, so
 * both need to be set before the first face is requested to affect its loading.
 */
#include "platform/clips/Fonts.h"

#include "platform/clips/CairoHandles.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <string>
#include <system_error>

namespace platform::clips {

namespace {

constexpr std::string_view systemFontFolder = "/usr/share/fonts";
// Kept in lower case, because `isTitleFamily` compares them with a lowered name.
constexpr std::string_view titleNames[] = {"leckerli", "title", "logo"};

struct FaceEntry {
    FT_Face ftFace = nullptr;
    CairoFontFace cairoFace;
};

class Registry {
public:
    // The cairo face is released before the FT_Face it wraps, and the library last, since
    // FT_Done_FreeType also destroys any faces still open in it.
    ~Registry() {
        for (auto& [key, entry] : _faces) {
            entry.cairoFace.reset();
            if (entry.ftFace)
                FT_Done_Face(entry.ftFace);
        }
        _faces.clear();
        if (_library)
            FT_Done_FreeType(_library);
    }

    std::filesystem::path folder;
    Fonts::Log log;

    void report(const std::string& line) const {
        if (log)
            log(line);
        else
            std::fprintf(stderr, "%s\n", line.c_str());
    }

    cairo_font_face_t* face(std::string_view file, bool italic) {
        const std::string key = std::string(file) + (italic ? "/italic" : "");
        auto it = _faces.find(key);
        if (it == _faces.end())
            it = _faces.emplace(key, load(file, italic)).first;
        return it->second.cairoFace.get();
    }

private:
    // Returns an empty path when the font is found nowhere. The system walk takes the first file
    // with that exact name and ends at the first error.
    std::filesystem::path locate(std::string_view file) const {
        std::error_code ec;
        // With no folder set, the joined path would be the bare file name, looked up in the
        // working directory.
        if (!folder.empty() && std::filesystem::exists(folder / file, ec))
            return folder / file;
        for (auto it = std::filesystem::recursive_directory_iterator(systemFontFolder, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            if (it->path().filename() == file)
                return it->path();
        return {};
    }

    FaceEntry load(std::string_view file, bool italic) {
        FaceEntry entry;
        const auto path = locate(file);
        // FreeType starts with the first font loaded; if that fails, the handle stays null and the
        // next load tries again.
        if (!_library && FT_Init_FreeType(&_library) != 0)
            _library = nullptr;
        if (path.empty())
            report("Font " + std::string(file) +
                   " is neither in the font folder nor among the system's fonts; a stand-in face draws it");
        if (_library && !path.empty() && FT_New_Face(_library, path.c_str(), 0, &entry.ftFace) == 0) {
            entry.cairoFace.reset(cairo_ft_font_face_create_for_ft_face(entry.ftFace, 0));
            // The bundled files have no italic of their own here, so the slant is synthesised from
            // the upright outlines.
            if (italic)
                cairo_ft_font_face_set_synthesize(entry.cairoFace.get(), CAIRO_FT_SYNTHESIZE_OBLIQUE);
        } else {
            if (!path.empty())
                report("Cannot read font " + path.string() + "; a stand-in face draws it");
            // Null tells the destructor that there is no FreeType face to release for this entry.
            entry.ftFace = nullptr;
            entry.cairoFace.reset(cairo_toy_font_face_create(
                "sans-serif", italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD));
        }
        return entry;
    }

    FT_Library _library = nullptr;
    std::map<std::string, FaceEntry> _faces;
};

// Built on first use and destroyed at exit, after which the faces handed out are no longer valid.
Registry& registry() {
    static Registry r;
    return r;
}

} // namespace

// An empty folder is stored without complaint and leaves only the system fonts to search. Reports
// go through the current log, so call `setLog` first to receive them.
void Fonts::setFolder(const std::filesystem::path& folder) {
    Registry& fonts = registry();
    fonts.folder = folder;
    if (folder.empty())
        return;
    for (const std::string_view file : {TextFile, TitleFile}) {
        std::error_code ec;
        if (!std::filesystem::exists(folder / file, ec))
            fonts.report("Font " + std::string(file) + " is missing from " + folder.string() +
                         "; the system's fonts stand in");
    }
}

void Fonts::setLog(Log log) {
    registry().log = std::move(log);
}

// Matches anywhere in the name and ignores case: "Leckerli One" counts, and so does "Subtitle",
// which contains "title".
bool Fonts::isTitleFamily(std::string_view family) {
    std::string lower(family);
    // Taken as unsigned char because std::tolower is undefined for negative values, which bytes
    // above 127 can be.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return std::any_of(std::begin(titleNames), std::end(titleNames),
                       [&](std::string_view n) { return lower.find(n) != std::string::npos; });
}

std::string_view Fonts::fileFor(std::string_view family) {
    return isTitleFamily(family) ? TitleFile : TextFile;
}

cairo_font_face_t* Fonts::face(std::string_view family, bool italic) {
    return registry().face(fileFor(family), italic);
}

} // namespace platform::clips
