/*
 * Checks the file side of the level editor: which file names are accepted, how levels are listed
 * and written, and what a save does to the generated registry. Each test works under its own
 * temporary folder. DesktopLevelEditorModel writes levels to a "working" folder below the levels
 * folder, and LevelSaveForm sits in front of it, turning refusals and exceptions into a text for
 * the dialog. The last test runs the registry generator by itself.
 */
#include "screens/levelEditor/LevelFiles.h"

#include "GenLevelList.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/Singletons.h"
#include "screens/levelEditor/EditorObject.h"
#include "screens/levelEditor/LevelSaveForm.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

class LevelFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so tests running side by side do not delete each
        // other's files.
        folder = fs::temp_directory_path() /
                 ("level_files_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted run may have left. The folder is not created here, because some
        // tests need it to be absent; the others make it themselves.
        fs::remove_all(folder);
    }
    void TearDown() override {
        fs::remove_all(folder);
        platform::Singletons::destroyAll();
    }
    fs::path folder;
};

TEST_F(LevelFilesTest, FileNamesTakeOnlyLettersDigitsAndUnderscore) {
    for (const char* good : {"level1", "Big_Drop", "_"})
        EXPECT_FALSE(LevelFiles::fileNameProblem(good)) << good;
    // The last name ends in the two UTF-8 bytes of an accented e: letters outside ASCII are
    // refused along with separators, dots, spaces and the empty name.
    for (const char* bad : {"", "../escape", "a/b", "a b", "dot.xml", "quote\"", "caf\xc3\xa9"})
        EXPECT_TRUE(LevelFiles::fileNameProblem(bad)) << bad;
}

TEST_F(LevelFilesTest, ListsOnlyXmlFilesByNameIgnoringCase) {
    // A folder whose name ends in .xml must not be listed as a level.
    fs::create_directories(folder / "sub.xml");
    // "gamma.xml~" has the extension ".xml~" and is skipped. "delta.level.xml" is listed, and
    // baseName() cuts it at the first dot, giving "delta".
    for (const char* name : {"beta.xml", "Alpha.xml", "notes.txt", "gamma.xml~", "delta.level.xml"})
        platform::AtomicFile::write(folder / name, std::string_view("<level/>"));
    std::vector<std::string> names;
    for (const auto& file : LevelFiles::levelFiles(folder))
        names.push_back(LevelFiles::baseName(file));
    EXPECT_EQ(names, (std::vector<std::string>{"Alpha", "beta", "delta"}));
    // A folder that does not exist gives an empty list instead of an exception.
    EXPECT_TRUE(LevelFiles::levelFiles(folder / "missing").empty());
}

TEST_F(LevelFilesTest, WritesOnlyWhatChangedIntoAFolderItMakes) {
    const fs::path file = folder / "deep" / "level.xml";
    EXPECT_EQ(LevelFiles::writeIfChanged(file, "<level/>"), LevelFiles::WriteResult::Written);
    EXPECT_EQ(LevelFiles::writeIfChanged(file, "<level/>"), LevelFiles::WriteResult::Unchanged);
    EXPECT_EQ(LevelFiles::writeIfChanged(file, "<level a=\"1\"/>"), LevelFiles::WriteResult::Written);
    EXPECT_EQ(platform::AtomicFile::read(file), "<level a=\"1\"/>");
    // A single entry shows that the writes left no temporary file beside the level.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder / "deep"))
        ++entries;
    EXPECT_EQ(entries, 1);
}

TEST_F(LevelFilesTest, SavesIntoTheWorkingFolderAndRefusesBadNames) {
    // The levels folder has to exist before the save for the registry to be generated; the next
    // test shows the other case.
    fs::create_directories(folder);
    DesktopLevelEditorModel model(LevelToolsConfig{folder, folder / "generated"});
    EditedLevel level;
    level.levelName = "First";
    level.levelFileName = "first";
    level.objects.push_back(platform::create<EditorObject>(EditorKind::Cannon, platform::Vec2{1, 2}, 60, 60));
    model.saveLevel(level);
    EXPECT_TRUE(fs::exists(folder / "working" / "first.xml"));
    // The registry lists the levels folder only, not the working levels.
    EXPECT_TRUE(fs::exists(folder / "generated" / "world" / "levels" / "EmbeddedLevels.cpp"));
    // A registered level would show up in the header as "lev" followed by its file name.
    EXPECT_EQ(
        platform::AtomicFile::read(folder / "generated" / "world" / "levels" / "EmbeddedLevels.h").find("levfirst"),
        std::string::npos);

    // From the working folder this name would lead to first.xml one level up, which is the path
    // checked below. The name has to be refused before anything is written.
    level.levelFileName = "../first";
    EXPECT_THROW(model.saveLevel(level), std::invalid_argument);
    EXPECT_FALSE(fs::exists(folder / "first.xml"));
    level.levelFileName = "";
    EXPECT_THROW(model.saveLevel(level), std::invalid_argument);
}

TEST_F(LevelFilesTest, WithoutALevelsFolderSavingLeavesTheRegistryAlone) {
    // The folder "levels" does not exist yet, and saving creates it as the parent of "working".
    // Whether to write the registry must therefore be decided by how things stood before the save.
    DesktopLevelEditorModel model(LevelToolsConfig{folder / "levels", folder / "generated"});
    EditedLevel level;
    level.levelName = "First";
    level.levelFileName = "first";
    model.saveLevel(level);
    EXPECT_TRUE(fs::exists(folder / "levels" / "working" / "first.xml"));
    EXPECT_FALSE(fs::exists(folder / "generated"));
}

