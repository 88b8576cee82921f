/*
 * Runs the save dialog: it fills the fields from the level being edited, replaces the drawn
 * controls with live ones, and hands the typed names to the editor view when Save is pressed or
 * Enter is typed in a field. A failed save leaves the dialog open with the reason, and a
 * successful one closes it. Tab moves through fields and buttons in one ring, although fields use
 * the stage's focus and buttons a separate selection. Callbacks hold the menu weakly and do
 * nothing once it is gone.
 */
#include "screens/levelEditor/SaveMenu.h"

#include "core/cookies/CookieManager.h"
#include "core/utils/LogUtils.h"
#include "core/utils/Utils.h"
#include "gui/tweens/UiServices.h"
#include "gui/widgets/QuibButton.h"
#include "gui/widgets/TextBox.h"
#include "online/server/ServerUser.h"
#include "platform/clips/ClipEvent.h"
#include "platform/clips/SimpleButton.h"
#include "platform/clips/TextField.h"
#include "screens/MenuManager.h"
#include "screens/ScreenClips.h"
#include "screens/levelEditor/LevelEditorController.h"
#include "screens/levelEditor/LevelEditorView.h"
#include "screens/levelEditor/WorkingLevelsMenu.h"
#include "world/levels/Level.h"

#include <array>
#include <random>

namespace {

constexpr unsigned TAB_KEY = 9;

// A name holding the literal text "null" is shown as an empty field.
std::string shown(const std::string& text) {
    return text == "null" ? std::string() : text;
}

// Plain ASCII ranges, so the result does not depend on the locale. Space and hyphen are accepted
// here, though the file name rules refuse them; this filter is applied to the display name only.
bool allowedInName(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == ' ' ||
           c == '-';
}

} // namespace

const std::vector<std::string>& SaveMenu::recipientPhrases() {
    static const std::vector<std::string> phrases{"your grandmother",
                                                  "your old maths teacher",
                                                  "the lighthouse keeper",
                                                  "your dentist",
                                                  "a sea captain",
                                                  "your neighbour's cat",
                                                  "the night bus driver",
                                                  "the mayor",
                                                  "a retired astronaut",
                                                  "your cousin twice removed",
                                                  "the person who sold you this computer",
                                                  "a very patient penguin",
                                                  "the baker down the road",
                                                  "whoever reads the meter"};
    return phrases;
}

SaveMenu::SaveMenu(std::string mode, bool publishing)
    : StageModalMenu(ScreenClips::create("SprSaveMenu"), Utils::localize("titleSaveLevel")), _mode(std::move(mode)),
      _publishing(publishing) {}

// Null when the art is missing, the path finds nothing, or what it finds is not a text field;
// callers test for it.
std::shared_ptr<platform::clips::TextField> SaveMenu::field(const std::string& path) const {
    return _gfx ? std::dynamic_pointer_cast<platform::clips::TextField>(_gfx->find(path)) : nullptr;
}

// Drops characters that are not allowed and cuts the rest at the maximum length. Kept characters
// are one byte each, so the string's size is their count: "My*Cave!" becomes "MyCave". The field
// is written only if something was dropped, which leaves it undisturbed during ordinary typing.
void SaveMenu::keepOnlyAllowed(platform::clips::TextField& text) {
    std::string kept;
    for (char c : text.text())
        if (allowedInName(c) && int(kept.size()) < ServerUser::NAME_MAXCHARS)
            kept += c;
    if (kept != text.text())
        text.setText(kept);
}

