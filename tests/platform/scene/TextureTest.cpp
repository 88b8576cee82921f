/*
 * Draws tiny scenes into an offscreen GL context and reads single pixels back, so most checks
 * cover the path from picture bytes through a texture to the screen. Some tests destroy the
 * context while the stage and its textures live on, then announce a new one and draw again. Others
 * compare decoded bitmaps directly, or feed damaged data to the readers and inspect the error
 * text. Temporary picture files are written first with SDL_image or from a rendered frame, and
 * removed at the end of the test. Probe positions and scales are chosen together, so moving an
 * object means moving its probe.
 */
#include "OffscreenGl.h"
#include "PixelTesting.h"
#include "platform/scene/GpuContext.h"
#include "platform/scene/Image.h"
#include "platform/scene/Mesh.h"
#include "platform/scene/Picture.h"
#include "platform/scene/Quad.h"
#include "platform/scene/Stage.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Fills all four pixels with one opaque colour, four bytes each in the order red, green, blue,
// alpha. With alpha 255, multiplying by alpha changes nothing, so tests can expect the colour
// exactly as given.
Bitmap solid(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    Bitmap bitmap(2, 2);
    for (int i = 0; i < 4; ++i) {
        auto* p = bitmap.pixels().data() + std::size_t(i) * 4;
        p[0] = r, p[1] = g, p[2] = b, p[3] = 255;
    }
    return bitmap;
}

TEST(LostContext, TexturesComeBackFromTheirFileOrTheirCallbackAndMeshesDrawAgain) {
    // The optional lets the context be destroyed and rebuilt in the middle of the test, while the
    // stage and the textures declared after it stay alive.
    std::optional<testing_support::OffscreenGl> gl(std::in_place, 64, 64);
    auto stage = create<Stage>();
    stage->setStageSize(64, 64);
    stage->resize(64, 64);

    // A picture file: a green window saved as it was drawn.
    const auto path = (std::filesystem::temp_directory_path() / "lost-context-green.png").string();
    stage->addChild(create<Quad>(64, 64, 0x00ff00));
    stage->render();
    gl->savePng(path);
    // The green quad has to go before the real scene is built, or it would show through behind the
    // textures and hide a failed load.
    stage->removeChildren();

    int restores = 0;
    auto fromFile = create<Image>(Texture::fromFile(path));
    // The first bitmap is handed over directly and the callback is only for later, so the counter
    // tells restores apart from the first upload. It is captured by reference and must outlive the
    // texture's use here.
    auto fromCallback = create<Image>(Texture::fromBitmap(solid(255, 0, 0), {}, [&] {
        ++restores;
        return solid(255, 0, 0);
    }));
    auto unrestorable = create<Image>(Texture::fromBitmap(solid(0, 0, 255)));
    // Each vertex lists x, y, then red, green, blue, alpha, then u and v, so this is a yellow
    // triangle. At x = 4 its slanted edge lies at y = 63, which leaves the probe at (4, 50) well
    // inside.
    std::vector<Vertex> triangle{{0, 48, 1, 1, 0, 1, 0, 0}, {64, 48, 1, 1, 0, 1, 0, 0}, {0, 64, 1, 1, 0, 1, 0, 0}};
    auto mesh = create<Mesh>(triangle, std::vector<std::uint16_t>{0, 1, 2});
    fromFile->setWidth(16);
    fromFile->setHeight(16);
    // A 2 x 2 bitmap at scale 8 covers 16 x 16. The three pictures therefore fill x from 0, 16 and
    // 32, and the probes at 4, 20 and 36 hit one each.
    fromCallback->setScale(8);
    fromCallback->x = 16;
    unrestorable->setScale(8);
    unrestorable->x = 32;
    for (const auto& object : std::vector<std::shared_ptr<DisplayObject>>{fromFile, fromCallback, unrestorable, mesh})
        stage->addChild(object);

    // Renders afresh on each call, so the same probes serve before and after the context is
    // replaced. The shift by 8 drops the alpha byte and leaves red, green and blue.
    auto colours = [&] {
        stage->render();
        const auto pixels = gl->readPixels();
        return std::vector<std::uint32_t>{pixels.at(4, 4) >> 8, pixels.at(20, 4) >> 8, pixels.at(36, 4) >> 8,
                                          pixels.at(4, 50) >> 8};
    };
    EXPECT_EQ(colours(), (std::vector<std::uint32_t>{0x00ff00, 0xff0000, 0x0000ff, 0xffff00}));

    int notices = 0;
    // The notices are reached through a static call and outlive this test, while the listener
    // writes to a local counter. It is therefore removed by its key once the announcement has been
    // made.
    const auto key = GpuContext::notices().addEventListener(GpuContext::CONTEXT_CREATED, [&](Event&) { ++notices; });
    gl.reset();
    gl.emplace(64, 64);
    // Announced only when the new context stands, because restoring textures and drawing meshes
    // again needs a context to upload into.
    GpuContext::contextCreatedAnew();
    GpuContext::notices().removeEventListener(GpuContext::CONTEXT_CREATED, key);

    EXPECT_EQ(notices, 1);
    // Kept bitmaps would cost memory on the phones that lose contexts most: a texture without a source comes back
    // transparent.
    EXPECT_EQ(colours(), (std::vector<std::uint32_t>{0x00ff00, 0xff0000, 0x000000, 0xffff00}));
    // One lost context means one call of the callback. A count of 2 would mean that the first
    // upload had used it as well.
    EXPECT_EQ(restores, 1);
    std::filesystem::remove(path);
}

