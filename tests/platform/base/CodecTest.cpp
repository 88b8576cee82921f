/*
 * Checks the Base64, zlib and SHA-256 helpers against known values, by round trips and with
 * damaged input. The decoders report bad data by throwing DecodeError, except the lenient Base64
 * one, which takes what it can. Decompression also has a size limit, so that a small stream cannot
 * inflate without bound.
 */
#include "platform/base/Base64.h"
#include "platform/base/Sha256.h"
#include "platform/base/Zlib.h"

#include <gtest/gtest.h>

#include <random>

using platform::Bytes;
using platform::bytesOf;
using platform::DecodeError;
using platform::textOf;

namespace {
Bytes bytes(std::string_view text) {
    const auto view = bytesOf(text);
    return {view.begin(), view.end()};
}
} // namespace
namespace Base64 = platform::Base64;
namespace Sha256 = platform::Sha256;
namespace Zlib = platform::Zlib;

// The inputs of 0 to 6 bytes run through each possible remainder of 3, and with it no, one and two
// padding signs.
TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    const struct {
        const char* plain;
        const char* encoded;
    } cases[] = {{"", ""},
                 {"f", "Zg=="},
                 {"fo", "Zm8="},
                 {"foo", "Zm9v"},
                 {"foob", "Zm9vYg=="},
                 {"fooba", "Zm9vYmE="},
                 {"foobar", "Zm9vYmFy"}};
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64::encode(plain), encoded);
        EXPECT_EQ(textOf(Base64::decode(encoded)), plain);
    }
    Bytes every(256);
    for (int i = 0; i < 256; ++i)
        every[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    const auto text = Base64::encode(every);
    // Finding both signs shows the standard alphabet in use; the URL variant has "-" and "_" in
    // their place.
    EXPECT_NE(text.find('+'), std::string::npos);
    EXPECT_NE(text.find('/'), std::string::npos);
    EXPECT_EQ(Base64::decode(text), every);
}

// "Zh==" has the right shape but is still refused: one byte needs only the top 2 bits of the
// second character, and "h" (33, binary 100001) leaves a 1 in the unused four, where "g" (32)
// leaves zeros.
TEST(Base64, StrictDecodingRefusesAnythingMalformed) {
    for (const char* bad : {"Zg=", "Zg", "Z===", "Zm9v\n", "Zm 9v", "Zh==", "Zg==Zg==", "Zm9*", "===="})
        EXPECT_THROW(Base64::decode(bad), DecodeError) << '"' << bad << '"';
}

TEST(Base64, LenientDecodingSkipsForeignCharactersAndStopsAtPadding) {
    EXPECT_EQ(textOf(Base64::decodeLenient("Zm9v\r\nYmFy")), "foobar");
    EXPECT_EQ(textOf(Base64::decodeLenient("Zm9vYg==Zm9v")), "foob");
    EXPECT_EQ(textOf(Base64::decodeLenient("!!Zm8=")), "fo");
    // The nine letters and digits carry 54 bits, at most 6 whole bytes, so the bound of 8 holds
    // without fixing the exact result.
    EXPECT_TRUE(Base64::decodeLenient("*** not base64 ***").size() < 8);
}

TEST(Zlib, RoundTripsAndWritesTheZlibFormat) {
    // The fixed seed gives the same bytes on every run. Random data hardly compresses, so this
    // input also tests a stream about as long as its content.
    std::mt19937 noise(3);
    Bytes random(300000);
    for (auto& byte : random)
        byte = static_cast<std::uint8_t>(noise());
    for (const Bytes& input : {Bytes{}, bytes("<level name=\"Prima\"/>"), random}) {
        const auto stream = Zlib::compress(input);
        // Two header bytes and a four-byte checksum are present even for empty input.
        ASSERT_GE(stream.size(), 6u);
        EXPECT_EQ(stream[0], 0x78); // deflate with a 32 KiB window: a zlib header, not gzip or raw deflate
        // The format requires the two header bytes, read as one number, to be a multiple of 31:
        // 0x789C is 30876 = 31 * 996.
        EXPECT_EQ((stream[0] * 256 + stream[1]) % 31, 0);
        EXPECT_EQ(Zlib::decompress(stream), input);
    }
    // A ready-made stream tests decompress() independently of compress(), since a fault shared by
    // both would survive the round trip.
    const Bytes hello = {0x78, 0x9c, 0xcb, 0x48, 0xcd, 0xc9, 0xc9, 0x07, 0x00, 0x06, 0x2c, 0x02, 0x15};
    EXPECT_EQ(textOf(Zlib::decompress(hello)), "hello");
}

TEST(Zlib, RefusesDamagedCutAndPaddedStreams) {
    const auto good = Zlib::compress(std::string(5000, 'x') + "tail");
    auto badCheck = good;
    badCheck.back() ^= 1;
    auto badHeader = good;
    // Changing one bit moves the header off its multiple of 31.
    badHeader[1] ^= 1;
    auto padded = good;
    padded.push_back(0);
    const struct {
        const char* name;
        Bytes stream;
    } cases[] = {
        {"empty", {}},
        {"not zlib", bytes("plain text, not a stream")},
        {"cut off", Bytes(good.begin(), good.end() - 5)},
        {"bad checksum", badCheck},
        {"bad header", badHeader},
        {"raw deflate", Bytes(good.begin() + 2, good.end() - 4)},
        {"bytes after the end", padded},
    };
    for (const auto& [name, stream] : cases)
        EXPECT_THROW(Zlib::decompress(stream), DecodeError) << name;
}

TEST(Zlib, BoundsTheInflatedSize) {
    // One byte over the default limit. The compressed size stays below 100000, so a check on the
    // input length alone would not stop it.
    const auto bomb = Zlib::compress(Bytes(Zlib::kMaxOutput + 1, 0));
    EXPECT_LT(bomb.size(), 100000u);
    EXPECT_THROW(Zlib::decompress(bomb), DecodeError);
    const auto exact = Zlib::compress(Bytes(1000, 7));
    // A limit passed by the caller is inclusive: 1000 bytes pass at 1000 and fail at 999.
    EXPECT_EQ(Zlib::decompress(exact, 1000).size(), 1000u);
    EXPECT_THROW(Zlib::decompress(exact, 999), DecodeError);
}

// The third message has 56 bytes. With the marker byte and the 8-byte length that makes 65, one
// more than a block holds, so the padding spills into a second block.
TEST(Sha256, MatchesTheStandardDigests) {
    const struct {
        const char* message;
        const char* hex;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    };
    for (const auto& [message, hex] : cases)
        EXPECT_EQ(Sha256::hexDigest(message), hex) << message;
    // The server's password form: the digest's Base64, 44 characters ending in "=".
    EXPECT_EQ(Base64::encode(Sha256::digest("")), "47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU=");
}
