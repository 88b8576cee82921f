#include "screens/levelEditor/LevelFiles.h"

#include "platform/base/AtomicFile.h"
#include "platform/base/Singletons.h"
#include "screens/levelEditor/EditorObject.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

class LevelFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("level_files_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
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
    for (const char* bad : {"", "../escape", "a/b", "a b", "dot.xml", "quote\"", "caf\xc3\xa9"})
        EXPECT_TRUE(LevelFiles::fileNameProblem(bad)) << bad;
}

TEST_F(LevelFilesTest, ListsOnlyXmlFilesByNameIgnoringCase) {
    fs::create_directories(folder / "sub.xml");
    for (const char* name : {"beta.xml", "Alpha.xml", "notes.txt", "gamma.xml~", "delta.level.xml"})
        platform::AtomicFile::write(folder / name, std::string_view("<level/>"));
    std::vector<std::string> names;
    for (const auto& file : LevelFiles::levelFiles(folder))
        names.push_back(LevelFiles::baseName(file));
    EXPECT_EQ(names, (std::vector<std::string>{"Alpha", "beta", "delta"}));
    EXPECT_TRUE(LevelFiles::levelFiles(folder / "missing").empty());
}

TEST_F(LevelFilesTest, WritesOnlyWhatChangedIntoAFolderItMakes) {
    const fs::path file = folder / "deep" / "level.xml";
    EXPECT_EQ(LevelFiles::writeIfChanged(file, "<level/>"), LevelFiles::WriteResult::Written);
    EXPECT_EQ(LevelFiles::writeIfChanged(file, "<level/>"), LevelFiles::WriteResult::Unchanged);
    EXPECT_EQ(LevelFiles::writeIfChanged(file, "<level a=\"1\"/>"), LevelFiles::WriteResult::Written);
    EXPECT_EQ(platform::AtomicFile::read(file), "<level a=\"1\"/>");
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder / "deep"))
        ++entries;
    EXPECT_EQ(entries, 1);
}

TEST_F(LevelFilesTest, SavesIntoTheWorkingFolderAndRefusesBadNames) {
    DesktopLevelEditorModel model(folder);
    EditedLevel level;
    level.levelName = "First";
    level.levelFileName = "first";
    level.objects.push_back(platform::create<EditorObject>(EditorKind::Cannon, platform::Vec2{1, 2}, 60, 60));
    model.saveLevel(level);
    EXPECT_TRUE(fs::exists(folder / "working" / "first.xml"));

    level.levelFileName = "../first";
    EXPECT_THROW(model.saveLevel(level), std::invalid_argument);
    EXPECT_FALSE(fs::exists(folder / "first.xml"));
    level.levelFileName = "";
    EXPECT_THROW(model.saveLevel(level), std::invalid_argument);
}

} // namespace
