/*
 * These tests run a key-value store against real SQLite files in a temporary folder and check what
 * survives closing, damage or a killed process. The fixture empties the folder before and after a
 * test, and its helper opens the same store name on every call, so destroying one instance and
 * opening another shows what reached the disk. The opening state tells which way construction
 * went: a new file, an existing one, a replacement for a damaged one, or memory alone. Instances
 * are scoped so that one is gone before the next opens the file.
 */
#include "platform/storage/KeyValueStore.h"

#include "platform/base/AtomicFile.h"
#include "platform/storage/Sqlite.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <thread>

using platform::Durability;
using platform::KeyValueStore;
using platform::StoredList;
using platform::StoredType;
namespace fs = std::filesystem;
using Opening = KeyValueStore::Opening;

namespace {

class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        _folder = fs::temp_directory_path() / ("store-test-" + std::to_string(::getpid()));
        // This clears what an interrupted run with the same id may have left. The folder stays
        // absent, so the store has to create it itself, and a test that writes files directly must
        // make it first.
        fs::remove_all(_folder);
    }
    void TearDown() override { fs::remove_all(_folder); }

    // The returned pointer owns the store, so letting it go out of scope closes the file. Both
    // durability settings lead to the same file.
    std::unique_ptr<KeyValueStore> open(Durability durability = Durability::Full) {
        return std::make_unique<KeyValueStore>(_folder, "Marrowick_game", durability);
    }
    // This must match the name given in open(), because the damage test writes to this path behind
    // the store's back.
    fs::path file() const { return _folder / "Marrowick_game.db"; }

    fs::path _folder;
};

/// The size of a page of a store's file.
constexpr std::size_t PAGE = 4096;

