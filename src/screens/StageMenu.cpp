/*
 * Connects a clip-drawn screen to the native stage, the keyboard and the gamepad. init places the
 * drawing inside contents with the pointer off, start turns on pointer and key input, and
 * stopInput, reached from the outro and from unload, turns both off. Gamepad buttons click a
 * button or move the highlight between neighbours, with _selectedButton holding the current
 * choice.
 */
#include "screens/StageMenu.h"

#include "gui/tweens/UiServices.h"
#include "gui/widgets/QuibButton.h"
#include "screens/MenuManager.h"

namespace {
// Only the addresses matter: paired with this, they give the two stage listeners distinct keys.
const char ADDED_TAG = 0;
const char REMOVED_TAG = 0;
} // namespace

void StageMenu::init() {
    if (!_gfx)
        return;
    contents->addChild(_gfx);
    // The screen owns contents, which holds these listeners, so they capture the screen weakly; a
    // strong pointer would form a cycle and keep both alive.
    std::weak_ptr<StageMenu> weak = self<StageMenu>();
    contents->addEventListener(
        "addedToStage", {this, &ADDED_TAG},
        [weak](platform::Event&) {
            if (auto menu = weak.lock())
                menu->contentAddedToStage();
        },
        self<StageMenu>());
    contents->addEventListener(
        "removedFromStage", {this, &REMOVED_TAG},
        [weak](platform::Event&) {
            if (auto menu = weak.lock())
                menu->contentRemovedFromStage();
        },
        self<StageMenu>());
    _gfx->setMouseChildren(false);
    Menu::init();
}

void StageMenu::contentAddedToStage() {
    // The drawing reached the native stage: the screen hears it as if it had joined the display itself.
    platform::DisplayEvent e(ADDED_TO_STAGE);
    dispatchEvent(e);
}

void StageMenu::start() {
    Menu::start();
    // A screen that is unloaded by the time Menu::start returns must not have its input turned on.
    if (!_gfx || unloaded())
        return;
    _gfx->setMouseChildren(true);
    if (auto hub = UiServices::inputHub(); hub && !_listeningToKeys) {
        hub->listen<&StageMenu::onKeyDown>(platform::KeyboardEvent::KEY_DOWN, self<StageMenu>());
        _listeningToKeys = true;
    }
}

void StageMenu::onKeyDown(platform::KeyboardEvent& e) {
    if (takesInput())
        keyDown(e);
}

void StageMenu::stopInput() {
    leave();
    // The flag pairs each unlisten with a listen, so the outro and a later unload can both come
    // through here.
    if (_listeningToKeys) {
        if (auto hub = UiServices::inputHub())
            hub->unlisten<&StageMenu::onKeyDown>(platform::KeyboardEvent::KEY_DOWN, self<StageMenu>());
        _listeningToKeys = false;
    }
    if (_gfx)
        _gfx->setMouseChildren(false);
}

void StageMenu::buttonInput(int button) {
    if (!takesInput())
        return;
    if (button == MenuManager::BUTTON_FORWARD) {
        // Forward needs no selection: without one it clicks the first button.
        if (auto target = _selectedButton ? _selectedButton : _firstButton)
            target->clicked();
        return;
    }
    // The first press of another button only highlights the first button; moving starts with the
    // next press.
    if (!_selectedButton) {
        selectFirstButton();
        return;
    }
    std::shared_ptr<QuibButton> next;
    switch (button) {
    case MenuManager::BUTTON_UP: next = _selectedButton->upNeighbour.lock(); break;
    case MenuManager::BUTTON_DOWN: next = _selectedButton->downNeighbour.lock(); break;
    case MenuManager::BUTTON_LEFT: next = _selectedButton->leftNeighbour.lock(); break;
    case MenuManager::BUTTON_RIGHT: next = _selectedButton->rightNeighbour.lock(); break;
    default: break;
    }
    // A side without a neighbour, or with one that is gone, leaves next null, and selectButton
    // then keeps the current selection.
    selectButton(next);
}

void StageMenu::buttonUpDownRelationship(const std::shared_ptr<QuibButton>& upButton,
                                         const std::shared_ptr<QuibButton>& downButton) {
    // The neighbour links are weak, so two buttons that point at each other don't keep one another
    // alive.
    upButton->downNeighbour = downButton;
    downButton->upNeighbour = upButton;
}

void StageMenu::buttonLeftRightRelationship(const std::shared_ptr<QuibButton>& leftButton,
                                            const std::shared_ptr<QuibButton>& rightButton) {
    leftButton->rightNeighbour = rightButton;
    rightButton->leftNeighbour = leftButton;
}

// Clears no other button's highlight, so call it when nothing is selected, as buttonInput does.
void StageMenu::selectFirstButton() {
    if (!_firstButton)
        return;
    _firstButton->setHilighted(true);
    _selectedButton = _firstButton;
}

void StageMenu::selectButton(const std::shared_ptr<QuibButton>& button) {
    if (!button)
        return;
    if (_selectedButton)
        _selectedButton->setHilighted(false);
    button->setHilighted(true);
    _selectedButton = button;
}

void StageMenu::deSelectButton() {
    if (_selectedButton)
        _selectedButton->setHilighted(false);
    _selectedButton = nullptr;
}

void StageMenu::playOutro(const std::shared_ptr<Menu>& nextMenu) {
    stopInput();
    Menu::playOutro(nextMenu);
}

void StageMenu::unload() {
    Menu::unload();
    // Must come before _gfx is dropped, since stopInput uses it to turn the pointer off.
    stopInput();
    _gfx = nullptr;
    _firstButton = nullptr;
    _selectedButton = nullptr;
}
