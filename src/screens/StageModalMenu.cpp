/*
 * Runs a dialog from fade-in to fade-out on the native stage's frames. setUp wires the cancel
 * button, title, mat and pointer filter; reaching the stage starts the fade-in; close stops input
 * and starts the fade-out, whose end calls Menu::close. Both fades share _fadeStartTime and a
 * single frame listener, and both draw through showAt. The mat is limited to one at a time by the
 * static greyOutShowing, which its owner gives back in removeMat.
 */
#include "screens/StageModalMenu.h"

#include "core/utils/Utils.h"
#include "gui/tweens/UiServices.h"
#include "gui/utils/DisplayUtils.h"
#include "gui/widgets/QuibButton.h"
#include "platform/clips/NativeStage.h"
#include "platform/clips/TextField.h"
#include "platform/clips/VectorShape.h"

#include <cmath>

bool StageModalMenu::greyOutShowing = false;

namespace {
constexpr double PI = 3.14159265358979323846;
constexpr double MAT_ALPHA = 0.3;
} // namespace

void StageModalMenu::setUp() {
    StageMenu::setUp();
    if (_gfx) {
        if (auto bg = _gfx->member("bg")) {
            if (auto cancel = bg->memberAs<platform::clips::SimpleButton>("cancelButton")) {
                // The button's handler holds the dialog weakly, so a click that comes after the
                // dialog is gone does nothing.
                std::weak_ptr<StageModalMenu> weak = self<StageModalMenu>();
                QuibButton::replaceButton(
                    cancel,
                    [weak] {
                        if (auto menu = weak.lock())
                            menu->close();
                    },
                    std::nullopt, std::string("tooltipClose"));
            }
        }
    }
    if (_titleText)
        setTitle(*_titleText);
    // A dialog set up while another holds the mat gets none of its own. The mat is only made here;
    // contentAddedToStage puts it on display.
    if (_greyOut && !greyOutShowing) {
        greyOutShowing = true;
        const platform::Vec2 size = Utils::getScreenSize();
        _mat = platform::clips::VectorShape::rectangle({0, 0, size.x, size.y},
                                                       platform::Color::rgb(0x000000, float(MAT_ALPHA)));
    }
    installPointerFilter();
}

void StageModalMenu::installPointerFilter() {
    // The tags serve by address, and this in each key keeps the listeners of different dialogs
    // apart.
    static const char downTag = 0, moveTag = 0, upTag = 0;
    auto stopHere = [](platform::Event& e) {
        if (auto* clipEvent = dynamic_cast<platform::clips::ClipEvent*>(&e))
            clipEvent->stopPropagation();
    };
    for (const char* type : {"mouseDown", "mouseMove"}) {
        // Character 5 tells the two names apart: 'D' in "mouseDown", 'M' in "mouseMove".
        platform::EventDispatcher::Key key{this, type[5] == 'D' ? &downTag : &moveTag};
        contents->addEventListener(type, key, stopHere, self<StageModalMenu>());
        _filters.emplace_back(type, key);
    }
    platform::EventDispatcher::Key upKey{this, &upTag};
    contents->addEventListener(
        "mouseUp", upKey,
        [](platform::Event& e) {
            auto* pointer = dynamic_cast<platform::clips::PointerEvent*>(&e);
            if (!pointer)
                return;
            pointer->stopPropagation();
            // Listeners on the stage see every release, also one on a dialog.
            if (auto stage = UiServices::stage()) {
                // The original has been stopped, so a copy is sent to the stage directly.
                platform::clips::PointerEvent again(*pointer);
                stage->dispatchEvent(again);
            }
        },
        self<StageModalMenu>());
    _filters.emplace_back("mouseUp", upKey);
}

void StageModalMenu::setTitle(const std::string& title) {
    if (!_gfx)
        return;
    if (auto bg = _gfx->member("bg"))
        if (auto field = bg->memberAs<platform::clips::TextField>("title"))
            field->setText(title);
}

