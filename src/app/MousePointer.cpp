/*
 * Keeps one current cursor handle for the whole program and passes it to the window system's
 * cursors. A handle set before `init` is only remembered; `init` builds the pictures, registers
 * them and then shows that handle. The named setters all go through `setCursor`, so the remembered
 * handle changes only there.
 */
#include "app/MousePointer.h"

#include "core/utils/LogUtils.h"
#include "platform/scene/Picture.h"

#include <algorithm>
#include <array>
#include <utility>

namespace MousePointer {

namespace {
// The array size must equal the number of rows: a larger one would leave null pointers at the end,
// which `init` turns into strings.
constexpr std::array<std::pair<const char*, const char*>, 10> CURSORS{{
    {"auto", "SprArrowPointer"},
    {"button", "SprHandPointer"},
    {"arrow", "SprArrowPointer"},
    {"hand", "SprHandPointer"},
    {"wouldBuild", "SprBonePointer"},
    {"wouldMove", "SprHandPointer"},
    {"moving", "SprHandPointer"},
    {"deleting", "SprDeletePointer"},
    {"muscles", "SprMusclePointer"},
    {"building", "SprBonePointer"},
}};
constexpr int CURSOR_SIZE = 32;

// Borrowed, not owned, and null until `init`.
platform::Cursors* registered = nullptr;
std::string current = "auto";

/// The pointer's picture on a transparent 32 x 32 canvas, its origin at the top-left corner: whatever lies
/// outside is cut.
platform::Bitmap cursorPicture(const platform::Bitmap& picture) {
    platform::Bitmap cut(CURSOR_SIZE, CURSOR_SIZE);
    // A 48 x 20 picture has 32 pixels copied from each of its 20 rows, and rows 20 to 31 of the
    // canvas stay as they were made.
    const int width = std::min(CURSOR_SIZE, picture.width());
    for (int y = 0; y < std::min(CURSOR_SIZE, picture.height()); ++y)
        std::copy_n(picture.row(y), std::size_t(width) * 4, cut.row(y));
    return cut;
}
} // namespace

void init(platform::Cursors& cursors, const std::filesystem::path& gameFolder) {
    registered = &cursors;
    for (const auto& [handle, picture] : CURSORS) {
        const auto file = gameFolder / "textures" / "cursors" / (std::string(picture) + ".png");
        // Caught for each cursor, so one unreadable picture is logged and the others still
        // register.
        try {
            cursors.add(handle, cursorPicture(platform::loadPicture(file.string())));
        } catch (const std::exception& error) {
            LogUtils::logError("Couldn't make the cursor " + std::string(handle), error);
        }
    }
    setCursor(current);
}

void setCursor(const std::string& handle) {
    current = handle;
    if (registered != nullptr)
        registered->show(handle);
}

void setDefault() {
    setCursor("auto");
}
void setButton() {
    setCursor("button");
}
void setWouldBuild() {
    setCursor("wouldBuild");
}
void setWouldMove() {
    setCursor("wouldMove");
}
void setMoving() {
    setCursor("moving");
}
void setBuilding() {
    setCursor("building");
}
void setEditMuscles() {
    setCursor("muscles");
}
void setDeleting() {
    setCursor("deleting");
}

} // namespace MousePointer
