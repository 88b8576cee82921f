#pragma once

#include "platform/net/ConnectivityMonitor.h"
#include "platform/net/HttpClient.h"

#include <functional>
#include <memory>

/// Whether the game can reach the internet: the part of the toolbox that needs the network.
namespace Utils {

/// The client that `isInternetConnected` probes with, and the web address and pace of its probes; start-up hands in
/// the game's own client and the address named by the settings. The monitors started before stop.
void setInternetProbe(std::shared_ptr<platform::HttpClient> client, platform::ConnectivityMonitor::Settings settings);

/// Starts a monitor of the probe's address that tells `callback` whether it answers: its first finding, then every
/// change, between frames. The monitor runs as long as the game. Without a probe, or without the interface's timers
/// to drive it, the error is logged and the callback hears at once that nothing is reachable.
void isInternetConnected(std::function<void(bool connected)> callback);

} // namespace Utils
