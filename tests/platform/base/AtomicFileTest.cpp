/*
 * Checks that files are replaced as a whole: a reader gets the old content or the new, never a
 * mixture, and failures leave the target as it was. Each test works in its own emptied folder, and
 * counting the entries there reveals temporary files left behind. The last test kills a writing
 * process to interrupt it at an arbitrary point.
 */
#include "platform/base/AtomicFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace AtomicFile = platform::AtomicFile;
namespace fs = std::filesystem;

namespace {

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side apart; clearing the folder
        // first removes what an earlier process with the same id may have left.
        _folder = fs::temp_directory_path() / ("atomic-file-" + std::to_string(::getpid()));
        fs::remove_all(_folder);
        fs::create_directories(_folder);
    }
    void TearDown() override { fs::remove_all(_folder); }

    std::size_t entries() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(_folder), fs::directory_iterator()));
    }

    fs::path _folder;
};

// Only FileError is turned into text; another exception escapes and fails the calling test.
std::string messageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const AtomicFile::FileError& error) {
        return error.what();
    }
    return "no error";
}

} // namespace

TEST_F(AtomicFileTest, WritesReplacesAndReadsWholeFiles) {
    const auto file = _folder / "level.xml";
    AtomicFile::write(file, std::string_view("first version"));
    AtomicFile::write(file, std::string_view("second"));
    EXPECT_EQ(AtomicFile::read(file), "second");
    // The explicit length is needed, as the text holds a zero byte and would otherwise end after
    // "a".
    std::string binary("a\0b\xff", 4);
    AtomicFile::write(file, binary);
    EXPECT_EQ(AtomicFile::read(file), binary);
    EXPECT_EQ(entries(), 1u); // no temporary left behind
}

TEST_F(AtomicFileTest, FailuresNameTheFileAndLeaveTheTargetAlone) {
    // The parent folder does not exist either, and write() is expected to fail, not to create it.
    const auto missing = _folder / "nowhere" / "level.xml";
    EXPECT_NE(messageOf([&] { AtomicFile::write(missing, std::string_view("x")); }).find(missing.string()),
              std::string::npos);
    EXPECT_NE(messageOf([&] { AtomicFile::read(missing); }).find(missing.string()), std::string::npos);

    const auto folderInTheWay = _folder / "taken";
    fs::create_directory(folderInTheWay);
    EXPECT_NE(messageOf([&] { AtomicFile::write(folderInTheWay, std::string_view("x")); }), "no error");
    EXPECT_NE(messageOf([&] { AtomicFile::read(folderInTheWay); }), "no error");
    EXPECT_TRUE(fs::is_directory(folderInTheWay));
    // Only "taken" remains: neither failed write left a temporary file or created "nowhere".
    EXPECT_EQ(entries(), 1u);
}

TEST_F(AtomicFileTest, AKilledWriterLeavesTheOldOrTheNewFileWhole) {
    const auto file = _folder / "progress";
    constexpr std::size_t kSize = 2u << 20;
    // Puts a complete file in place before the fork, so the check holds even if the child is
    // killed during its first write.
    AtomicFile::write(file, std::string(kSize, 'a'));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Each version consists of a single letter, running from b to z and round again, so a
        // mixture of two versions can be recognised. The child loops here until it is killed and
        // does not go on into the parent's checks.
        for (char fill = 'b';; fill = fill == 'z' ? 'b' : static_cast<char>(fill + 1))
            AtomicFile::write(file, std::string(kSize, fill));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);

    // Read only after waitpid() has returned, when the child can no longer change the file.
    const auto text = AtomicFile::read(file);
    ASSERT_EQ(text.size(), kSize);
    // The size rules out a cut file, and this rules out a mixed one: no letter may differ from the
    // first.
    EXPECT_EQ(text.find_first_not_of(text.front()), std::string::npos);
}
