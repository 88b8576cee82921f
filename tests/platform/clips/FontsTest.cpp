/*
 * Checks that any family name resolves to a bundled font file and that a folder without one of
 * them is reported. The folder and the log callback are shared static state, so the second test
 * sets both and puts them back.
 */
#include "platform/clips/Fonts.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using platform::clips::Fonts;

TEST(Fonts, EveryNameMapsToOneOfTheTwoBundledFiles) {
    const struct {
        const char* family;
        std::string_view file;
    } cases[] = {
        {"Leckerli One", Fonts::TitleFile}, {"LECKERLI", Fonts::TitleFile},   {"TitleFont", Fonts::TitleFile},
        {"logo", Fonts::TitleFile},         {"Quicksand", Fonts::TextFile},   {"Quicksand Bold", Fonts::TextFile},
        {"_sans", Fonts::TextFile},         {"Arial Black", Fonts::TextFile}, {"", Fonts::TextFile},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Fonts::fileFor(c.family), c.file) << c.family;
        EXPECT_EQ(Fonts::isTitleFamily(c.family), c.file == Fonts::TitleFile) << c.family;
    }
}

TEST(Fonts, AFontFolderLackingABundledFontIsLoggedByName) {
    const auto folder = std::filesystem::temp_directory_path() / ("fonts-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the file is complete before
    // setFolder looks.
    std::ofstream(folder / Fonts::TitleFile) << "only the title face";
    std::vector<std::string> log;
    Fonts::setLog([&](std::string_view line) { log.emplace_back(line); });

    Fonts::setFolder(folder);
    ASSERT_EQ(log.size(), 1u);
    // rfind from position 0 matches only at the start, which makes this a prefix test.
    EXPECT_EQ(log[0].rfind("Font " + std::string(Fonts::TextFile) + " is missing from " + folder.string(), 0), 0u)
        << log[0];

    log.clear();
    std::ofstream(folder / Fonts::TextFile) << "and the text face";
    Fonts::setFolder(folder);
    // The message is built only on failure, when the log has a first line.
    EXPECT_TRUE(log.empty()) << log.front();

    // The callback refers to the local log and must not outlive it.
    Fonts::setLog(nullptr);
    Fonts::setFolder({});
    std::filesystem::remove_all(folder);
}
