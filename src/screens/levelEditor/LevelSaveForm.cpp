/*
 * Turns a press of Save into an outcome: it validates the names, takes the edited level, has the
 * model write it, and reports either the error or what reading the file back would lose.
 */
#include "screens/levelEditor/LevelSaveForm.h"

#include "screens/levelEditor/LevelEditorModel.h"
#include "screens/levelEditor/LevelFiles.h"

#include <stdexcept>

LevelSaveForm::LevelSaveForm(LevelEditorModel& model,
                             std::function<EditedLevel(const std::string&, const std::string&)> edited)
    : _model(model), _edited(std::move(edited)) {}

LevelSaveForm::Outcome LevelSaveForm::save(const std::string& levelName, const std::string& fileName) {
    if (auto problem = LevelFiles::saveProblem(levelName, fileName))
        return {false, *problem, {}};
    // The callback takes the file name first, the reverse of save's own order; both are strings,
    // so a mix-up would compile.
    const EditedLevel level = _edited(fileName, levelName);
    try {
        _model.saveLevel(level);
    } catch (const std::exception& error) {
        return {false, std::string("Could not save: ") + error.what(), {}};
    }
    return {true, {}, LevelEditorModel::lostOnReadingNotice(level)};
}