TEST(LostContext, ATextureMadeBeforeAnyContextShowsItsPixelsOnceDrawn) {
    // No context exists yet, so making the texture can't upload anything; the pixels have to be
    // kept until the stage draws.
    auto texture = Texture::fromBitmap(solid(255, 0, 255));
    testing_support::OffscreenGl gl(8, 8);
    auto stage = create<Stage>();
    stage->setStageSize(8, 8);
    stage->resize(8, 8);
    auto image = create<Image>(texture);
    image->setScale(4);
    stage->addChild(image);
    stage->render();
    EXPECT_EQ(gl.readPixels().at(4, 4) >> 8, 0xff00ffu);
}

TEST(LostContext, DrawingWithoutAContextIsAnError) {
    auto stage = create<Stage>();
    // Contexts in the other tests are locals that end with their test, so none is current here.
    EXPECT_THROW(stage->render(), MissingContextError);
}

TEST(Pictures, AreMultipliedByTheirAlphaOnUpload) {
    testing_support::OffscreenGl gl(8, 8);
    // Half-transparent red, written as straight colour the way picture files keep it.
    const auto path = (std::filesystem::temp_directory_path() / "half-red.png").string();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 0, 0, 128));
    ASSERT_EQ(IMG_SavePNG(surface, path.c_str()), 0);
    SDL_FreeSurface(surface);

    // Pixels read as red, green, blue, alpha from the highest byte down. Red becomes 255 * 128 /
    // 255 = 128, or 0x80, and alpha stays 0x80.
    EXPECT_EQ(loadPicture(path).at(0, 0), 0x80000080u);
    auto stage = create<Stage>();
    stage->setStageSize(8, 8);
    stage->resize(8, 8);
    auto image = create<Image>(Texture::fromFile(path));
    image->setScale(4);
    stage->addChild(image);
    stage->render();
    // The red is already multiplied, so blending adds it unchanged to black. Multiplying by alpha
    // a second time would give about 0x40.
    EXPECT_EQ(gl.readPixels().at(4, 4) >> 8, 0x800000u) << "over black";
    std::filesystem::remove(path);
}

TEST(Pictures, ThePngReaderGivesTheFilesPixelsAndOnlyTheTopRowsWhenAsked) {
    // Rows of their own colours and alphas, so that a row out of place or a colour left straight shows.
    const auto path =
        (std::filesystem::temp_directory_path() / ("rows-" + std::to_string(::getpid()) + ".png")).string();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 8, 32, SDL_PIXELFORMAT_ABGR8888);
    for (int y = 0; y < 8; ++y) {
        const SDL_Rect row{0, y, 3, 1};
        // The values stay within a byte for all eight rows: the last one has red 210, blue 115 and
        // alpha 45. Alpha never reaches 0, which would wipe out the row's colour.
        SDL_FillRect(surface, &row,
                     SDL_MapRGBA(surface->format, Uint8(30 * y), 200, Uint8(255 - 20 * y), Uint8(255 - 30 * y)));
    }
    ASSERT_EQ(IMG_SavePNG(surface, path.c_str()), 0);
    SDL_FreeSurface(surface);
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};

    const Bitmap whole = loadPicture(path);
    // Pairs the rows asked for with the height expected. No limit gives all 8, a limit of 20 is
    // cut to 8, and 0 still gives one row.
    const struct {
        std::optional<int> rows;
        int height;
    } cases[] = {{std::nullopt, 8}, {3, 3}, {1, 1}, {8, 8}, {20, 8}, {0, 1}};
    for (const auto& c : cases) {
        const Bitmap read = decodePicture(bytes, "rows.png", c.rows);
        ASSERT_EQ(read.width(), 3);
        // Stops the test on a wrong height, because the comparison below takes its length from the
        // part read and would run past the end of the whole picture if that part were taller.
        ASSERT_EQ(read.height(), c.height) << c.rows.value_or(-1);
        // Rows are stored from the top, so a partial read must equal the start of the full one: 3
        // rows of 3 pixels are the first 36 bytes.
        EXPECT_TRUE(std::equal(read.pixels().begin(), read.pixels().end(), whole.pixels().begin()))
            << c.rows.value_or(-1);
    }
    std::filesystem::remove(path);
}

