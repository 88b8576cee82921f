/*
 * These tests check how settings are read from an XML file in a folder and how secrets are kept by
 * name. The settings fixture makes an empty temporary folder, a test may write a file there, and
 * loading returns an object that holds the values and an optional error. The secrets test needs no
 * folder and works on one local instance.
 */
#include "platform/base/AtomicFile.h"
#include "platform/storage/ProtectedStore.h"
#include "platform/storage/SettingsFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

using platform::ProtectedStore;
using platform::SettingsFile;
namespace fs = std::filesystem;

namespace {

class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        _folder = fs::temp_directory_path() / ("settings-test-" + std::to_string(::getpid()));
        fs::remove_all(_folder);
        // The folder has to exist because tests write into it directly; the test without a file
        // then sees a folder that is merely empty.
        fs::create_directories(_folder);
    }
    void TearDown() override { fs::remove_all(_folder); }
    void write(std::string_view text) { platform::AtomicFile::write(_folder / "settings.xml", text); }

    fs::path _folder;
};

} // namespace

TEST_F(SettingsFileTest, WithoutAFileEverySettingIsEmpty) {
    const auto settings = SettingsFile::load(_folder);
    // A missing file is a normal state, not an error.
    EXPECT_FALSE(settings.error());
    EXPECT_EQ(settings.get("serverActionAddress"), "");
    EXPECT_FALSE(settings.has("serverActionAddress"));
}

TEST_F(SettingsFileTest, ReadsNamedValuesTrimmedFirstOneCounting) {
    // One file covers several rules: white space around a value is cut, &amp; becomes &, the first
    // of two equal names wins, and comments are skipped.
    write("<settings>\n"
          "  <serverActionAddress>\n    https://example.invalid/op?a=1&amp;b=2\n  </serverActionAddress>\n"
          "  <saltPrefix>abc</saltPrefix>\n"
          "  <saltPrefix>ignored</saltPrefix>\n"
          "  <emptyOne/>\n"
          "  <!-- a comment -->\n"
          "</settings>");
    const auto settings = SettingsFile::load(_folder);
    EXPECT_FALSE(settings.error());
    EXPECT_EQ(settings.get("serverActionAddress"), "https://example.invalid/op?a=1&b=2");
    EXPECT_EQ(settings.get("saltPrefix"), "abc");
    // An empty element and an absent one both read as "", so has() is needed to tell them apart.
    EXPECT_TRUE(settings.has("emptyOne"));
    EXPECT_EQ(settings.get("emptyOne"), "");
    EXPECT_EQ(settings.get("steamAppId"), "");
}

TEST_F(SettingsFileTest, ABrokenFileIsNamedAndGivesDefaults) {
    // The texts fail in different ways: a tag left open, well-formed XML with the wrong root, and
    // no XML at all.
    for (const char* text :
         {"<settings><saltPrefix>abc</settings>", "<config><saltPrefix>abc</saltPrefix></config>", "not xml at all"}) {
        write(text);
        const auto settings = SettingsFile::load(_folder);
        ASSERT_TRUE(settings.error()) << text;
        EXPECT_NE(settings.error()->find((_folder / "settings.xml").string()), std::string::npos) << *settings.error();
        // Even a value that stands before the fault, such as "abc" in the first text, is not kept.
        EXPECT_EQ(settings.get("saltPrefix"), "") << text;
    }
}

TEST(ProtectedStore, KeepsReplacesAndForgetsSecrets) {
    ProtectedStore secrets;
    EXPECT_FALSE(secrets.get("sessionKey"));
    secrets.set("sessionKey", "first");
    secrets.set("sessionKey", "second");
    secrets.set("other", "x");
    EXPECT_EQ(secrets.get("sessionKey"), "second");
    secrets.remove("sessionKey");
    // Removing an unknown name must be harmless, so callers needn't check first.
    secrets.remove("never there");
    EXPECT_FALSE(secrets.get("sessionKey"));
    secrets.clear();
    EXPECT_FALSE(secrets.get("other"));
}