void SaveMenu::setUp() {
    StageModalMenu::setUp();
    if (!_gfx)
        return;
    const auto level = Level::i();
    const auto editor = LevelEditorView::i();
    const auto controller = editor ? editor->levelEditorController() : nullptr;
    // The controller's names come first, as they belong to the edit in progress; the level's own
    // are used when there is no editor.
    const std::string levelName = controller ? controller->levelName() : level->levelName;
    const std::string levelFileName = controller ? controller->levelFileName() : level->levelFileName;
    std::weak_ptr<SaveMenu> weak = self<SaveMenu>();

    if (auto label = field("itemName.label"))
        label->setText(Utils::localize("labelLevelName"));
    _name = field("itemName.textField");
    _fileName = field("officialLevel.textField");
    _error = field("error");
    if (_error)
        _error->setText("");
    if (_name) {
        _name->setMaxChars(ServerUser::NAME_MAXCHARS);
        _name->setText(shown(levelName));
        _name->addEventListener("change", [weak](platform::Event&) {
            if (auto menu = weak.lock(); menu && menu->_name)
                menu->keepOnlyAllowed(*menu->_name);
        });
    }
    // Only the level-saving mode has a file name. Otherwise the field is removed and its pointer
    // cleared, so the loop below and the Tab order pass over it.
    if (_mode != MODE_SAVE_LEVEL) {
        if (auto official = _gfx->member("officialLevel"))
            _gfx->removeChild(official);
        _fileName = nullptr;
    } else if (_fileName) {
        _fileName->setText(shown(levelFileName));
    }
    if (auto share = _gfx->member("share"))
        _gfx->removeChild(share);

    if (auto info = field("publish.info2")) {
        const auto& phrases = recipientPhrases();
        // A new phrase is drawn each time the dialog is set up; the remainder keeps the index
        // inside the list.
        std::random_device random;
        info->setText(Utils::localize("infoPublish2", phrases[random() % phrases.size()]));
    }
    if (auto publish = _gfx->memberAs<platform::clips::Clip>("publish")) {
        _publishButton = QuibButton::replaceButton(publish->memberAs<platform::clips::SimpleButton>("button"), {},
                                                   std::string(), std::nullopt, false);
        if (_publishButton) {
            // A level that is already being published starts ticked and is then disabled, so the
            // tick cannot be taken off and Tab skips it.
            _publishButton->setSelected(_publishing);
            _publishButton->clickFunction = [weak] {
                if (auto menu = weak.lock(); menu && menu->_publishButton)
                    menu->_publishButton->setSelected(!menu->_publishButton->selected());
            };
            if (_publishing)
                _publishButton->setEnabled(false);
        }
    }
    _saveButton = QuibButton::replaceButton(
        _gfx->memberAs<platform::clips::SimpleButton>("saveButton"),
        [weak] {
            // A click that arrives while the menu is not taking input is dropped.
            if (auto menu = weak.lock(); menu && menu->takesInput())
                menu->saveClicked();
        },
        Utils::localize("Save"));

    // The loop goes over the members' addresses, so each field can be handled in place; the file
    // name may be null here.
    for (auto* text : {&_name, &_fileName}) {
        if (!*text)
            continue;
        // What was wrong with the last Save no longer holds once a name is edited.
        (*text)->addEventListener("change", [weak](platform::Event&) {
            if (auto menu = weak.lock(); menu && menu->_error)
                menu->_error->setText("");
        });
        // The box takes the field's place: keys typed into it reach nothing underneath.
        auto parent = (*text)->parent();
        // Parent and index are read before the box is made, because making it may move the field;
        // the box then goes in at the same depth.
        const int index = parent ? parent->childIndex(**text) : -1;
        auto box = TextBox::fromTextField(*text);
        if (parent)
            parent->addChildAt(box, index);
        _boxes.push_back(box);
        (*text)->addEventListener("keyDown", [weak](platform::Event& e) {
            // The listener receives the general event type, so anything that is not a key event is
            // ignored.
            auto* key = dynamic_cast<platform::clips::KeyEvent*>(&e);
            auto menu = weak.lock();
            if (!menu || !key || !menu->takesInput())
                return;
            // The field's box keeps its keys from the screen, so the field passes Tab on itself.
            if (key->keyCode == int(TAB_KEY))
                menu->tab(key->modifiers.shift ? -1 : 1);
            else if (key->keyCode == platform::clips::KeyEvent::Enter && menu->_saveButton &&
                     menu->_saveButton->visible() && menu->_saveButton->enabled())
                menu->saveClicked();
        });
    }
}