TEST(Pictures, AFileThatCannotBeReadIsNamedInTheError) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("broken-pictures-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto whole = (folder / "whole.png").string();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 10, 200, 30, 255));
    ASSERT_EQ(IMG_SavePNG(surface, whole.c_str()), 0);
    SDL_FreeSurface(surface);
    std::ifstream in(whole, std::ios::binary);
    const std::string png{std::istreambuf_iterator<char>(in), {}};
    // Makes sure that the cuts at 8 and 40 bytes, and at half the length, all really remove
    // something from the file.
    ASSERT_GT(png.size(), 60u);

    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"half.png", png.substr(0, png.size() / 2)}, {"header-only.png", png.substr(0, 40)},
        {"signature.png", png.substr(0, 8)},         {"empty.png", ""},
        {"garbage.png", std::string(300, '\x5a')},
    };
    for (const auto& c : cases) {
        const auto path = (folder / c.name).string();
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the file is read.
        std::ofstream(path, std::ios::binary) << c.bytes;
        try {
            Texture::fromFile(path);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const std::runtime_error& error) {
            // Searching backwards from position 0 can only match at the start, so this demands the
            // message's prefix with the full path, whatever reason follows.
            EXPECT_EQ(std::string(error.what()).rfind("Cannot read picture " + path + ": ", 0), 0u) << error.what();
        }
        // The same bytes in memory, whole or by their top rows.
        const std::vector<std::uint8_t> bytes(c.bytes.begin(), c.bytes.end());
        // Runs each damaged input both without a row limit and with one, since a limited read must
        // not accept a broken file either.
        for (const std::optional<int> rows : {std::optional<int>(), std::optional<int>(2)})
            try {
                decodePicture(bytes, c.name, rows);
                ADD_FAILURE() << c.name << ": no error from memory";
            } catch (const std::runtime_error& error) {
                EXPECT_EQ(std::string(error.what()).rfind(std::string("Cannot read picture ") + c.name + ": ", 0), 0u)
                    << error.what();
            }
    }
    try {
        Texture::fromFile("no-such-picture.png");
        ADD_FAILURE() << "no error for a missing file";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("no-such-picture.png"), std::string::npos) << error.what();
    }
    std::filesystem::remove_all(folder);
}

} // namespace

TEST(MipLevels, ADrawnLevelIsWhatShowsWhenThePictureIsShownSmall) {
    testing_support::OffscreenGl gl(16, 16);
    auto stage = create<Stage>();
    stage->setStageSize(16, 16);
    stage->resize(16, 16);
    const auto texture =
        testing_support::solidTexture(8, 8, 0xff0000ff, {.mipMaps = true, .filter = TextureFilter::Nearest});
    // One blue pixel: byte 2 is blue and byte 3 alpha, while red and green keep the zeros of a new
    // bitmap.
    Bitmap blue(1, 1);
    blue.pixels()[2] = blue.pixels()[3] = 255;
    // An 8 x 8 texture has levels of 8, 4, 2 and 1 pixels, so level 3 is the one a single pixel
    // fits.
    texture->uploadMipLevel(3, blue);
    auto image = create<Image>(texture);
    // Shrinking by 8 selects level 3, as 2 to the power 3 is 8. Red at the probe would mean that
    // the full picture or a computed level was shown.
    image->setScale(1.0 / 8);
    stage->addChild(image);
    stage->render();
    EXPECT_EQ(gl.readPixels().at(0, 0) >> 8, 0x0000ffu);

    // Level 1 measures 4 x 4, so the single pixel is the wrong size. In the next check the size
    // fits level 3, but the texture was made without mip levels.
    EXPECT_THROW(texture->uploadMipLevel(1, blue), std::invalid_argument);
    EXPECT_THROW(Texture::fromBitmap(Bitmap(8, 8))->uploadMipLevel(3, blue), std::invalid_argument);
}
