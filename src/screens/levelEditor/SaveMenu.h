#pragma once

#include "screens/StageModalMenu.h"

#include <memory>
#include <string>
#include <vector>

class QuibButton;
class TextBox;

namespace platform::clips {
class TextField;
}

/// The level editor's save dialog: the level's display name and the name of its level file, a publish box, and
/// Save. Save writes the edited level when both names pass their rules; otherwise, or when the write fails, the
/// dialog stays open and says why. After a save that the level file cannot keep whole, a notice names what will be
/// missing.
class SaveMenu : public StageModalMenu {
public:
    static constexpr const char* MODE_SAVE_LEVEL = "saveLevel";
    static constexpr const char* MODE_SAVE_CREATURE = "saveCreature";
    static constexpr const char* MODE_SAVE_REPLAY = "saveReplay";
    static constexpr const char* MODE_LINK = "link";

    /// The unlikely people a link could go to, for the publish box's invitation.
    static const std::vector<std::string>& recipientPhrases();

    SaveMenu(std::string mode, bool publishing = false);

    ScreenKind kind() const override { return ScreenKind::SaveMenu; }
    const std::string& mode() const { return _mode; }
    void saveClicked();

    std::string nameText() const;
    std::string fileNameText() const;
    std::string errorText() const;

protected:
    void setUp() override;
    /// Tab walks the dialog in its order (the name, the file name, the publish box, Save), Shift+Tab back.
    void keyDown(platform::KeyboardEvent& event) override;

private:
    std::shared_ptr<platform::clips::TextField> field(const std::string& path) const;
    void keepOnlyAllowed(platform::clips::TextField& field);
    void tab(int step);

    std::string _mode;
    bool _publishing;
    std::shared_ptr<platform::clips::TextField> _name;
    std::shared_ptr<platform::clips::TextField> _fileName;
    std::shared_ptr<platform::clips::TextField> _error;
    std::vector<std::shared_ptr<TextBox>> _boxes;
    std::shared_ptr<QuibButton> _publishButton;
    std::shared_ptr<QuibButton> _saveButton;
};
