/*
 * Builds clips from SVG symbols and compares their children, positions and flattened pixels with
 * values worked out by hand. Good symbols come from the shared fixture library. Faulty ones are
 * asked for through tryCreate, which fails with an error text, or create, which throws ClipError.
 * One test writes its own small faulty files, so that each bad attribute is met alone.
 */
#include "Fixtures.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/clips/Picture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace platform;
using namespace platform::clips;
using clips_test::alphaAt;
using clips_test::fixtures;
using clips_test::flatten;
using clips_test::rgb;

TEST(SvgReader, NamesChildrenAndPlacesInstancesOfOtherSymbols) {
    auto panel = fixtures().create("Panel");
    EXPECT_EQ(panel->symbol(), "Panel");
    ASSERT_EQ(panel->numChildren(), 4);
    // Names repeat: a lookup takes the first.
    auto icon = panel->childByName("icon");
    // An assertion that ends the test, since the next lines dereference the pointer.
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->symbol(), "Badge");
    EXPECT_EQ(icon->x(), 20);
    // The second badge sits at index 2, and the blue pixels at x 20 and x 80 below show that both
    // instances are drawn.
    EXPECT_EQ(panel->childAt(2)->x(), 80);
    auto dot = panel->find("inner.dot");
    ASSERT_TRUE(dot);
    // The dot's origin is carried through the group's transform as well as its own, so this also
    // checks that nested transforms are combined.
    const Vec2 centre = dot->localToGlobal({0, 0});
    EXPECT_DOUBLE_EQ(centre.x, 50);
    EXPECT_DOUBLE_EQ(centre.y, 10);

    const Bitmap pixels = flatten(*panel, 100, 60);
    EXPECT_EQ(rgb(pixels, 5, 5), 0xff0000u);
    EXPECT_EQ(rgb(pixels, 20, 30), 0x0000ffu);
    EXPECT_EQ(rgb(pixels, 80, 30), 0x0000ffu);
    EXPECT_EQ(rgb(pixels, 50, 10), 0x00ff00u) << "the group's scale doubles the 4 x 4 dot";
    // Doubled to 8 x 8 about (50, 10), the dot reaches 54 across and 14 down, so (53, 13) is green
    // and (55, 15) is the red background. Unscaled it would end at 52.
    EXPECT_EQ(rgb(pixels, 53, 13), 0x00ff00u);
    EXPECT_EQ(rgb(pixels, 55, 15), 0xff0000u);
}

TEST(SvgReader, DrawsPathsArcsGradientsAndStrokes) {
    auto shapes = fixtures().create("Shapes");
    // Unnamed art is drawn as pieces between the named children.
    ASSERT_EQ(shapes->numChildren(), 3);
    EXPECT_EQ(shapes->childAt(1)->name(), "clone");
    const Bitmap p = flatten(*shapes, 120, 40);
    // The gradient runs from black to white across the rectangle.
    EXPECT_LT(p.at(2, 10) >> 24, 0x20u);
    // Shifting by 24 leaves a single colour channel, which is enough to tell dark from light on a
    // grey ramp.
    EXPECT_GT(p.at(37, 10) >> 24, 0xe0u);
    // Two half arcs make a circle of radius 10 centred at (60, 10).
    EXPECT_EQ(rgb(p, 60, 10), 0x00ff00u);
    EXPECT_EQ(rgb(p, 60, 18), 0x00ff00u);
    // This pixel is in the corner of the circle's box, about 12 from the centre, so a filled box
    // would fail here.
    EXPECT_EQ(alphaAt(p, 51, 1), 0);
    // The radial glow is opaque in its middle and fades out to its rim.
    EXPECT_GT(alphaAt(p, 95, 10), 0xe0);
    EXPECT_LT(alphaAt(p, 108, 10), 0x40);
    // Fill opacity halves the triangle's alpha.
    EXPECT_NEAR(alphaAt(p, 10, 28), 0x80, 2);
    // The tolerance of 2 leaves room for rounding: 0x80 is 128, so 126 to 130 pass.
    EXPECT_NEAR(alphaAt(p, 110, 28), 0x80, 2) << "the clone of the triangle";
    EXPECT_EQ(rgb(p, 45, 25), 0x0000ffu);
    // The rotated line stands upright through (90, 30).
    EXPECT_EQ(alphaAt(p, 90, 15), 0xff);
    // A line left lying flat would cover this point beside (90, 30) and miss (90, 15) above it.
    EXPECT_EQ(alphaAt(p, 100, 30), 0);
    EXPECT_TRUE(shapes->hitTestPoint({60, 10}));
    EXPECT_FALSE(shapes->hitTestPoint({52, 2}));
}