// Opening for both reading and writing keeps the existing bytes; output mode alone would truncate
// the file. The file has to exist already, as this mode doesn't create one.
void writeBytes(const fs::path& file, std::streamoff offset, const std::string& bytes) {
    std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
    stream.seekp(offset);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

TEST_F(KeyValueStoreTest, TypedValuesSurviveReopening) {
    // The list mixes the cases that are easy to confuse: an empty element, markup characters and
    // quotes, an integer beside a boolean, and a real whose last digits matter. Comparing whole
    // lists checks the order and type of the elements as well as their values.
    const StoredList progress = {
        std::string("complete"), std::monostate{}, std::string("a <b> & \"c\""), std::int64_t{1845}, true,
        -2.7352770260586246e-13};
    {
        auto store = open();
        EXPECT_EQ(store->opening(), Opening::Created);
        // The length is given because the text holds a zero byte, where a plain C string would
        // end: 6 bytes up to the cedilla, 3 for "ais", the zero and the "x" make 11. The literal
        // is split because the "a" would otherwise be read as another hex digit of \xa7.
        EXPECT_TRUE(store->setString("language", std::string("fran\xc3\xa7"
                                                             "ais\0x",
                                                             11)));
        // This is the double next to 0.3, so storing it with too few digits would fail the exact
        // comparison below.
        store->setNumber("musicVolume", 0.30000000000000004);
        store->setNumber("notANumber", std::nan(""));
        // The magnitude is 2^53 + 1, which a double can't hold; passing through one would give
        // ...992 instead of ...993.
        store->setInt("currentPipIndex1,0", -9007199254740993);
        store->setBool("playedIntro0", false);
        store->setList("finishedLevels0", progress);
        store->setXml("serverUser", "<serverUser><userId>7</userId></serverUser>");
        store->setNull("currentSession");
        EXPECT_TRUE(store->isSaved());
    }
    // The second pass also shows that opening, reading and closing in the first one changed
    // nothing.
    for (auto durability : {Durability::Full, Durability::Normal}) {
        auto store = open(durability);
        EXPECT_EQ(store->opening(), Opening::Opened);
        EXPECT_EQ(store->getString("language"), std::string("fran\xc3\xa7"
                                                            "ais\0x",
                                                            11));
        EXPECT_EQ(store->getNumber("musicVolume"), 0.30000000000000004);
        // NaN is unequal even to itself, so an equality check would fail here on a correct value.
        EXPECT_TRUE(std::isnan(store->getNumber("notANumber")));
        EXPECT_EQ(store->getInt("currentPipIndex1,0"), -9007199254740993);
        EXPECT_EQ(store->typeOf("playedIntro0"), StoredType::Boolean);
        // The default is the opposite of the stored value, so falling back to it would be noticed.
        EXPECT_FALSE(store->getBool("playedIntro0", true));
        EXPECT_EQ(store->getList("finishedLevels0"), progress);
        EXPECT_EQ(store->getXml("serverUser"), "<serverUser><userId>7</userId></serverUser>");
        EXPECT_EQ(store->typeOf("currentSession"), StoredType::Null);
        // The null entry counts as a key, which makes eight.
        EXPECT_EQ(store->keys().size(), 8u);
    }
}

TEST_F(KeyValueStoreTest, AbsentOrOtherTypesReadAsTheDefault) {
    auto store = open();
    store->setString("text", "1");
    store->setNumber("real", 2.5);
    store->setInt("whole", 3);
    store->setBool("flag", true);
    store->setNull("none");
    store->setXml("doc", "<a/>");
    // No conversion takes place: the text "1" isn't parsed, 2.5 isn't truncated and true isn't
    // turned into 1. The default of -1 differs from all of these.
    for (const char* key : {"absent", "text", "real", "flag", "none", "doc"})
        EXPECT_EQ(store->getInt(key, -1), -1) << key;
    for (const char* key : {"absent", "text", "flag", "none"})
        EXPECT_EQ(store->getNumber(key, -1), -1) << key;
    for (const char* key : {"absent", "real", "whole", "none", "doc"})
        EXPECT_EQ(store->getString(key, "default"), "default") << key;
    for (const char* key : {"absent", "text", "whole"})
        EXPECT_TRUE(store->getBool(key, true)) << key;
    EXPECT_EQ(store->getNumber("whole"), 3.0); // integers widen to numbers exactly
    EXPECT_FALSE(store->getList("text"));
    EXPECT_FALSE(store->getXml("text"));
    // A stored null is present although the getters above answer with their defaults, so has() is
    // what separates it from an absent key.
    EXPECT_TRUE(store->has("none"));
    EXPECT_FALSE(store->typeOf("absent"));
}

// Prepended pieces come back newest first, joined in front of the text that was set. The test
// reopens the store twice, so the joined result is read from disk and not from the instance that
// wrote it.
TEST_F(KeyValueStoreTest, PrependRemoveAndClearReachTheDisk) {
    {
        auto store = open(Durability::Normal);
        store->setString("currentSession", "started\n");
        store->prependText("currentSession", "line 1\n");
        store->prependText("currentSession", "line 2\n");
        store->setInt("count", 1);
        store->prependText("count", "now text\n"); // a key that held no text starts afresh
        // Setting a string must also drop the pieces prepended earlier; otherwise "older pieces"
        // would return in front of "fresh" after reopening.
        store->setString("reset", "old");
        store->prependText("reset", "older pieces\n");
        store->setString("reset", "fresh");
        store->setBool("gone", true);
        store->remove("gone");
    }
    {
        auto store = open(Durability::Normal);
        EXPECT_EQ(store->getString("currentSession"), "line 2\nline 1\nstarted\n");
        EXPECT_EQ(store->getString("count"), "now text\n");
        EXPECT_EQ(store->getString("reset"), "fresh");
        EXPECT_FALSE(store->has("gone"));
        store->prependText("currentSession", "line 3\n");
        EXPECT_TRUE(store->clear());
        EXPECT_TRUE(store->keys().empty());
        store->prependText("currentSession", "after clear\n");
    }
    auto store = open();
    EXPECT_EQ(store->keys(), std::vector<std::string>{"currentSession"});
    EXPECT_EQ(store->getString("currentSession"), "after clear\n");
}

TEST_F(KeyValueStoreTest, DamagedFilesAreSetAsideAndAFreshStoreMade) {
    // 400 values of 200 bytes are 80,000 bytes, or more than 19 pages, so the pages overwritten
    // below lie well inside the file. The store closes when the lambda returns, before the damage
    // is done.
    const auto makeHealthy = [&] {
        auto store = open(Durability::Normal);
        for (int i = 0; i < 400; ++i)
            store->setString("key" + std::to_string(i), std::string(200, static_cast<char>('a' + i % 26)));
    };
    const struct {
        const char* name;
        std::function<void()> damage;
    } cases[] = {
        {"not a database", [&] { platform::AtomicFile::write(file(), std::string_view("<xml>not sqlite</xml>")); }},
        {"pages overwritten",
         [&] {
             makeHealthy();
             // This fills bytes 12288 to 28671, pages 3 to 6 counted from 0. The start of the file
             // stays intact, so it still looks like a database and the damage has to be found
             // further in.
             writeBytes(file(), std::streamoff(3 * PAGE), std::string(4 * PAGE, '\xff'));
         }},
        {"another program's tables",
         [&] {
             // This file is sound SQLite, but its table isn't one of the store's, so it must be
             // treated like a damaged one.
             platform::SqliteDatabase other(file());
             other.exec("CREATE TABLE entries(id INTEGER, payload BLOB)");
         }},
    };
    // The count runs on across the cases because files set aside stay in the folder, so the
    // expected names end in -1, -2 and -3.
    int setAside = 0;
    for (const auto& [name, damage] : cases) {
        fs::create_directories(_folder);
        damage();
        // The bytes are read before the store opens the file, to prove that setting it aside keeps
        // the content unchanged.
        const auto damagedBytes = platform::AtomicFile::read(file());
        {
            auto store = open();
            ++setAside;
            EXPECT_EQ(store->opening(), Opening::ReplacedDamaged) << name;
            EXPECT_NE(store->openingProblem().find(file().string()), std::string::npos) << store->openingProblem();
            ASSERT_TRUE(store->setAside()) << name;
            EXPECT_EQ(store->setAside()->filename(), "Marrowick_game.damaged-" + std::to_string(setAside) + ".db");
            // Comparing inside EXPECT_TRUE keeps a failure from printing the whole binary file.
            EXPECT_TRUE(platform::AtomicFile::read(*store->setAside()) == damagedBytes) << name;
            EXPECT_TRUE(store->keys().empty()) << name;
            EXPECT_TRUE(store->setInt("currentCharacter", 1)) << name;
        }
        // Opening once more shows that the replacement is a healthy file on disk and isn't set
        // aside again.
        auto again = open();
        EXPECT_EQ(again->opening(), Opening::Opened) << name;
        EXPECT_EQ(again->getInt("currentCharacter"), 1) << name;
        // Without this the next case would start from the fresh store; the foreign table, for one,
        // would be added to a valid store file.
        fs::remove(file());
    }
}

// No directory can be made beneath a plain file, whatever rights the user has, so the failure
// doesn't depend on permissions.
TEST_F(KeyValueStoreTest, AnUnusableFolderKeepsTheStoreInMemory) {
    fs::create_directories(_folder);
    platform::AtomicFile::write(_folder / "plain-file", std::string_view("x"));
    KeyValueStore store(_folder / "plain-file" / "saves", "Marrowick_user", Durability::Full);
    EXPECT_EQ(store.opening(), Opening::InMemory);
    EXPECT_NE(store.openingProblem().find("plain-file"), std::string::npos) << store.openingProblem();
    // A setter returns false when the value isn't saved, yet the value can still be read back:
    // 0.5, not the default 1.
    EXPECT_FALSE(store.setNumber("soundVolume", 0.5));
    EXPECT_EQ(store.getNumber("soundVolume", 1), 0.5);
    EXPECT_FALSE(store.isSaved());
    // A name that would lead out of the folder is refused with an exception, not with the fallback
    // to memory.
    EXPECT_THROW(KeyValueStore(_folder, "../escape", Durability::Full), std::invalid_argument);
}

TEST_F(KeyValueStoreTest, AKilledWriterLeavesTheOldOrTheNewValueWhole) {
    // A blob of this size spans more than 73 pages, so writing it takes many steps that a kill can
    // interrupt. It consists of one repeated letter, so a mix of two writes would show as a second
    // letter.
    constexpr std::size_t kSize = 300000;
    for (int round = 0; round < 3; ++round) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            KeyValueStore store(_folder, "Marrowick_game", Durability::Full);
            for (int i = 0; i < 100000; ++i) {
                store.setString("blob", std::string(kSize, static_cast<char>('a' + i % 26)));
                store.setInt("written", i);
                // The byte goes out after the first blob and count are stored, so the parent never
                // kills a child that has saved nothing. _exit ends the child without running the
                // parent's test teardown in it.
                if (i == 0 && ::write(ready[1], "r", 1) != 1)
                    ::_exit(1);
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        // This blocks until the child has saved once. With the parent's write end closed, a child
        // that dies early makes the read return 0, so the test fails instead of hanging.
        char signal = 0;
        ASSERT_EQ(::read(ready[0], &signal, 1), 1);
        ::close(ready[0]);
        // The delays are 20, 60 and 100 ms, so the kill strikes at a different point in each
        // round.
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + 40 * round));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);

        auto store = open();
        EXPECT_EQ(store->opening(), Opening::Opened) << round;
        const auto blob = store->getString("blob");
        ASSERT_EQ(blob.size(), kSize) << round;
        EXPECT_EQ(blob.find_first_not_of(blob.front()), std::string::npos) << round;
        // Each write is its own commit: the blob is the one written with the last count, or the next.
        const auto written = store->getInt("written", -1);
        // With a count of 25 the blob is 'z', or 'a' if the kill came after the next blob but
        // before its count, since 26 % 26 is 0.
        EXPECT_TRUE(blob.front() == 'a' + written % 26 || blob.front() == 'a' + (written + 1) % 26) << round;
    }
}
