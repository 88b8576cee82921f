#include "app/Marrowick.h"

#include "app/MousePointer.h"
#include "core/utils/LogUtils.h"

Marrowick* Marrowick::_main = nullptr;

Marrowick::Marrowick(Application& application, MarrowickRoot::Loads loads)
    : _application(application), _loads(std::move(loads)) {}

void Marrowick::setUp() {
    Clip::setUp();
    _main = this;
    LogUtils::init();
    _menuContainer = platform::create<platform::clips::Clip>();
    addChild(_menuContainer);
    MousePointer::init(_application.cursors(), _application.gameFolder());
    _gpuRoot = platform::create<MarrowickRoot>(_application, std::move(_loads));
    _application.gpuStage().addChild(_gpuRoot);
}
