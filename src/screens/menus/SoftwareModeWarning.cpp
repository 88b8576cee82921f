/*
 * Fills a prebuilt clip with a continue button and an HTML notice, then hands control back to the
 * caller. The button calls close(), and close() is what runs the stored function, so closing the
 * screen by another route through close() carries on in the same way.
 */
#include "screens/menus/SoftwareModeWarning.h"

#include "core/utils/Utils.h"
#include "gui/widgets/QuibButton.h"
#include "platform/clips/TextField.h"
#include "screens/ScreenClips.h"

SoftwareModeWarning::SoftwareModeWarning(std::function<void()> closeFunction, std::string requirementsAddress)
    : StageMenu(ScreenClips::create("SprSoftwareModeWarning")), _closeFunction(std::move(closeFunction)),
      _requirementsAddress(std::move(requirementsAddress)) {}

std::string SoftwareModeWarning::infoHtml(const std::string& requirementsAddress) {
    std::string html = "Graphics options have been set to minimum and the game will render in software mode. Please "
                       "update the driver for your video card.";
    // A build without a web site has no page to point to.
    if (!requirementsAddress.empty())
        html +=
            "<br>For more info visit: <a href=\"" + requirementsAddress + "\"><u>" + requirementsAddress + "</u></a>";
    return html;
}

void SoftwareModeWarning::setUp() {
    StageMenu::setUp();
    if (!_gfx)
        return;
    // The handler holds a weak pointer, so a button inside the menu's own clip doesn't keep the
    // menu alive.
    std::weak_ptr<SoftwareModeWarning> weak = self<SoftwareModeWarning>();
    QuibButton::replaceButton(
        _gfx->memberAs<platform::clips::SimpleButton>("continueButton"),
        [weak] {
            if (auto warning = weak.lock())
                warning->close();
        },
        Utils::localize("Continue"));
    if (auto info = _gfx->memberAs<platform::clips::TextField>("info"))
        info->setHtmlText(infoHtml(_requirementsAddress));
}

void SoftwareModeWarning::close() {
    // The base class closes first; the function then runs last, and may be empty.
    Menu::close();
    if (_closeFunction)
        _closeFunction();
}