// Handles Tab when no field has the keys, for example while a button is selected.
void SaveMenu::keyDown(platform::KeyboardEvent& event) {
    if (event.keyCode == TAB_KEY)
        tab(event.shiftKey ? -1 : 1);
}

// Moves by one stop, +1 forward or -1 back, wrapping at the ends and passing over stops that
// cannot be used. If none can be, nothing changes.
void SaveMenu::tab(int step) {
    auto stage = UiServices::stage();
    if (!stage)
        return;
    // The stops in order, each a field to type into or a button to press with Enter; those not shown are passed.
    const std::array<std::shared_ptr<platform::clips::Clip>, 4> stops{_name, _fileName, _publishButton, _saveButton};
    // With no current stop, the start lies just outside the list: -1 going forward, so the first
    // try is 0, or 4 going back, so the first try is 3.
    const auto here = [&]() -> int {
        for (int k = 0; k < int(stops.size()); ++k)
            if (stops[k] && (stops[k] == stage->focus() || stops[k] == _selectedButton))
                return k;
        return step > 0 ? -1 : int(stops.size());
    }();
    // Four tries cover each stop once, the current one last.
    for (int k = here + step, tries = 0; tries < int(stops.size()); k += step, ++tries) {
        // Going back from 0 gives k = -1 and (-1 + 4) % 4 = 3, the Save button. k never falls
        // below -4, so the sum is not negative. Going forward from 3, (4 + 4) % 4 = 0.
        const int at = (k + int(stops.size())) % int(stops.size());
        const auto& stop = stops[at];
        if (!stop || !stop->visible() || !stop->stage())
            continue;
        if (auto button = std::dynamic_pointer_cast<QuibButton>(stop)) {
            if (!button->enabled())
                continue;
            // Focus is cleared before a button is selected. A field left in focus comes earlier in
            // the stops and would be taken as the current one on the next Tab.
            stage->setFocus(nullptr);
            selectButton(button);
        } else {
            // The reverse case: the button gives up its selection before the field takes the
            // focus, so only one stop is current.
            deSelectButton();
            stage->setFocus(stop);
        }
        return;
    }
}

std::string SaveMenu::nameText() const {
    return _name ? _name->text() : std::string();
}

// Empty when the mode has no file name field.
std::string SaveMenu::fileNameText() const {
    return _fileName ? _fileName->text() : std::string();
}

std::string SaveMenu::errorText() const {
    return _error ? _error->text() : std::string();
}

void SaveMenu::saveClicked() {
    // A second press while the dialog is closing must not save again.
    if (isClosing())
        return;
    // One more failure of the local stores may say so, even when earlier ones used up their notices.
    if (CookieManager::failureMessagesLeft <= 0)
        CookieManager::failureMessagesLeft = 1;
    // The view is looked up at each press, since the dialog can be open without an editor.
    auto editor = LevelEditorView::i();
    if (!editor) {
        if (_error)
            _error->setText("Open the level editor to save a level.");
        return;
    }
    // This call takes the file name first, then the display name.
    const auto outcome = editor->saveOfficialLevel(fileNameText(), nameText());
    if (!outcome.close) {
        if (_error)
            _error->setText(outcome.error);
        return;
    }
    LogUtils::logMenuEvent("savedLevel");
    // Null outside debug mode. Refreshed only after a successful save, when the working folder may
    // hold a new file.
    if (const auto& working = editor->workingLevels())
        working->refresh();
    // The dialog closes before the notice opens; outcome is a local copy, so its text outlasts the
    // close.
    close();
    if (!outcome.notice.empty())
        MenuManager::showNotice(outcome.notice);
}
