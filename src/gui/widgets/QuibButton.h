#pragma once

#include "platform/clips/SimpleButton.h"

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QuibTooltip;

/// The managed button of every drawn screen and dialog. A screen replaces each drawn button in place by one of
/// these, which from then on owns the art, the click function, the label, the pointer state, the key-navigation
/// highlight and, for check boxes, the selected state (which drawn button's art is shown).
///
/// Its up, over and down states are all one container, whose content the button switches itself. The click runs
/// when a touch ends on it, or on a mouse click in developer mode; outside developer mode a click function that
/// throws is logged and answered with the generic failure notice, and the screen stays as it was.
class QuibButton : public platform::clips::SimpleButton {
public:
    static constexpr int BUTTON_STATE_UP = 1, BUTTON_STATE_OVER = 2, BUTTON_STATE_DOWN = 3;
    static constexpr const char* GENERIC_ERROR = "Something bad happened.";
    using ClickFunction = std::function<void()>;

    /// Puts a managed button in the drawn button's place (index, position, transform) and in its parent's member
    /// of the same name; none when there is no drawn button. The tooltip key is taken and not used: only
    /// `setTooltip` gives a button a tooltip.
    static std::shared_ptr<QuibButton> replaceButton(const std::shared_ptr<platform::clips::SimpleButton>& original,
                                                     ClickFunction clickFunction = {},
                                                     std::optional<std::string> text = {},
                                                     const std::optional<std::string>& tooltipKey = {},
                                                     bool longButton = true);
    /// Replaces a drawn check box (a clip with the buttons `selected`, optionally `deselected` and `state3`) by one
    /// multi-state button; the owner keeps the result, and the check box does not toggle itself.
    static std::shared_ptr<QuibButton> replaceCheckbox(const std::shared_ptr<platform::clips::Clip>& container,
                                                       ClickFunction clickFunction = {},
                                                       std::optional<std::string> text = {},
                                                       const std::optional<std::string>& tooltipKey = {});
    /// A check box drawn as one button shows its over art when selected and its up art when not: this makes the
    /// `deselected` button of its up art and leaves `selected` showing its over art in every state.
    static std::shared_ptr<platform::clips::SimpleButton>
    splitOneButtonCheckbox(platform::clips::SimpleButton& selected);

    /// Sounds and cursors belong to later layers: the blip's name ("menuBlipV1".."menuBlipV4") and the hand
    /// cursor go through these when set.
    static void setSoundPlayer(std::function<void(std::string_view name)> player);
    static void setCursorHandler(std::function<void(bool hand)> handler);
    /// Gives any clip the hand cursor while the pointer is over it.
    static void initCustomCursors(platform::clips::Clip& object);

    ClickFunction clickFunction;
    bool clickNoise = true;
    std::any value;
    bool greyoutWhenDisabled = true;
    bool longButton = false;
    std::weak_ptr<QuibButton> upNeighbour, downNeighbour, leftNeighbour, rightNeighbour;

    void addOriginalButton(const std::shared_ptr<platform::clips::SimpleButton>& button, int index = 0);
    const std::vector<std::shared_ptr<platform::clips::SimpleButton>>& originalButtons() const { return _originals; }

    bool selected() const { return _selectedState == 0; }
    void setSelected(bool selected) { setSelectedState(selected ? 0 : 1); }
    bool toggleSelected();
    int selectedState() const { return _selectedState; }
    void setSelectedState(int state);
    int numSelectedStates() const { return int(_originals.size()); }

    /// Switches pointer handling and clicks, and the grey look unless `greyoutWhenDisabled` is off.
    void setEnabled(bool enabled);
    const std::optional<std::string>& text() const { return _text; }
    void setText(const std::string& text);
    void setTooltip(std::string_view key);
    const std::shared_ptr<QuibTooltip>& tooltip() const { return _tooltip; }
    /// Sizes the underline art to the label.
    void setLineWidth();
    /// Runs the click function under the click guard.
    void clicked();
    bool hilighted() const { return _hilighted; }
    void setHilighted(bool hilighted);
    void setOverrideDoorState(int state);

    /// The pointer state: 1 up, 2 over, 3 down.
    int buttonState() const { return _buttonState; }
    /// The drawn art shown now, and the highlight outline.
    std::shared_ptr<platform::clips::Clip> shownArt() const { return _shownArt; }
    const std::shared_ptr<platform::clips::Clip>& container() const { return _container; }
    const std::shared_ptr<platform::clips::Clip>& highlight() const { return _highlight; }
    /// The name of the first drawn button, for error lines.
    std::string buttonName() const;

protected:
    void setUp() override;

private:
    void setButtonState(int state);
    void redraw();
    void onPress(platform::clips::PointerEvent& e);
    void onRelease(platform::clips::PointerEvent& e);
    void onOver(platform::clips::PointerEvent& e);
    void onOut(platform::clips::PointerEvent& e);
    void onTrigger(platform::clips::PointerEvent& e);
    void onAdded(platform::Event& e);
    void playBlip();

    std::shared_ptr<platform::clips::Clip> _container;
    std::vector<std::shared_ptr<platform::clips::SimpleButton>> _originals;
    std::shared_ptr<platform::clips::Clip> _highlight;
    std::shared_ptr<platform::clips::Clip> _shownArt;
    std::shared_ptr<QuibTooltip> _tooltip;
    std::optional<std::string> _text;
    int _selectedState = 0;
    int _buttonState = 0;
    int _overrideButtonState = 0;
    bool _hilighted = false;
    bool _triggerOnClick = false;
};
