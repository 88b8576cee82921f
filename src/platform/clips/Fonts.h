#pragma once

#include <cairo.h>

#include <filesystem>
#include <functional>
#include <string_view>

namespace platform::clips {

/// The game's two bundled fonts, and the mapping of every font name that art or code asks for onto them: names of
/// title fonts go to Leckerli One, all others to Quicksand Bold. The fonts are read from the game's font folder,
/// else from the system's fonts; with neither, cairo's own sans face stands in so that text still shows. Each of
/// these falls is logged with the file's name, so that a build missing its fonts does not pass unnoticed.
class Fonts {
public:
    using Log = std::function<void(std::string_view)>;

    static constexpr std::string_view TextFile = "Quicksand-Bold.ttf";
    static constexpr std::string_view TitleFile = "LeckerliOne-Regular.ttf";

    /// Where the game keeps its fonts; searched before the system's folders. Logs each bundled font it lacks.
    static void setFolder(const std::filesystem::path& folder);
    /// Where the font problems go; standard error until set.
    static void setLog(Log log);
    static bool isTitleFamily(std::string_view family);
    /// The bundled font file that draws a font name: `TitleFile` or `TextFile`.
    static std::string_view fileFor(std::string_view family);
    /// The face for a font name; owned by this registry for the whole run.
    static cairo_font_face_t* face(std::string_view family, bool italic = false);
};

} // namespace platform::clips
