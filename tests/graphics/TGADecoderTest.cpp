/*
 * Builds small TGA files in memory and checks what the decoder makes of them: pixel order, colour
 * and alpha, the fields skipped before the pixels, and the files it refuses. Tests fill in a
 * Header, let tga() add the pixel bytes and construct a TGADecoder from the result. Reading
 * happens in the constructor, so a refusal shows there as a std::runtime_error.
 */
#include "graphics/TGADecoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace {

// The defaults describe an uncompressed true-colour picture of 2 x 2 pixels at 24 bits, which
// needs exactly the twelve bytes of FOUR_PIXELS. A test changes just the fields it is about.
struct Header {
    std::uint8_t idLength = 0;
    std::uint8_t imageType = 2;
    int width = 2;
    int height = 2;
    std::uint8_t bitDepth = 24;
    int direction = 0;
};

/// A TGA file of the header's kind with the given pixel bytes after it.
std::vector<std::uint8_t> tga(const Header& h, const std::vector<std::uint8_t>& pixels) {
    std::vector<std::uint8_t> bytes(18, 0);
    bytes[0] = h.idLength;
    bytes[2] = h.imageType;
    bytes[12] = std::uint8_t(h.width), bytes[13] = std::uint8_t(h.width >> 8);
    bytes[14] = std::uint8_t(h.height), bytes[15] = std::uint8_t(h.height >> 8);
    bytes[16] = h.bitDepth;
    bytes[17] = std::uint8_t(h.direction << 4);
    // The filler differs from the pixel values in use, so a decoder that did not skip this field
    // would return wrong colours.
    for (int n = 0; n < h.idLength; ++n)
        bytes.push_back(0xee);
    for (const std::uint8_t b : pixels)
        bytes.push_back(b);
    return bytes;
}

/// Four 24-bit pixels, the first blue 1, green 2, red 3.
const std::vector<std::uint8_t> FOUR_PIXELS = {1, 2, 3, 10, 10, 10, 20, 20, 20, 30, 30, 30};

} // namespace

TEST(TGADecoder, PutsTheFirstPixelWhereThePixelOrderSays) {
    const struct {
        int direction;
        int x, y;
    } cases[] = {{TGADecoder::DIR_RIGHT_UP, 0, 1},
                 {TGADecoder::DIR_LEFT_UP, 1, 1},
                 {TGADecoder::DIR_RIGHT_DOWN, 0, 0},
                 {TGADecoder::DIR_LEFT_DOWN, 1, 0}};
    for (const auto& c : cases) {
        Header header;
        header.direction = c.direction;
        const TGADecoder decoder(tga(header, FOUR_PIXELS));
        EXPECT_EQ(decoder.pixelDirection(), c.direction);
        // File bytes run blue, green, red, so 1, 2, 3 reads back as 0x030201, and a 24-bit pixel
        // gets full alpha.
        EXPECT_EQ(decoder.argbAt(c.x, c.y), 0xff030201u) << c.direction;
        // The second pixel read follows along the row.
        const int nextX = c.direction == TGADecoder::DIR_LEFT_UP || c.direction == TGADecoder::DIR_LEFT_DOWN ? 0 : 1;
        EXPECT_EQ(decoder.argbAt(nextX, c.y), 0xff0a0a0au) << c.direction;
    }
}

TEST(TGADecoder, KeepsThirtyTwoBitAlphaAndSkipsTheIdentificationField) {
    Header header;
    header.width = 1, header.height = 1, header.bitDepth = 32, header.idLength = 5;
    const auto bytes = tga(header, {10, 20, 30, 40});
    ASSERT_EQ(bytes.size(), 23u + 4u);
    const TGADecoder decoder(bytes);
    EXPECT_EQ(decoder.argbAt(0, 0), 0x281e140au);
    EXPECT_EQ(TGADecoder::extractAlpha(decoder.argbAt(0, 0)), 40u);
    // Uploads are premultiplied: red 30 at alpha 40 becomes 5.
    EXPECT_EQ(decoder.bitmap().at(0, 0), 0x05030228u);
}

TEST(TGADecoder, SkipsAColourMapBeforeThePixels) {
    Header header;
    header.width = 1, header.height = 1;
    auto bytes = tga(header, {});
    bytes[1] = 1;  // a colour map follows
    bytes[5] = 2;  // of two entries
    bytes[7] = 15; // of 15 bits, two bytes each
    // Two entries of two bytes make the four nines the map; the pixel is 7, 8, 9.
    for (const std::uint8_t b : {9, 9, 9, 9, 7, 8, 9})
        bytes.push_back(b);
    EXPECT_EQ(TGADecoder(bytes).argbAt(0, 0), 0xff090807u);
}

TEST(TGADecoder, RefusesColourMappedAndRunLengthFiles) {
    for (std::uint8_t type : {1, 9, 10, 11, 0}) {
        Header header;
        header.imageType = type;
        try {
            TGADecoder decoder(tga(header, FOUR_PIXELS));
            ADD_FAILURE() << "type " << int(type) << " was read";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "Unsupported tga format.") << int(type);
        }
    }
}

TEST(TGADecoder, LeavesOtherDepthsWhiteAndFailsOnShortData) {
    Header grey;
    grey.imageType = 3, grey.bitDepth = 8, grey.width = 3, grey.height = 2;
    // Type 3 at 8 bits is accepted, but its bytes are not turned into colours: the picture has its
    // size and stays white.
    const TGADecoder white(tga(grey, {1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(white.width(), 3);
    EXPECT_EQ(white.height(), 2);
    EXPECT_EQ(white.argbAt(2, 1), 0xffffffffu);

    Header header;
    EXPECT_THROW(TGADecoder(tga(header, {1, 2, 3})), std::runtime_error);
    EXPECT_THROW(TGADecoder(std::vector<std::uint8_t>(10, 0)), std::runtime_error);
    header.width = 0;
    EXPECT_THROW(TGADecoder(tga(header, {})), std::runtime_error);
}

TEST(TGADecoder, RefusesAHeaderLargerThanItsData) {
    Header header;
    header.width = 16000, header.height = 16000;
    try {
        TGADecoder decoder(tga(header, FOUR_PIXELS));
        ADD_FAILURE() << "a 16000 x 16000 picture was read from 16 bytes";
    } catch (const std::runtime_error& error) {
        // The header asks for 768,000,000 pixel bytes and twelve follow. Matching the text shows
        // that the length check refused it; a failed allocation would throw std::bad_alloc, which
        // this handler does not catch.
        EXPECT_STREQ(error.what(), "End of tga data.");
    }
    // A depth of zero has no pixel bytes to check against: it once asked for two gigabytes from 18.
    header.bitDepth = 0;
    EXPECT_THROW(TGADecoder(tga(header, {})), std::runtime_error);
}
