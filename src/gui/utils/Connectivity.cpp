#include "gui/utils/Connectivity.h"

#include "core/utils/LogUtils.h"
#include "gui/tweens/UiServices.h"
#include "platform/base/Singletons.h"

#include <vector>

namespace Utils {

namespace {
/// How often the monitors are asked whether a probe is due; the probes themselves are far apart.
constexpr double POLL_MS = 250;

struct Probes {
    std::shared_ptr<platform::HttpClient> client;
    platform::ConnectivityMonitor::Settings settings;
    std::vector<std::unique_ptr<platform::ConnectivityMonitor>> monitors;
    std::shared_ptr<platform::Timer> poller;
};
Probes* probes = nullptr;

Probes& theProbes() {
    if (!probes) {
        auto made = std::make_shared<Probes>();
        probes = made.get();
        platform::Singletons::adopt(made, [] {
            if (probes && probes->poller)
                probes->poller->stop();
            probes = nullptr;
        });
    }
    return *probes;
}
} // namespace

void setInternetProbe(std::shared_ptr<platform::HttpClient> client, platform::ConnectivityMonitor::Settings settings) {
    Probes& all = theProbes();
    // The monitors probe through the old client, so they go with it.
    if (all.poller)
        all.poller->stop();
    all.poller.reset();
    all.monitors.clear();
    all.client = std::move(client);
    all.settings = std::move(settings);
}

void isInternetConnected(std::function<void(bool connected)> callback) {
    if (!callback)
        return;
    Probes& all = theProbes();
    if (!all.client) {
        LogUtils::logError("Couldn't check the internet connection; no client to probe with.");
        callback(false);
        return;
    }
    if (!all.poller) {
        all.poller = UiServices::startTimer(POLL_MS, 0, [] {
            if (!probes)
                return;
            // A listener may start another monitor, so walk by index.
            for (std::size_t i = 0; i < probes->monitors.size(); ++i)
                probes->monitors[i]->poll();
        });
        if (!all.poller) {
            LogUtils::logError("Couldn't check the internet connection; no timers to drive it.");
            callback(false);
            return;
        }
    }
    all.monitors.push_back(
        std::make_unique<platform::ConnectivityMonitor>(*all.client, all.settings, std::move(callback)));
    all.monitors.back()->poll();
}

} // namespace Utils
