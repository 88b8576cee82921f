/*
 * These tests check which addresses are passed to the link opener, the form of the facts reported
 * about the system, and how the user's data folder is chosen and created. The folder tests work
 * below a temporary path, and one of them redirects an environment variable for a single call and
 * puts it back.
 */
#include "platform/runtime/Desktop.h"

#include "platform/runtime/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

/// A fresh folder under the system's temporary folder, removed afterwards.
struct TemporaryFolder {
    // The process id keeps parallel runs apart, but tests within one process get the same path, so
    // each must leave it empty for the next.
    fs::path path = fs::temp_directory_path() / ("runtime-test-" + std::to_string(::getpid()));
    // Clears what an earlier run left but creates nothing: the folder appears only when a test or
    // the code under test makes it.
    TemporaryFolder() { fs::remove_all(path); }
    ~TemporaryFolder() { fs::remove_all(path); }
};

} // namespace

TEST(Desktop, OpensOnlyWebAddresses) {
    const struct {
        const char* url;
        bool opened;
    } cases[] = {
        {"https://example.org/requirements.html", true},
        {"HTTP://example.org", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.org", false},
        {"https://", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--flag", false},
        {"example.org", false},
        {"", false},
    };
    platform::Desktop desktop;
    std::vector<std::string> opened;
    // Stands in for the system's opener and always reports success, so a false from openUrl comes
    // from the address check.
    desktop.setLinkOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    for (const auto& c : cases) {
        EXPECT_EQ(desktop.openUrl(c.url), c.opened) << c.url;
        // An accepted address must arrive unchanged, capitals included, and a refused one must not
        // reach the opener at all.
        EXPECT_EQ(!opened.empty() && opened.back() == c.url, c.opened) << c.url;
    }
}

TEST(Desktop, SystemFactsHaveTheirExpectedShape) {
    EXPECT_EQ(platform::Desktop::osName().rfind("Linux ", 0), 0u) << platform::Desktop::osName();
    const auto version = platform::Desktop::runtimeVersion();
    // A three-letter word, a space and then numbers parted by commas, in the form "ABC 1,2".
    EXPECT_EQ(version.find(' '), 3u) << version;
    EXPECT_NE(version.find(','), std::string::npos) << version;
    const auto language = platform::Desktop::language();
    EXPECT_FALSE(language.empty());
    // Compares the language with its own lower-case form, so the test holds under any locale.
    EXPECT_EQ(language, [&] {
        std::string lower = language;
        for (auto& c : lower)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        return lower;
    }());
}

TEST(DataFolder, AFolderHandedInIsCreatedAndUsed) {
    TemporaryFolder temporary;
    const auto wanted = temporary.path / "saves" / "player";
    EXPECT_EQ(platform::userDataFolder("Puzzler", wanted), wanted);
    EXPECT_TRUE(fs::is_directory(wanted));
    EXPECT_EQ(platform::userDataFolder("Puzzler", wanted), wanted) << "an existing folder is fine";
}

TEST(DataFolder, TheSystemFolderFollowsTheDataHomeAndIsCreated) {
    TemporaryFolder temporary;
    const char* before = std::getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate the pointer from getenv. The pointer's null check is
    // still needed later, as the copy cannot tell an unset variable from an empty one.
    const std::string saved = before != nullptr ? before : "";
    ::setenv("XDG_DATA_HOME", temporary.path.c_str(), 1);
    const auto folder = platform::userDataFolder("Puzzler");
    if (before != nullptr)
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");

    // Both sides are resolved, so a symbolic link in the temporary path makes no difference.
    EXPECT_EQ(fs::weakly_canonical(folder), fs::weakly_canonical(temporary.path / "Puzzler"));
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST(DataFolder, AFolderThatCannotBeMadeIsAnErrorNamingIt) {
    TemporaryFolder temporary;
    fs::create_directories(temporary.path);
    // A regular file in the place of a parent folder makes creation fail whatever rights the user
    // has, unlike a folder without write permission.
    const auto file = temporary.path / "file";
    {
        std::FILE* f = std::fopen(file.c_str(), "w");
        std::fclose(f);
    }
    try {
        platform::userDataFolder("Puzzler", file / "saves");
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
    }
}
