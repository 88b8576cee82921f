// The progress store must survive the process being killed at any moment of a save: every level whose save had
// returned is still there at the next start, and the store opens as it was left, never set aside as damaged.
//
// A child process plays the part of the game, finishing level after level and telling the parent each time a save
// has returned; the parent kills it with SIGKILL after a random while, then starts the store itself and checks it.
// MARROWICK_KILL_ROUNDS sets how many kills one run makes.

#include "core/Character.h"
#include "core/Config.h"
#include "core/cookies/CookieManager.h"
#include "core/cookies/GameCookie.h"
#include "core/utils/Notices.h"
#include "platform/base/Singletons.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

constexpr int LEVELS = 80;

/// The save that the child makes at a step of its sequence: which level of which character, with the step as its
/// time, so that a save rolled back shows as a time older than the one the child reported.
struct Save {
    int levelId;
    const Character* character;
};

Save saveAt(std::int32_t step) {
    return {1 + step % LEVELS, &Character::fromIndex((step / LEVELS) % 2)};
}

int roundsToRun() {
    const char* text = std::getenv("MARROWICK_KILL_ROUNDS");
    return text != nullptr ? std::max(1, std::atoi(text)) : 40;
}

/// The game's side: opens the store in `folder` and saves level after level from `firstStep`, writing each step
/// to `reports` once its save has returned. Never returns.
[[noreturn]] void saveUntilKilled(const std::filesystem::path& folder, std::int32_t firstStep, int reports) {
    CookieManager::setFolder(folder);
    auto& progress = GameCookie::i();
    for (std::int32_t step = firstStep;; ++step) {
        const Save save = saveAt(step);
        progress.storeLevelFinished(save.levelId, *save.character, GameCookie::COMPLETE);
        progress.setFinishedTime(save.levelId, *save.character, step);
        if (::write(reports, &step, sizeof step) != sizeof step)
            ::_exit(2);
    }
}

class KillDuringSave : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("kill-during-save-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        Config::resetVariables();
        Notices::setHandler([this](const std::string& message) { notices.push_back(message); });
    }
    void TearDown() override {
        platform::Singletons::destroyAll();
        Notices::setHandler({});
        CookieManager::setFolder({});
        std::filesystem::remove_all(folder);
    }

    /// Starts the child, kills it after `delay`, and collects the steps it reported as saved. With `fromFirstSave`
    /// the delay counts from the child's first returned save, so that however slow the machine, the kill lands
    /// among saves rather than while the store opens.
    void killOneRun(std::chrono::microseconds delay, bool fromFirstSave) {
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipe[0]);
            saveUntilKilled(folder, nextStep, pipe[1]);
        }
        ::close(pipe[1]);
        if (fromFirstSave) {
            std::int32_t step = 0;
            ASSERT_EQ(::read(pipe[0], &step, sizeof step), static_cast<ssize_t>(sizeof step));
            latestReported[step % (2 * LEVELS)] = step;
            nextStep = step + 1;
        }
        std::this_thread::sleep_for(delay);
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself, status " << status;
        std::int32_t step = 0;
        while (::read(pipe[0], &step, sizeof step) == sizeof step) {
            latestReported[step % (2 * LEVELS)] = step;
            nextStep = step + 1;
        }
        ::close(pipe[0]);
    }

    /// Starts the store as the next run of the game would and checks every save that had returned.
    void checkNextStart() {
        CookieManager::setFolder(folder);
        auto& progress = GameCookie::i();
        const auto opening = progress.values().opening();
        if (!latestReported.empty()) {
            EXPECT_EQ(opening, platform::KeyValueStore::Opening::Opened);
        }
        EXPECT_NE(opening, platform::KeyValueStore::Opening::ReplacedDamaged) << progress.values().openingProblem();
        for (const auto& [slot, step] : latestReported) {
            const Save save = saveAt(step);
            EXPECT_EQ(progress.getFinishedState(save.levelId, *save.character), GameCookie::COMPLETE)
                << "level " << save.levelId << " lost after step " << step;
            // A later step of the same slot may have reached the disk without being reported.
            EXPECT_GE(progress.getFinishedTime(save.levelId, *save.character), step)
                << "level " << save.levelId << " rolled back from step " << step;
        }
        platform::Singletons::destroyAll();
        CookieManager::setFolder({});
    }

    std::filesystem::path folder;
    std::vector<std::string> notices;
    std::int32_t nextStep = 0;
    /// The last step reported for each level of each character.
    std::map<int, std::int32_t> latestReported;
};

} // namespace

TEST_F(KillDuringSave, NoFinishedLevelIsLostAndTheNextStartOpensTheStore) {
    const int rounds = roundsToRun();
    std::mt19937 random(20261229);
    // Even rounds count from the start, so their first milliseconds kill the child while it opens the store; odd
    // rounds count from its first save and land anywhere in the saves after it.
    std::uniform_int_distribution<int> delay(0, 80'000);
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        killOneRun(std::chrono::microseconds(delay(random)), round % 2 == 1);
        checkNextStart();
    }
    std::cout << rounds << " kills; " << nextStep << " saves had returned before them\n";
    EXPECT_TRUE(notices.empty()) << notices.front();
}