TEST(SvgReader, OpacityFadesAnElementAsOnePiece) {
    const Bitmap p = flatten(*fixtures().create("Faded"), 100, 20);
    // Two half-transparent shapes laid over each other would give 1 - 0.5 * 0.5 = 0.75, about
    // 0xbf. Finding 0x80 where they overlap shows that the element is drawn whole and then faded
    // once.
    const struct {
        int x;
        int alpha;
        const char* what;
    } cases[] = {{10, 0x40, "opacity times fill opacity"},
                 {32, 0x80, "the stroke over the fill shows no seam"},
                 {40, 0x80, "the middle of the fill"},
                 {65, 0x80, "one rectangle of the faded group"},
                 {75, 0x80, "where the group's rectangles overlap"}};
    for (const auto& [x, alpha, what] : cases)
        EXPECT_NEAR(alphaAt(p, x, 10), alpha, 2) << what;
}

TEST(SvgReader, PlacesBakedPictures) {
    auto backdrop = fixtures().create("Backdrop");
    // The cast gives null for a missing child and for one that is not a Picture, so the assertion
    // covers both.
    auto glow = std::dynamic_pointer_cast<Picture>(backdrop->childByName("glow"));
    ASSERT_TRUE(glow);
    // Eight units from (10, 10) end at 18, so (14, 14) is the middle of the picture and (5, 5)
    // lies outside it.
    EXPECT_EQ(backdrop->bounds(backdrop.get()), (Rect{10, 10, 8, 8}));
    const Bitmap p = flatten(*backdrop, 20, 20);
    EXPECT_EQ(p.at(14, 14), 0xff8000ffu);
    EXPECT_EQ(alphaAt(p, 5, 5), 0);
}

TEST(SvgReader, ABrokenSymbolIsAnErrorNamingItsFile) {
    // The second column is the file the message must name, which need not be that of the requested
    // symbol: BadUse is reported against Broken.svg.
    const struct {
        const char* symbol;
        const char* named;
    } cases[] = {{"Broken", "Broken.svg"},
                 {"BadPath", "BadPath.svg"},
                 {"BadUse", "Broken.svg"},
                 {"SelfUse", "SelfUse.svg"},
                 {"Missing", "Missing.svg"}};
    for (const auto& [symbol, named] : cases) {
        std::string error;
        EXPECT_FALSE(fixtures().tryCreate(symbol, error)) << symbol;
        EXPECT_NE(error.find(named), std::string::npos) << error;
    }
    EXPECT_THROW(fixtures().create("Broken"), ClipError);
}

TEST(SvgReader, EveryKindOfBadAttributeIsAnErrorNotACrash) {
    // Each body is one faulty element, wrapped in an svg root further down. The second text must
    // occur in the message, so a failure for some other reason does not pass.
    const struct {
        const char* body;
        const char* says;
    } cases[] = {
        {R"svg(<g transform="translate(1, x)"/>)svg", "transform"},
        {R"svg(<rect width="10" height="10" fill="url(#nowhere)"/>)svg", "nowhere"},
        {R"svg(<rect width="10" height="10" fill="#12"/>)svg", "colour"},
        {R"svg(<rect width="ten" height="10"/>)svg", "width"},
        {R"svg(<g data-name="a" data-keys="1:x=0 two:x=1"/>)svg", "data-keys"},
        {R"svg(<g data-frames="many"/>)svg", "data-frames"},
        {R"svg(<image href="nowhere.png" width="4" height="4"/>)svg", "nowhere.png"},
        {R"svg(<g data-kind="button"><g data-state="over"><rect width="1" height="1"/></g></g>)svg", "up state"},
        {R"svg(<text data-box="1 2 3">x</text>)svg", "data-box"},
        {R"svg(<use href="#nothing"/>)svg", "nothing"},
    };
    // A folder of this process's own, so that runs side by side do not share it; removed however the test ends.
    struct Folder {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("clip-errors-" + std::to_string(::getpid()));
        Folder() { std::filesystem::create_directories(path); }
        ~Folder() { std::filesystem::remove_all(path); }
    } scratch;
    // A reference into scratch, which must therefore outlive the loop; the folder goes when
    // scratch does.
    const auto& folder = scratch.path;
    int n = 0;
    for (const auto& [body, says] : cases) {
        const std::string symbol = "Bad" + std::to_string(n++);
        // The stream is a temporary, destroyed at the end of this statement. That flushes and
        // closes the file before the library reads it.
        std::ofstream(folder / (symbol + ".svg")) << R"(<svg xmlns="http://www.w3.org/2000/svg">)" << body << "</svg>";
        // A new library for each case keeps the symbols loaded for one from playing a part in the
        // next.
        ClipLibrary library(folder);
        std::string error;
        EXPECT_FALSE(library.tryCreate(symbol, error)) << body;
        EXPECT_NE(error.find(symbol + ".svg"), std::string::npos) << error;
        EXPECT_NE(error.find(says), std::string::npos) << error;
    }
}

TEST(SvgReader, InstancesShareArtButNotState) {
    auto a = fixtures().create("Panel");
    auto b = fixtures().create("Panel");
    a->childByName("bg")->setAlpha(0.5);
    EXPECT_EQ(b->childByName("bg")->alpha(), 1);
    // Both instances point at the same raster cache, so the alpha set on one must be kept in the
    // clip and not in the shared art.
    EXPECT_EQ(a->childByName("bg")->rasterCache(), b->childByName("bg")->rasterCache());
}
