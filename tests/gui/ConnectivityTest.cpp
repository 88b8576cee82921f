/*
 * Checks the answers that callers get from the connectivity query, once without a probe and once
 * with an HTTP client installed. The fixture appends each answer to one vector, so its length
 * shows how often the callbacks ran.
 */
#include "gui/utils/Connectivity.h"

#include "LogCapture.h"
#include "UiFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Connectivity : testing::Test {
    gui_test::UiFixture ui;
    std::vector<bool> heard;
    // The probe is static state that outlives the test, so it is cleared here even when an
    // assertion has failed.
    ~Connectivity() override { Utils::setInternetProbe(nullptr, {}); }
    void ask() {
        Utils::isInternetConnected([this](bool connected) { heard.push_back(connected); });
    }
};

TEST_F(Connectivity, WithoutAProbeNothingIsReachable) {
    testing_support::LogCapture log;
    Utils::setInternetProbe(nullptr, {});
    ask();
    // No frame has run, so the answer must arrive before ask returns.
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_EQ(log.errorCount(), 1);
}

TEST_F(Connectivity, EachCallerHearsItsOwnMonitorOnce) {
    testing_support::LogCapture log;
    Utils::setInternetProbe(std::make_shared<platform::HttpClient>(platform::HttpClientSettings{}),
                            {.address = "", .interval = std::chrono::milliseconds(10)});
    ask();
    ask();
    ui.frames(5);
    // No address to probe: each monitor tells its finding once, and the frames after it change nothing.
    EXPECT_EQ(heard, (std::vector<bool>{false, false}));
    EXPECT_EQ(log.errorCount(), 0);
}

} // namespace
