/*
 * Registers a factory that builds a Game from the level in the arguments, or from Level::i() when
 * they carry none.
 */
#include "screens/play/PlayScreens.h"

#include "screens/ScreenRoutes.h"
#include "screens/play/Game.h"
#include "world/levels/Level.h"

void registerPlayScreens(ScreenFactories& factories) {
    factories.set(ScreenKind::Game, [](const ScreenArgs& args) -> std::shared_ptr<Menu> {
        auto level = args.level && args.level->level ? args.level->level : Level::i();
        return platform::create<Game>(std::move(level));
    });
}
