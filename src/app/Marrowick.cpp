/*
 * Connects the running application's services to the static entry points of the interface and
 * online code, then makes the GPU root last. The online hooks look the splash up on each call and
 * keep no pointer to it, because it goes while the game runs on. The loads given to the
 * constructor are only held here until `setUp` moves them into the GPU root.
 */
#include "app/Marrowick.h"

#include "app/MarrowickSplash.h"
#include "app/MousePointer.h"
#include "core/cookies/LogCookie.h"
#include "core/utils/LogUtils.h"
#include "core/utils/QuibUtils.h"
#include "gui/tweens/UiServices.h"
#include "gui/utils/Connectivity.h"
#include "online/ConfigServer.h"
#include "online/OnlineServices.h"
#include "platform/runtime/Desktop.h"
#include "screens/ScreenClips.h"

Marrowick* Marrowick::_main = nullptr;

Marrowick::Marrowick(Application& application, MarrowickRoot::Loads loads)
    : _application(application), _loads(std::move(loads)) {}

void Marrowick::setUp() {
    Clip::setUp();
    _main = this;
    LogCookie::attachToLog();
    LogUtils::init();
    Utils::setInternetProbe(_application.http(), {.address = _application.settings().get("connectivityAddress")});
    auto& timers = _application.loop().timers();
    connectOnlineServices(_application.settings(),
                          {.http = _application.http(),
                           .timers = {.startTimer =
                                          [&timers](double ms, std::function<void()> fire) {
                                              // Asks for a single firing, and the wrapper drops
                                              // the timer argument, which the caller's function
                                              // does not take. `timers` refers to the
                                              // application's own object, so the capture stays
                                              // good after `setUp` returns.
                                              timers.start(ms, 1,
                                                           [fire = std::move(fire)](platform::Timer&) { fire(); });
                                          },
                                      .splashExists = [] { return MarrowickSplash::i() != nullptr; },
                                      .splashNotice =
                                          [](const std::string& text) {
                                              if (auto* splash = MarrowickSplash::i())
                                                  splash->setNotice(text);
                                          }},
                           .gameServices = nullptr,
                           .levelIds = {}});
    _menuContainer = platform::create<platform::clips::Clip>();
    addChild(_menuContainer);
    // Done before the GPU root is made, since that root starts the loads that lead to the first
    // screen.
    connectInterface();
    MousePointer::init(_application.cursors(), _application.gameFolder());
    _gpuRoot = platform::create<MarrowickRoot>(_application, std::move(_loads));
    _application.gpuStage().addChild(_gpuRoot);
}

void Marrowick::connectInterface() {
    UiServices::setClock(&_application.clock());
    UiServices::setStage(_application.nativeStageShared());
    UiServices::setMenuLayer(_menuContainer);
    UiServices::setTimers(&_application.loop().timers());
    ScreenClips::setLibrary(&_application.clips());
    QuibUtils::setUrlOpener([](const std::string& url) { return platform::Desktop().openUrl(url); });
}
