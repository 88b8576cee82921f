/*
 * Gives screens their default life cycle: each step sets flags and, where the manager waits for an
 * answer, sends an event. Leaving is one-way, as nothing here clears `_leaving` again.
 */
#include "screens/Menu.h"

#include "core/events/MenuEvent.h"
#include "core/utils/Utils.h"

void Menu::setUp() {
    Sprite::setUp();
    listen<&Menu::onAddedToStage>(ADDED_TO_STAGE, self<Menu>());
}

void Menu::onAddedToStage(platform::Event&) {
    addedToStage();
}

void Menu::init() {
    _initialised = true;
    touchable = false;
    MenuEvent e(MenuEvent::INITIALISED);
    dispatchEvent(e);
}

void Menu::start() {
    touchable = true;
    // A screen unloaded before its start never counts as started.
    if (!_unloaded)
        _started = true;
}

void Menu::buttonInput(int) {}

std::shared_ptr<platform::Texture> Menu::getScreenshotTexture(const std::string&) {
    Utils::logError("must be overriden");
    return nullptr;
}

void Menu::close() {
    leave();
    // A listener may drop the last other reference during the dispatch; this one keeps the object
    // alive until `closed` is set.
    auto keep = self<Menu>();
    MenuEvent e(MenuEvent::CLOSE_MENU);
    dispatchEvent(e);
    closed = true;
}

void Menu::playOutro(const std::shared_ptr<Menu>&) {
    leave();
    finishedPlayOutro();
}

void Menu::finishedPlayOutro() {
    MenuEvent e(MenuEvent::FINISHED_OUTROING);
    dispatchEvent(e);
}

void Menu::unload() {
    leave();
    _unloaded = true;
    touchable = false;
}
