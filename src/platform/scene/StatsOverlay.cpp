/*
 * Shows frame rate, render time, draw calls and memory in a small text panel. setUp registers a
 * font drawn from the glyph table and builds the panel, then onEnterFrame counts frames and calls
 * refresh once per interval. The render figures come from the stage's last completed render.
 */
#include "platform/scene/StatsOverlay.h"

#include "platform/scene/BitmapFont.h"
#include "platform/scene/DisplayEvents.h"
#include "platform/scene/GpuContext.h"
#include "platform/scene/Quad.h"
#include "platform/scene/Stage.h"
#include "platform/scene/TextField.h"

#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <string_view>

namespace platform {
namespace {

// Three by five pixels a character, drawn in rows; '#' is ink.
struct Glyph {
    char character = 0;
    std::array<std::string_view, 5> rows;
};
// Holds the characters that refresh prints; a new letter in its format needs an entry here.
constexpr Glyph GLYPHS[] = {
    {'0', {"###", "#.#", "#.#", "#.#", "###"}}, {'1', {".#.", "##.", ".#.", ".#.", "###"}},
    {'2', {"###", "..#", "###", "#..", "###"}}, {'3', {"###", "..#", ".##", "..#", "###"}},
    {'4', {"#.#", "#.#", "###", "..#", "..#"}}, {'5', {"###", "#..", "###", "..#", "###"}},
    {'6', {"###", "#..", "###", "#.#", "###"}}, {'7', {"###", "..#", ".#.", ".#.", ".#."}},
    {'8', {"###", "#.#", "###", "#.#", "###"}}, {'9', {"###", "#.#", "###", "..#", "###"}},
    {'.', {"...", "...", "...", "...", ".#."}}, {' ', {"...", "...", "...", "...", "..."}},
    {'F', {"###", "#..", "##.", "#..", "#.."}}, {'P', {"##.", "#.#", "##.", "#..", "#.."}},
    {'S', {"###", "#..", "###", "..#", "###"}}, {'M', {"#.#", "###", "###", "#.#", "#.#"}},
    {'D', {"##.", "#.#", "#.#", "#.#", "##."}}, {'R', {"##.", "#.#", "##.", "#.#", "#.#"}},
    {'W', {"#.#", "#.#", "###", "###", "#.#"}}, {'E', {"###", "#..", "##.", "#..", "###"}},
    {'T', {"###", ".#.", ".#.", ".#.", ".#."}}, {'X', {"#.#", "#.#", ".#.", "#.#", "#.#"}},
    {'B', {"##.", "#.#", "##.", "#.#", "##."}},
};
constexpr int GLYPH_WIDTH = 3;
constexpr int GLYPH_HEIGHT = 5;
// The extra column is the gap between characters, both in the bitmap and on screen.
constexpr int CELL = GLYPH_WIDTH + 1;
constexpr double SCALE = 2;
constexpr int LINES = 4;

std::shared_ptr<BitmapFont> buildFont() {
    const int count = int(std::size(GLYPHS));
    Bitmap bitmap(count * CELL, GLYPH_HEIGHT);
    for (int g = 0; g < count; ++g)
        for (int y = 0; y < GLYPH_HEIGHT; ++y)
            for (int x = 0; x < GLYPH_WIDTH; ++x)
                if (GLYPHS[g].rows[std::size_t(y)][std::size_t(x)] == '#') {
                    // Glyphs stand side by side in one row, four bytes to a pixel: glyph 2 begins
                    // at x 8, byte 32.
                    auto* p = bitmap.row(y) + std::size_t(g * CELL + x) * 4;
                    p[0] = p[1] = p[2] = p[3] = 255;
                }
    // The callback carries its own copy of the bitmap, as the local one ends with this function.
    // Nearest filtering keeps the enlarged pixels sharp.
    const auto texture = Texture::fromBitmap(bitmap, {.filter = TextureFilter::Nearest}, [bitmap] { return bitmap; });
    auto font = std::make_shared<BitmapFont>(texture, StatsOverlay::FONT_NAME, GLYPH_HEIGHT + 1, GLYPH_HEIGHT + 1);
    for (int g = 0; g < count; ++g)
        font->addChar(GLYPHS[g].character, {double(g * CELL), 0, GLYPH_WIDTH, GLYPH_HEIGHT}, 0, 0, CELL);
    return font;
}

} // namespace

void StatsOverlay::setUp() {
    Sprite::setUp();
    // Fonts are found by name, so a second overlay reuses the one registered by the first.
    if (!BitmapFont::named(FONT_NAME))
        BitmapFont::registerFont(buildFont());
    // Fourteen characters of 4 pixels at scale 2, plus a margin of 2 on each side, give 116; four
    // lines of 6 give 52 in the same way.
    const double width = 14 * CELL * SCALE + 4, height = LINES * (GLYPH_HEIGHT + 1) * SCALE + 4;
    _background = create<Quad>(width, height, 0x000000);
    _background->alpha = 0.6;
    _text = create<TextField>(width - 4, height - 4, "", FONT_NAME, (GLYPH_HEIGHT + 1) * SCALE, 0xffffff);
    _text->x = _text->y = 2;
    _text->hAlign = HAlign::Left;
    _text->vAlign = VAlign::Top;
    addChild(_background);
    addChild(_text);
    // Touches pass through to the objects beneath the panel.
    touchable = false;
    listen<&StatsOverlay::onEnterFrame>(EnterFrameEvent::ENTER_FRAME, self<StatsOverlay>());
    // Fills the panel at once instead of leaving it blank for the first interval.
    refresh();
}

void StatsOverlay::onEnterFrame(Event& event) {
    _elapsed += static_cast<EnterFrameEvent&>(event).passedTime;
    ++_frames;
    if (_elapsed < UPDATE_INTERVAL)
        return;
    // Dividing by the time really passed, not the nominal interval, keeps the average right when
    // the last frame overshoots: 30 frames in 0.52 s give 57.7.
    _fps = _frames / _elapsed;
    _elapsed = 0;
    _frames = 0;
    refresh();
}

std::string StatsOverlay::text() const {
    return _text->text;
}

void StatsOverlay::refresh() {
    // Off the stage there is nothing to measure, so time and draw calls read 0.
    const Stage* s = stage();
    const double frameMs = s != nullptr ? s->renderMilliseconds() : 0;
    const int drawCalls = s != nullptr ? s->drawCalls() : 0;
    _text->text = fmt::format("FPS {:.1f}\nMS {:.1f}\nDRW {}\nMEM {:.0f} TEX {:.0f}", _fps, frameMs, drawCalls,
                              double(residentBytes()) / 1e6, double(GpuContext::textureBytes()) / 1e6);
}

std::size_t StatsOverlay::residentBytes() {
    std::FILE* file = std::fopen("/proc/self/statm", "r");
    if (file == nullptr)
        return 0;
    unsigned long size = 0, resident = 0;
    const int read = std::fscanf(file, "%lu %lu", &size, &resident);
    std::fclose(file);
    return read == 2 ? std::size_t(resident) * std::size_t(sysconf(_SC_PAGESIZE)) : 0;
}

} // namespace platform
