#pragma once

#include "LogCapture.h"
#include "core/Config.h"
#include "core/cookies/CookieManager.h"
#include "core/utils/Notices.h"
#include "platform/base/Singletons.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace cookietest {

/// Each test starts a fresh run on an empty save folder of its own, and catches notices and error lines.
class SaveFolder : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::temp_directory_path() /
                 ("cookies-" + std::to_string(::getpid()) + "-" + test->test_suite_name() + "-" + test->name());
        std::filesystem::remove_all(folder);
        Config::resetVariables();
        CookieManager::setFolder(folder);
        CookieManager::failureMessagesLeft = CookieManager::FAILURE_MESSAGES;
        Notices::setHandler([this](const std::string& message) { notices.push_back(message); });
    }
    void TearDown() override {
        platform::Singletons::destroyAll();
        Notices::setHandler({});
        CookieManager::setFolder({});
        Config::resetVariables();
        std::filesystem::remove_all(folder);
    }

    /// Ends this run: the stores close, and the next use opens them anew from disk.
    static void restart() { platform::Singletons::destroyAll(); }

    testing_support::LogCapture log;
    std::filesystem::path folder;
    std::vector<std::string> notices;
};

} // namespace cookietest