void StageModalMenu::onFrames(std::function<void()> handler) {
    // Drops the previous handler first, so a fade-in and a fade-out never move the dialog at the
    // same time.
    stopFrames();
    auto stage = UiServices::stage();
    if (!stage) {
        // Without a stage there are no frames to wait for, so the handler runs a single time, at
        // once.
        handler();
        return;
    }
    _framing = true;
    _frameKey = stage->addEventListener("enterFrame", [handler = std::move(handler)](platform::Event&) { handler(); });
}

void StageModalMenu::stopFrames() {
    if (!_framing)
        return;
    _framing = false;
    if (auto stage = UiServices::stage())
        stage->removeEventListener("enterFrame", _frameKey);
}

void StageModalMenu::showAt(double k) {
    if (!contents)
        return;
    // k runs from 0 (15 pixels low, invisible) to 1 (in place, opaque); k = 0.5 gives y = 7.5 and
    // alpha 0.5. The mat's strength of 0.3 is already in its colour, so it takes k unchanged.
    contents->setY(FADE_DISTANCE - FADE_DISTANCE * k);
    contents->setAlpha(k);
    if (_mat)
        _mat->setAlpha(k);
}

void StageModalMenu::contentAddedToStage() {
    StageMenu::contentAddedToStage();
    if (!_fadeInOut) {
        showAt(1);
        return;
    }
    _fadeStartTime = UiServices::now();
    showAt(0);
    if (_mat) {
        auto parent = contents->parent();
        if (parent) {
            // Inserting at the dialog's own index moves the dialog up one place, which leaves the
            // mat directly below it.
            parent->addChildAt(_mat, parent->childIndex(*contents));
        } else {
            Utils::logError("Couldn't put the grey mat below the dialog");
        }
    }
    std::weak_ptr<StageModalMenu> weak = self<StageModalMenu>();
    onFrames([weak] {
        if (auto menu = weak.lock())
            menu->fadeInFrame();
    });
}

void StageModalMenu::fadeInFrame() {
    const double p = (UiServices::now() - _fadeStartTime) / FADE_MILLIS_TOTAL;
    if (p >= 1) {
        finishFadeIn();
        return;
    }
    // Starts slowly and speeds up: after 100 ms p is 0.5, k is 1 - cos(PI / 4), about 0.29, and y
    // is about 10.6.
    showAt(1 - std::cos(p * PI / 2));
}

void StageModalMenu::finishFadeIn() {
    showAt(1);
    stopFrames();
}

void StageModalMenu::close() {
    // Input stops before the fade, so no button can be clicked on a dialog that is on its way out.
    stopInput();
    stopFrames();
    _closing = true;
    if (!_fadeInOut) {
        finishFadeOut();
        return;
    }
    _fadeStartTime = UiServices::now();
    std::weak_ptr<StageModalMenu> weak = self<StageModalMenu>();
    onFrames([weak] {
        if (auto menu = weak.lock())
            menu->fadeOutFrame();
    });
}

void StageModalMenu::fadeOutFrame() {
    const double p = (UiServices::now() - _fadeStartTime) / FADE_MILLIS_TOTAL;
    if (p >= 1) {
        finishFadeOut();
        return;
    }
    // Falls quickly at first and then slows: k starts at 1 and is already down to about 0.29 after
    // 100 ms.
    showAt(1 - std::sin(p * PI / 2));
}

void StageModalMenu::finishFadeOut() {
    removeMat();
    stopFrames();
    // Keeps Menu::close from running again on a dialog that is already closed.
    if (closed)
        return;
    Menu::close();
}

void StageModalMenu::removeMat() {
    // Only the dialog that holds the mat may reset the flag; one without a mat returns here and
    // leaves another's claim alone.
    if (!_mat)
        return;
    _mat->removeFromParent();
    _mat = nullptr;
    greyOutShowing = false;
}

void StageModalMenu::unload() {
    StageMenu::unload();
    removeMat();
    stopFrames();
    // The listeners must come off before contents is dropped. Later calls to showAt or unload find
    // contents null and skip it.
    if (contents)
        for (const auto& [type, key] : _filters)
            contents->removeEventListener(type, key);
    _filters.clear();
    contents = nullptr;
}
