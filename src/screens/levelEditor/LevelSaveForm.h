#pragma once

#include <functional>
#include <string>

struct EditedLevel;
class LevelEditorModel;

/// What the level save dialog does with its two fields when Save is pressed.
///
/// Save goes ahead only with a display name that passes the name rules and a file name of letters, digits and
/// underscore; otherwise the dialog stays open and shows why. A write that fails also keeps the dialog open with
/// the reason. Saving writes a copy of what is being edited and changes nothing of it.
class LevelSaveForm {
public:
    struct Outcome {
        /// Whether the dialog closes.
        bool close = false;
        /// Shown in the dialog's error text while it stays open.
        std::string error;
        /// Shown as a notice once the dialog has closed, when the file will not keep everything.
        std::string notice;
    };

    /// `edited` gives what is being edited under the two names.
    LevelSaveForm(LevelEditorModel& model,
                  std::function<EditedLevel(const std::string& fileName, const std::string& levelName)> edited);

    Outcome save(const std::string& levelName, const std::string& fileName);

private:
    LevelEditorModel& _model;
    std::function<EditedLevel(const std::string&, const std::string&)> _edited;
};
