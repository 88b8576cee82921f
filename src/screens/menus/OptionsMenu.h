#pragma once

#include "platform/clips/TextField.h"
#include "screens/StageModalMenu.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class FiveStars;
class TextBox;

/// The options dialog, one panel at a time: main (volumes, mute, clear data, full screen, quit and the ways to
/// the other panels), graphics (the seven options, each on, off or auto), contact (the feedback form) and debug
/// (the developer's tools). Closing a sub-panel returns to the main one; closing the main panel ends the dialog.
class OptionsMenu : public StageModalMenu {
public:
    static constexpr const char* PANEL_MAIN = "main";
    static constexpr const char* PANEL_GRAPHICS = "graphics";
    static constexpr const char* PANEL_CONTACT = "contact";
    static constexpr const char* PANEL_DEBUG = "debug";
    static constexpr const char* RESET = "ClearData";
    static constexpr const char* RESET_CONFIRM1 = "Really";
    static constexpr const char* RESET_CONFIRM2 = "AreYouSure";
    static constexpr int MAX_CONTACT_EMAILS = 3;
    static constexpr std::size_t MIN_MESSAGE_LENGTH = 10;
    static const std::vector<std::string_view> ENGLISH_WORDS;

    OptionsMenu();
    ScreenKind kind() const override { return ScreenKind::OptionsMenu; }

    static void toggleFullscreen();
    /// Whether a feedback message may go out: long enough and with a common English word between blanks.
    static bool messageWorthSending(const std::string& trimmedMessage);

    void showPanel(const std::string& panel);
    void close() override;
    void buttonInput(int button) override;
    void volumeChanged();
    void resetClicked();
    void sendClicked();
    void piClicked();
    void debugButtonClicked(int number);

    const std::string& currentPanel() const { return _currentPanel; }
    std::shared_ptr<QuibButton> button(const std::string& name) const;
    const std::shared_ptr<FiveStars>& musicVolume() const { return _musicVolume; }
    const std::shared_ptr<FiveStars>& soundVolume() const { return _soundVolume; }
    const std::shared_ptr<QuibButton>& muteButton() const { return _muteButton; }
    int numContactEmailsSent = 0;

protected:
    void setUp() override;

private:
    void buildMainPanel();
    void buildGraphicsPanel();
    void buildContactPanel();
    void buildDebugPanel();
    void toggleVolume(bool music);
    void graphicsClicked(const std::string& option);
    void moveContactItem(int button);
    void focusContact(const std::string& item);

    std::string _currentPanel = PANEL_MAIN;
    std::shared_ptr<QuibButton> _muteButton, _firstMainButton, _firstGraphicsButton;
    std::shared_ptr<FiveStars> _musicVolume, _soundVolume;
    std::map<std::string, std::shared_ptr<QuibButton>> _buttons;
    std::map<std::string, std::shared_ptr<platform::clips::Clip>> _panels;
    std::shared_ptr<platform::clips::TextField> _email, _message, _log;
    std::shared_ptr<TextBox> _emailBox, _messageBox;
    std::string _contactSelectedItem;
    int _numPiPressed = 0;
};
