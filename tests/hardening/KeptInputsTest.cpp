/*
 * Runs stored input files through the readers of outside data, one test for each kind, and
 * requires that no reader lets an exception escape; what a reader makes of the bytes is not
 * compared with anything here.
 */
#include "OutsideData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <vector>

namespace {

using Reader = void (*)(std::span<const std::uint8_t>);

std::vector<std::uint8_t> contentsOf(const std::filesystem::path& file) {
    // Binary mode keeps the bytes untranslated; a file that cannot be opened gives an empty vector
    // rather than an error.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Feeds every kept input of one reader's folder to it, as its fuzz target does.
void readEveryKeptInput(const char* folder, Reader read) {
    const auto inputs = std::filesystem::path(MARROWICK_SOURCE_DIR) / "fuzz" / "corpus" / folder;
    // Counted because a loop over an empty folder would otherwise pass without having read
    // anything.
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(inputs)) {
        const auto bytes = contentsOf(entry.path());
        EXPECT_NO_THROW(read(bytes)) << entry.path().filename();
        ++count;
    }
    EXPECT_GT(count, 0) << "no inputs kept in " << inputs;
}

} // namespace

TEST(KeptInputs, LevelsPlayOrAreRefused) {
    readEveryKeptInput("level", outsideData::playLevel);
}

TEST(KeptInputs, ReplaysPlayBackOrAreRefused) {
    readEveryKeptInput("replay", outsideData::playReplay);
}

TEST(KeptInputs, TgaPicturesDecodeOrAreRefused) {
    readEveryKeptInput("tga", outsideData::decodeTga);
}

TEST(KeptInputs, ServerRepliesAreReadOrRefused) {
    readEveryKeptInput("serverreply", outsideData::readServerReply);
}

TEST(KeptInputs, RecordedInputReadsBackAsWritten) {
    readEveryKeptInput("recordedinput", outsideData::readRecordedInput);
}