TEST_F(LevelFilesTest, WorkingLevelsFollowOneAnother) {
    fs::create_directories(folder);
    // Written out of order, so the answers below depend on sorting by name. No current level gives
    // the first one; the last level and an unknown name both give nothing, with no wrap to the
    // start.
    for (const char* name : {"b.xml", "a.xml", "c.xml"})
        platform::AtomicFile::write(folder / name, std::string_view("<level/>"));
    EXPECT_EQ(LevelFiles::nextWorkingLevel(folder, std::nullopt), folder / "a.xml");
    EXPECT_EQ(LevelFiles::nextWorkingLevel(folder, "b"), folder / "c.xml");
    EXPECT_EQ(LevelFiles::nextWorkingLevel(folder, "c"), std::nullopt);
    EXPECT_EQ(LevelFiles::nextWorkingLevel(folder, "zzz"), std::nullopt);
}

TEST_F(LevelFilesTest, SaveNeedsAGoodNameAndFileName) {
    // Three characters are too few for the display name, even though "abc" would do as a file
    // name.
    EXPECT_EQ(LevelFiles::saveProblem("abc", "abc"), "Name's too short.");
    EXPECT_TRUE(LevelFiles::saveProblem("Good name", ""));
    EXPECT_TRUE(LevelFiles::saveProblem("Good name", "../x"));
    EXPECT_FALSE(LevelFiles::saveProblem("Good name", "good_name"));
}

TEST_F(LevelFilesTest, TheSaveFormStaysOpenUntilBothNamesAreGoodAndSavesACopy) {
    // Without a folder for generated sources, a save writes the level file alone.
    DesktopLevelEditorModel model(LevelToolsConfig{folder, std::nullopt});
    auto rock = platform::create<EditorObject>(EditorKind::DynamicPiece, platform::Vec2{5, 5}, 60, 60);
    EditedLevel edited;
    edited.objects = {platform::create<EditorObject>(EditorKind::Cannon, platform::Vec2{1, 2}, 60, 60), rock};
    // The form calls this to get the level under the typed names. Returning a changed copy keeps
    // `edited` without a file name, as checked after the save.
    LevelSaveForm form(model, [&](const std::string& fileName, const std::string& levelName) {
        EditedLevel copy = edited;
        copy.levelFileName = fileName;
        copy.levelName = levelName;
        return copy;
    });

    const auto empty = form.save("Good name", "");
    EXPECT_FALSE(empty.close);
    EXPECT_EQ(empty.error, "Give the level a file name.");
    const auto escape = form.save("Good name", "../../etc");
    EXPECT_FALSE(escape.close);
    EXPECT_FALSE(escape.error.empty());
    EXPECT_FALSE(form.save("abc", "fine").close);
    // None of the refused attempts got as far as creating the working folder.
    EXPECT_FALSE(fs::exists(folder / "working"));

    const auto saved = form.save("Good name", "good");
    EXPECT_TRUE(saved.close);
    // The save succeeds although the document cannot hold the DynamicPiece; the user learns of the
    // loss from the notice.
    EXPECT_NE(saved.notice.find("movable rocks"), std::string::npos);
    EXPECT_TRUE(fs::exists(folder / "working" / "good.xml"));
    EXPECT_TRUE(edited.levelFileName.empty());

    // A folder that cannot be made keeps the dialog open with the reason.
    platform::AtomicFile::write(folder / "blocked", std::string_view("x"));
    DesktopLevelEditorModel blocked(LevelToolsConfig{folder / "blocked", std::nullopt});
    LevelSaveForm failing(blocked, [&](const std::string& fileName, const std::string&) {
        EditedLevel copy = edited;
        copy.levelFileName = fileName;
        return copy;
    });
    const auto failed = failing.save("Good name", "good");
    EXPECT_FALSE(failed.close);
    // rfind() with position 0 tests for the prefix only; the reason after it depends on the
    // system.
    EXPECT_EQ(failed.error.rfind("Could not save: ", 0), 0u);
}

TEST_F(LevelFilesTest, TheRegistryEscapesDisplayNames) {
    // Holds a quote, a backslash, a newline, two question marks before an equals sign, and a
    // two-byte UTF-8 letter. The backslash between the question marks keeps this literal itself
    // from containing a trigraph.
    const std::string name = "Quote\" \\ back\nline ?\?= caf\xc3\xa9";
    fs::create_directories(folder);
    // Writing the file through pugixml leaves the XML escaping to the library, so the test is
    // about the C++ escaping alone.
    pugi::xml_document document;
    document.append_child("level").append_attribute("name").set_value(name.c_str());
    document.save_file((folder / "odd.xml").c_str());

    GenLevelList::generate({folder / "odd.xml"}, folder / "out");
    const std::string source = platform::AtomicFile::read(folder / "out" / "world" / "levels" / "EmbeddedLevels.cpp");
    // Bytes are written as three-digit octal: newline is 012, a question mark 077, and 0xC3 0xA9
    // become 303 251. An octal escape ends after three digits, so a digit that follows in the name
    // cannot be drawn into it.
    EXPECT_NE(source.find(R"("Quote\" \\ back\012line \077\077= caf\303\251")"), std::string::npos);
}

} // namespace
