/*
 * Ties two screen kinds to functions that build the screen when it is asked for.
 */
#include "screens/levelEditor/EditorScreens.h"

#include "screens/ScreenRoutes.h"
#include "screens/levelEditor/LevelEditor.h"
#include "screens/levelEditor/SaveMenu.h"

void registerEditorScreens(ScreenFactories& factories) {
    factories.set(ScreenKind::LevelEditor, [](const ScreenArgs& args) -> std::shared_ptr<Menu> {
        // With no level in the arguments the editor gets null and makes an empty level in setUp().
        return platform::create<LevelEditor>(args.level ? args.level->level : nullptr);
    });
    factories.set(ScreenKind::SaveMenu, [](const ScreenArgs& args) -> std::shared_ptr<Menu> {
        return platform::create<SaveMenu>(args.saveMode.empty() ? SaveMenu::MODE_SAVE_LEVEL : args.saveMode,
                                          args.publishing);
    });
}
