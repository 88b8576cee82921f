#include "ModelRun.h"
#include "gui/widgets/TextBox.h"
#include "screens/levelEditor/VariableTweaker.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace arenatest;

namespace {

constexpr const char* level = R"(
  <Cannon x="0" y="0" width="60" height="60" rotation="45"/>
  <Target x="5000" y="5000" width="35" height="35" rotation="0"/>)";

/// How far the shot has flown across after 20 ticks; `typed` goes into the "cannon force" row first.
double distanceAfterLaunch(const char* typed) {
    ModelRun run(level);
    if (typed) {
        auto panel = platform::create<VariableTweaker>();
        const auto rows = VariableTweaker::rows();
        const auto row =
            std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r.label == "cannon force"; });
        const auto& box = panel->boxes()[static_cast<std::size_t>(row - rows.begin())];
        box->textField->setText(typed);
        platform::Event change("change");
        box->dispatchEvent(change);
    }
    run.click();
    run.tick(20);
    const auto shell = ModelRun::arena().shell();
    return shell ? shell->pos().x : 0;
}

} // namespace

TEST(TuningFlight, AValueTypedInThePanelChangesTheFlight) {
    const double plain = distanceAfterLaunch(nullptr);
    ASSERT_GT(plain, 0);
    EXPECT_GT(distanceAfterLaunch("60"), plain * 1.5);
    // A half-typed number leaves the flight as it was.
    EXPECT_DOUBLE_EQ(distanceAfterLaunch("-"), plain);
    Config::resetVariables();
}
