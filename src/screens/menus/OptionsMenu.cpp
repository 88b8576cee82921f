/*
 * Runs the options dialog as four panels of one clip: main, graphics, contact and debug. setUp()
 * collects the panels and builds their controls once; showPanel() then attaches one panel and
 * detaches the others, which stay alive in _panels. Controls are kept by name in _buttons, and a
 * name not found there means that the control is missing or was dropped, so the key links pass
 * over it. Volume and graphics choices go to the cookies as they are clicked, so closing the
 * dialog has nothing left to save.
 */
#include "screens/menus/OptionsMenu.h"

#include "core/Config.h"
#include "core/cookies/GameCookie.h"
#include "core/cookies/GraphicsCookie.h"
#include "core/cookies/LogCookie.h"
#include "core/cookies/UserCookie.h"
#include "core/utils/LogText.h"
#include "core/utils/LogUtils.h"
#include "core/utils/QuibUtils.h"
#include "core/utils/Utils.h"
#include "gui/QuibUtils.h"
#include "gui/tweens/UiServices.h"
#include "gui/widgets/FiveStars.h"
#include "gui/widgets/QuibButton.h"
#include "gui/widgets/TextBox.h"
#include "online/server/ServerManager.h"
#include "online/server/ServerUser.h"
#include "platform/clips/TextField.h"
#include "screens/MenuManager.h"
#include "screens/ScreenClips.h"
#include "screens/menus/MenuHooks.h"
#include "screens/menus/MenuSounds.h"
#include "screens/menus/SystemMenu.h"
#include "world/levels/LevelList.h"

#include <algorithm>

using platform::clips::SimpleButton;
using platform::clips::TextField;

namespace {
// Turns a volume into a star value: 1 becomes FiveStars::MAX_VALUE, and the cast to int where it
// is used drops any fraction.
constexpr double VOLUME_STEPS = FiveStars::MAX_VALUE;
} // namespace

// The spaces on both sides make these match whole words inside a text. In "It is broken" the word
// " is " is found, but "It" is not, having no space before it. Entries must be lower case, because
// messageWorthSending() lowers the message first.
const std::vector<std::string_view> OptionsMenu::ENGLISH_WORDS = {
    " the ",  " a ",   " an ",    " but ", " if ", " when ", " i ",    " bug ", " it ",   " is ",  " its ",
    " it's ", " can ", " can't ", " let ", " me ", " of ",   " this ", " on ",  " then ", " what "};

OptionsMenu::OptionsMenu() : StageModalMenu(ScreenClips::create("SprOptionsMenu")) {}

// Gives null for a control that was not found in the clip or was dropped for this platform, so
// callers test the result.
std::shared_ptr<QuibButton> OptionsMenu::button(const std::string& name) const {
    auto found = _buttons.find(name);
    return found == _buttons.end() ? nullptr : found->second;
}

void OptionsMenu::setUp() {
    StageModalMenu::setUp();
    setTitle(Utils::localize("titleOptions"));
    if (!_gfx)
        return;
    // The panels are looked up while all of them still hang in the clip. showPanel() at the end of
    // setUp() detaches all but one, and from then on _panels is what keeps them.
    for (const char* name : {"mainPanel", "graphicsPanel", "contactPanel", "debugPanel"})
        _panels[name] = _gfx->member(name);
    buildMainPanel();
    buildGraphicsPanel();
    buildContactPanel();
    buildDebugPanel();
    showPanel(PANEL_MAIN);
}

void OptionsMenu::buildMainPanel() {
    auto panel = _panels["mainPanel"];
    if (!panel)
        return;
    UserCookie& user = UserCookie::i();
    std::weak_ptr<OptionsMenu> weak = self<OptionsMenu>();
    // Wraps a click so that it does nothing once the menu is gone or while it takes no input.
    auto act = [weak](auto&& body) {
        return [weak, body] {
            if (auto menu = weak.lock(); menu && menu->takesInput())
                body(*menu);
        };
    };
    // Builds one star row from a saved volume. The listener reaches the row through the menu's
    // member and not through its own pointer, which would make the row hold itself and never be
    // freed.
    auto slider = [&](const char* name, double volume, bool sound) {
        auto stars = platform::create<FiveStars>(panel->member(name), int(volume * VOLUME_STEPS));
        stars->addEventListener(FiveStars::CHANGE, [weak, sound](platform::Event&) {
            auto menu = weak.lock();
            if (!menu)
                return;
            auto& slider = sound ? menu->_soundVolume : menu->_musicVolume;
            // The sound slider plays a blip after its new volume is stored, so the player hears an
            // example; the music slider stays quiet.
            if (sound) {
                UserCookie::i().setSoundVolume(slider->percentValue());
                MenuSounds::playBlip();
            } else {
                UserCookie::i().setMusicVolume(slider->percentValue());
            }
            // The box is ticked when sound is on, hence the negation. It is read again here
            // because a changed volume can change whether the game counts as muted.
            if (menu->_muteButton)
                menu->_muteButton->setSelected(!UserCookie::i().isMuted());
        });
        return stars;
    };
    _musicVolume = slider("musicVolume", user.musicVolume(), false);
    _soundVolume = slider("soundVolume", user.soundVolume(), true);
    if (auto container = panel->member("muteButton")) {
        _muteButton = QuibButton::replaceCheckbox(container, &SystemMenu::toggleMute);
        if (_muteButton)
            _muteButton->setSelected(!user.isMuted());
    }
    // The caption sits in the middle of each drawn button, so the key highlight frames the whole of it.
    auto make = [&](const char* name, QuibButton::ClickFunction click, std::optional<std::string> text,
                    bool longButton = false) {
        // A button that could not be made is not stored, so button() gives null for it and the
        // links below leave it out.
        if (auto made = QuibButton::replaceButton(panel->memberAs<SimpleButton>(name), std::move(click),
                                                  std::move(text), {}, longButton))
            _buttons[name] = made;
    };
    make("labelMusic", act([](OptionsMenu& m) { m.toggleVolume(true); }), {});
    make("labelSound", act([](OptionsMenu& m) { m.toggleVolume(false); }), {});
    make("graphicsButton", act([](OptionsMenu& m) { m.showPanel(PANEL_GRAPHICS); }), Utils::localize("Graphics"));
    make("contactButton", act([](OptionsMenu& m) { m.showPanel(PANEL_CONTACT); }), Utils::localize("ContactUs"));
    make("resetButton", act([](OptionsMenu& m) { m.resetClicked(); }), Utils::localize(RESET));
    // Not wrapped in act(): the function is static and needs no menu.
    make(
        "fullscreenButton", [] { OptionsMenu::toggleFullscreen(); }, Utils::localize("Fullscreen"));
    make("quitButton", act([](OptionsMenu& m) { SystemMenu::quitClicked(*m.button("quitButton")); }),
         Utils::localize("QuitGame"));
    make("debugButton", act([](OptionsMenu& m) { m.showPanel(PANEL_DEBUG); }), Utils::localize("Debug"));
    if (auto pi = panel->member("piButton"))
        pi->addEventListener("mouseDown", [weak](platform::Event&) {
            if (auto menu = weak.lock())
                menu->piClicked();
        });
    // Remembered separately because showPanel() points _firstButton at the graphics panel's button
    // and has to set it back on return.
    _firstMainButton = _firstButton = button("graphicsButton");

    // Takes the control out of the panel and out of _buttons. The drops have to come before the
    // links below, or a neighbour could lead to a button that no longer shows.
    auto drop = [&](const char* name) {
        if (auto child = panel->member(name))
            child->removeFromParent();
        _buttons.erase(name);
    };
    if (Config::HIDE_CONTACT_US || Config::IS_AMAZON)
        drop("contactButton");
    if (!MenuManager::isShowing(ScreenKind::MainMenu))
        drop("resetButton");
    if (Config::MOBILE_VERSION) {
        drop("fullscreenButton");
        drop("quitButton");
    }
    // Hidden rather than dropped, because piClicked() looks it up by name and shows it when debug
    // mode is switched on.
    if (!Config::DEBUG_MODE && !Config::SHOW_DEBUG_TOOLS)
        if (auto debug = button("debugButton"))
            debug->setVisible(false);

    auto link = [&](const char* up, const char* down) {
        if (auto a = button(up), b = button(down); a && b) {
            a->downNeighbour = b;
            b->upNeighbour = a;
        }
    };
    auto across = [&](const char* left, const char* right) {
        if (auto a = button(left), b = button(right); a && b) {
            a->rightNeighbour = b;
            b->leftNeighbour = a;
        }
    };
    if (!Config::MOBILE_VERSION) {
        // Down runs graphics, clear data, quit, contact, full screen and round again; a link to a button that
        // this dialog does not show is left out, not bridged.
        link("fullscreenButton", "graphicsButton");
        // Away from the main menu there is no resetButton, so graphicsButton gets no down link and
        // quitButton no up link. The keys still get round: right from graphics leads to contact,
        // and up from contact leads to quit.
        link("graphicsButton", "resetButton");
        link("resetButton", "quitButton");
        link("quitButton", "contactButton");
        link("contactButton", "fullscreenButton");
        across("graphicsButton", "contactButton");
        across("resetButton", "fullscreenButton");
    } else {
        // The full-screen and quit buttons are gone on mobile, so the two volume labels form the
        // upper row here, with graphics and contact below them.
        link("labelMusic", "graphicsButton");
        link("labelSound", "contactButton");
        across("labelMusic", "labelSound");
        across("graphicsButton", "contactButton");
    }
}

void OptionsMenu::buildGraphicsPanel() {
    auto panel = _panels["graphicsPanel"];
    if (!panel)
        return;
    GraphicsCookie& graphics = GraphicsCookie::i();
    std::weak_ptr<OptionsMenu> weak = self<OptionsMenu>();
    for (const char* option : GraphicsCookie::GRAPHICS_OPTIONS) {
        const std::string name = option;
        auto box = QuibButton::replaceCheckbox(panel->member(name), [weak, name] {
            if (auto menu = weak.lock(); menu && menu->takesInput())
                menu->graphicsClicked(name);
        });
        if (!box)
            continue;
        box->value = name;
        box->setName(name);
        box->setSelectedState(graphics.getUserOverride(name));
        // In constrained mode the box shows off and cannot be clicked. The cookie is not written,
        // so the player's own choice is kept.
        if (name == GraphicsCookie::WAVING_SHADER && Config::constrainedMode) {
            box->setSelectedState(GraphicsCookie::OVERRIDE_OFF);
            box->setEnabled(false);
        }
        _buttons[name] = box;
    }
    _firstGraphicsButton = button(GraphicsCookie::SHOW_UI);
    // Each row holds a button, its up neighbour and its down neighbour; the fourth entry is not
    // read. Going down runs from showUi through showTime to anyParticles and back to showUi. The
    // names must equal the option names used as keys above, or button() finds nothing and the ring
    // is broken there.
    const char* order[][4] = {
        {"showUi", "anyParticles", "showTime", nullptr},
        {"showTime", "showUi", "wavingShader", nullptr},
        {"wavingShader", "showTime", "groundDecor", nullptr},
        {"groundDecor", "wavingShader", "paralaxing", nullptr},
        {"paralaxing", "groundDecor", "fullParticles", nullptr},
        {"fullParticles", "paralaxing", "anyParticles", nullptr},
        {"anyParticles", "fullParticles", "showUi", nullptr},
    };
    for (const auto& row : order)
        if (auto at = button(row[0])) {
            at->upNeighbour = button(row[1]);
            at->downNeighbour = button(row[2]);
        }
    // These pairs join buttons sideways, and a pair with one button missing is skipped.
    for (const auto& [left, right] : {std::pair{"showUi", "wavingShader"}, std::pair{"showTime", "groundDecor"}})
        if (auto a = button(left), b = button(right); a && b) {
            a->rightNeighbour = b;
            b->leftNeighbour = a;
        }
    if (auto info = panel->memberAs<TextField>("info"))
        info->setText(Utils::localize(Config::softwareMode ? "optionsSoftwareModeInfo" : "optionsGraphicsDowngrade"));
    if (auto pi = panel->member("buttonPi"))
        pi->addEventListener("click", [weak](platform::Event&) {
            if (auto menu = weak.lock())
                menu->piClicked();
        });
}

// Each click moves to the next state and wraps round: with three states 0, 1, 2 and then 0 again.
// The test for no states also keeps the remainder from dividing by zero. The new state is saved at
// once.
void OptionsMenu::graphicsClicked(const std::string& option) {
    auto box = button(option);
    if (!box || box->numSelectedStates() == 0)
        return;
    box->setSelectedState((box->selectedState() + 1) % box->numSelectedStates());
    GraphicsCookie::i().setUserOverride(option, box->selectedState());
}

void OptionsMenu::buildContactPanel() {
    auto panel = _panels["contactPanel"];
    if (!panel)
        return;
    _email = panel->memberAs<TextField>("email");
    _message = panel->memberAs<TextField>("message");
    std::weak_ptr<OptionsMenu> weak = self<OptionsMenu>();
    if (_email) {
        _email->setMaxChars(128);
        const ServerUser& user = ServerUser::i();
        // Filled in for a logged-in user who has an address; otherwise the field starts empty and
        // sendClicked() puts a name in its place.
        _email->setText(user.isLoggedIn() && user.email ? *user.email : std::string());
    }
    // Pointers to the two members are used so that the loop can tell which field it is on and
    // store the box in the matching member.
    for (auto* field : {&_email, &_message}) {
        if (!*field)
            continue;
        // The box takes the field's place: keys typed into it stop there.
        auto parent = (*field)->parent();
        // The place among the parent's children is read before the box is made, so that the box
        // can be put in at the same depth. Without a parent the -1 is not used.
        const int index = parent ? parent->childIndex(**field) : -1;
        auto box = TextBox::fromTextField(*field);
        (field == &_email ? _emailBox : _messageBox) = box;
        if (parent)
            parent->addChildAt(box, index);
        (*field)->addEventListener("keyDown", [weak](platform::Event& e) {
            auto menu = weak.lock();
            auto* key = dynamic_cast<platform::clips::KeyEvent*>(&e);
            if (!menu || !key)
                return;
            // Since typed keys stop in the box, the field handles up, down and back itself.
            // moveContactItem() compares the 0 and 1 passed here with BUTTON_UP and BUTTON_DOWN,
            // so they must agree with those constants. The back keys call close(), which from this
            // panel leads to the main one.
            if (key->keyCode == Config::keys::UP)
                menu->moveContactItem(0);
            else if (key->keyCode == Config::keys::DOWN)
                menu->moveContactItem(1);
            else if (std::find(Config::KEYS_BACK.begin(), Config::KEYS_BACK.end(), key->keyCode) !=
                     Config::KEYS_BACK.end())
                menu->close();
        });
    }
    if (auto send = QuibButton::replaceButton(
            panel->memberAs<SimpleButton>("sendButton"),
            [weak] {
                if (auto menu = weak.lock(); menu && menu->takesInput())
                    menu->sendClicked();
            },
            Utils::localize("Send")))
        _buttons["sendButton"] = send;
}

// Keeps three things in step: the remembered item, the keyboard focus and the highlight on the
// send button. Any item other than a present text field clears the focus, so keys no longer type
// into a field while the send button is selected.
void OptionsMenu::focusContact(const std::string& item) {
    _contactSelectedItem = item;
    auto stage = UiServices::stage();
    if (item == "email" && _email && stage)
        stage->setFocus(_email);
    else if (item == "message" && _message && stage)
        stage->setFocus(_message);
    else if (stage)
        stage->setFocus(nullptr);
    if (auto send = button("sendButton")) {
        if (item == "sendButton")
            selectButton(send);
        else
            deSelectButton();
    }
}

// Runs in the order email, message, send button and stops at both ends: up from the email and down
// from the send button change nothing, and neither does any other key.
void OptionsMenu::moveContactItem(int input) {
    if (input == MenuManager::BUTTON_UP) {
        if (_contactSelectedItem == "message")
            focusContact("email");
        else if (_contactSelectedItem == "sendButton")
            focusContact("message");
    } else if (input == MenuManager::BUTTON_DOWN) {
        if (_contactSelectedItem == "message")
            focusContact("sendButton");
        else if (_contactSelectedItem == "email")
            focusContact("message");
    }
}

// The contact panel has its own key handling because two of its three items are text fields, not
// buttons with neighbours. Forward works on the send button and is swallowed while a text field is
// selected.
void OptionsMenu::buttonInput(int input) {
    if (_currentPanel != PANEL_CONTACT) {
        StageModalMenu::buttonInput(input);
        return;
    }
    if (!takesInput())
        return;
    if (input == MenuManager::BUTTON_FORWARD) {
        if (_contactSelectedItem == "sendButton")
            if (auto send = button("sendButton"))
                send->clicked();
        return;
    }
    moveContactItem(input);
}

// The length is counted in bytes, so a letter outside ASCII counts more than once in UTF-8. The
// characters are lowered as unsigned char because std::tolower is undefined for other negative
// values than EOF.
bool OptionsMenu::messageWorthSending(const std::string& message) {
    if (message.size() < MIN_MESSAGE_LENGTH)
        return false;
    std::string lower = message;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return QuibUtils::stringContains(lower, std::span<const std::string_view>(ENGLISH_WORDS));
}

// The thanks and the return to the main panel come before the checks, so the player sees the same
// whether or not the message is sent; the reason for holding it back goes to the log.
void OptionsMenu::sendClicked() {
    MenuManager::showNotice("Thanks for letting us know!");
    showPanel(PANEL_MAIN);
    const std::string message = QuibUtils::trimSpaces(_message ? _message->text() : std::string());
    // Emptied once the text has been copied, so the next visit to the panel starts with a blank
    // message. The sender's address stays.
    if (_message)
        _message->setText("");
    std::string sender = _email ? _email->text() : std::string();
    if (QuibUtils::isEmpty(sender))
        sender = "Anonymous";
    const std::string type = "feedback";
    Utils::log("Sending email, email=" + sender + ", type=" + type + ", msg=" + message);
    // Counts attempts, not sent messages: one that is then refused as too short has used up a turn
    // too. The first MAX_CONTACT_EMAILS attempts pass this test.
    if (++numContactEmailsSent > MAX_CONTACT_EMAILS) {
        Utils::log("Not sending email because too many already sent.");
        return;
    }
    // messageWorthSending() tests the length as well; testing it here first gives short messages
    // their own log line.
    if (message.size() < MIN_MESSAGE_LENGTH) {
        Utils::log("Not sending email because message is too short.", message);
        return;
    }
    if (!messageWorthSending(message)) {
        Utils::log("Not sending email because it doesn't contain enough English words.", message);
        return;
    }
    const ServerUser& user = ServerUser::i();
    // Stays empty when there is no stage, and the message is sent all the same.
    std::string screen;
    if (auto stage = UiServices::stage())
        screen = logText::of(int(stage->size().x)) + "x" + logText::of(int(stage->size().y));
    const std::string version = logText::of(Config::VERSION);
    // The two rows of stars, 51 and 52 long, frame the heading between this session's log and the
    // logs kept from earlier sessions.
    std::string body =
        "From: " + sender + "\nType: " + type + "\nMessage: \n" + message + "\n\nVersion: " + version + " (" +
        Config::BUILD + ")\nDate: " + logText::of(UiServices::now()) +
        "\nUser: " + (user.isLoggedIn() ? user.toString() : std::string("Not logged in")) +
        "\nOS: " + MenuHooks::systemName() + "\nGraphics: " + (Config::softwareMode ? "softwareMode " : "") +
        (Config::constrainedMode ? "constrained" : "standard") + "\nScreen: " + screen + "\nRuntime: native " +
        version + "\nServerString: \n\nSession Log (newest entries at top): \n\n" +
        LogUtils::logTextString().value_or("") + "\n\n" + std::string(51, '*') +
        "\nPrevious session logs from cookies (newest at top):\n" + std::string(52, '*') + "\n\n" +
        LogCookie::i().prevSessions() + "\n";
    if (Config::DEBUG_MODE)
        Utils::log("[DEBUG_MODE trace] ==== Sending message:\n", body, "\n==== end message");
    ServerManager::sendContactEmail(sender, type, body);
}

void OptionsMenu::buildDebugPanel() {
    auto panel = _panels["debugPanel"];
    if (!panel)
        return;
    _log = panel->memberAs<TextField>("log");
    std::weak_ptr<OptionsMenu> weak = self<OptionsMenu>();
    for (int number = 1; number <= 8; ++number) {
        const std::string name = "button" + std::to_string(number);
        auto made = QuibButton::replaceButton(panel->memberAs<SimpleButton>(name), [weak, number] {
            if (auto menu = weak.lock(); menu && menu->takesInput())
                menu->debugButtonClicked(number);
        });
        if (!made)
            continue;
        // Buttons 2 and 3 are taken off the panel and not stored, so button() gives null for them.
        // Their empty entries in the texts below, and the one at index 0, keep each caption at the
        // index of its button number.
        if (number == 2 || number == 3) {
            made->removeFromParent();
            continue;
        }
        static const char* texts[] = {"",          "show logs",   "",           "", "framerate", "reset all",
                                      "log error", "beat levels", "cookie logs"};
        made->setText(texts[number]);
        _buttons[name] = made;
    }
}

void OptionsMenu::debugButtonClicked(int number) {
    auto pressed = button("button" + std::to_string(number));
    auto panel = _panels["debugPanel"];
    // The button's caption is the switch: while it equals showText the log is hidden, and
    // otherwise the press hides it. The content is fetched at the press, so the text is as it was
    // at that moment.
    auto toggleLog = [&](const std::string& showText, const std::function<std::string()>& content) {
        if (!pressed || !_log || !panel)
            return;
        if (pressed->text() == showText) {
            _log->setText(content());
            panel->addChild(_log);
            pressed->setText("hide logs");
        } else {
            _log->removeFromParent();
            pressed->setText(showText);
        }
    };
    switch (number) {
    case 1: toggleLog("show logs", [] { return LogUtils::logTextString().value_or(""); }); break;
    case 4:
        if (MenuHooks::addFrameRateDisplay)
            MenuHooks::addFrameRateDisplay();
        break;
    // Goes further than resetClicked() in one way, as it also deletes the log cookie. It does not
    // call logout() and asks for no second press.
    case 5:
        UserCookie::i().deleteCookie();
        GameCookie::i().deleteCookie();
        GraphicsCookie::i().deleteCookie();
        LogCookie::i().deleteCookie();
        MenuManager::showNotice("ALL saves and progress data has been reset.");
        break;
    case 6:
        Utils::logError("Logging a fake error for testing.");
        MenuManager::showNotice("fake error logged.");
        break;
    // Marks the levels of all four worlds as complete for both characters, except that level 18 is
    // marked for Dart alone. The invented times are flagged as already uploaded.
    case 7:
        for (int world = 1; world <= 4; ++world)
            for (int id : LevelList::i().getLevelIds(world)) {
                GameCookie& cookie = GameCookie::i();
                if (id != 18) {
                    cookie.storeLevelFinished(id, Character::FIREBALL, GameCookie::COMPLETE);
                    cookie.setFinishedTime(id, Character::FIREBALL, 1000000);
                    cookie.setFinishedTimeUploaded(id, Character::FIREBALL);
                }
                cookie.storeLevelFinished(id, Character::DART, GameCookie::COMPLETE);
                cookie.setFinishedTime(id, Character::DART, 100000);
                cookie.setFinishedTimeUploaded(id, Character::DART);
            }
        break;
    case 8: toggleLog("cookie logs", [] { return LogCookie::i().allLogs(); }); break;
    default: break;
    }
}

// On the desktop a click counts while Shift and Control are both held; on mobile the fourth press
// does it, with no keys needed. The main menu reads DEBUG_MODE in its setUp(), so its own debug
// controls appear when it is next set up.
void OptionsMenu::piClicked() {
    ++_numPiPressed;
    if (!Config::MOBILE_VERSION) {
        if (!UiServices::isKeyHeld(Config::keys::SHIFT) || !UiServices::isKeyHeld(Config::keys::CONTROL))
            return;
    } else if (_numPiPressed < 4) {
        return;
    }
    Utils::log("Turning DEBUG_MODE on");
    Config::DEBUG_MODE = true;
    if (auto debug = button("debugButton"))
        debug->setVisible(true);
}

// Each panel name leads to its clip and the key of its title. An unknown name is logged and the
// current panel stays as it is.
void OptionsMenu::showPanel(const std::string& panel) {
    static const std::map<std::string, std::pair<std::string, std::string>> panels = {
        {PANEL_MAIN, {"mainPanel", "titleOptions"}},
        {PANEL_GRAPHICS, {"graphicsPanel", "titleOptionsGraphics"}},
        {PANEL_CONTACT, {"contactPanel", "titleOptionsContact"}},
        {PANEL_DEBUG, {"debugPanel", "titleOptionsDebug"}},
    };
    auto found = panels.find(panel);
    if (found == panels.end()) {
        Utils::logError("Unknown panel: " + panel);
        return;
    }
    _currentPanel = panel;
    // Detaching keeps the clip, since _panels still holds it. A panel missing from the drawing is
    // null here and is passed over.
    for (const auto& [name, entry] : panels)
        if (auto clip = _panels[entry.first]) {
            if (name == panel)
                _gfx->addChild(clip);
            else
                clip->removeFromParent();
        }
    // The log leaves the debug panel at every switch, so it does not show until a button there
    // adds it again.
    if (_log)
        _log->removeFromParent();
    // Clears the focus so that a text field on the panel being left gets no more keys. This has to
    // come before focusContact("email") below, which sets the focus anew.
    if (auto stage = UiServices::stage())
        stage->setFocus(nullptr);
    setTitle(Utils::localize(found->second.second));
    // The main and graphics panels each get their own first button, so the keys do not start on a
    // button of a panel that is detached.
    if (panel == PANEL_MAIN) {
        deSelectButton();
        _firstButton = _firstMainButton;
    } else if (panel == PANEL_GRAPHICS) {
        deSelectButton();
        _firstButton = _firstGraphicsButton;
    } else if (panel == PANEL_CONTACT) {
        deSelectButton();
        focusContact("email");
    }
    // The background is raised first and the shown panel after it; in the other order the
    // background would cover the panel.
    if (auto bg = _gfx->member("bg"))
        QuibUtils::moveChildToTop(bg);
    for (const auto& [name, entry] : panels)
        if (auto clip = _panels[entry.first]; clip && name == panel)
            QuibUtils::moveChildToTop(clip);
}

// Works as a step back: from a side panel it returns to the main one, and from there it closes the
// dialog.
void OptionsMenu::close() {
    if (_currentPanel != PANEL_MAIN) {
        showPanel(PANEL_MAIN);
        return;
    }
    StageModalMenu::close();
}

// Brings the box and both sliders into line with the saved values, for changes made outside the
// sliders.
void OptionsMenu::volumeChanged() {
    UserCookie& user = UserCookie::i();
    if (_muteButton)
        _muteButton->setSelected(!user.isMuted());
    if (_musicVolume)
        _musicVolume->setPercentValue(user.musicVolume());
    if (_soundVolume)
        _soundVolume->setPercentValue(user.soundVolume());
}

// Switches between silent and full, and the earlier level is not remembered: 0.4 goes to 0, and
// the next press gives 1.
void OptionsMenu::toggleVolume(bool music) {
    UserCookie& user = UserCookie::i();
    const double now = music ? user.musicVolume() : user.soundVolume();
    const double next = now > 0 ? 0 : 1;
    if (music)
        user.setMusicVolume(next);
    else
        user.setSoundVolume(next);
    if (auto& slider = music ? _musicVolume : _soundVolume)
        slider->setPercentValue(next);
    if (_muteButton)
        _muteButton->setSelected(!user.isMuted());
}

// The caption holds the progress, so three presses are needed: the first two change the text, and
// the third clears the data. The three localized captions must therefore differ in every language,
// or a step would be taken for another.
void OptionsMenu::resetClicked() {
    auto reset = button("resetButton");
    if (!reset)
        return;
    const auto text = reset->text().value_or("");
    if (text == Utils::localize(RESET)) {
        reset->setText(Utils::localize(RESET_CONFIRM1));
        MenuManager::showNotice("This'll clear settings, and progress");
    } else if (text == Utils::localize(RESET_CONFIRM1)) {
        reset->setText(Utils::localize(RESET_CONFIRM2));
    } else {
        // Logs out and deletes the user, game and graphics cookies; the log cookie is kept. The
        // base class is called directly, so the dialog closes without going through the panel step
        // in close().
        ServerUser::i().logout();
        UserCookie::i().deleteCookie();
        GameCookie::i().deleteCookie();
        GraphicsCookie::i().deleteCookie();
        MenuManager::showNotice("Progress and settings have been reset.");
        reset->setText(Utils::localize(RESET));
        StageModalMenu::close();
    }
}

void OptionsMenu::toggleFullscreen() {
    // The screen manager's full-screen keys may be wired to this very function, and its switch back to them.
    static bool running = false;
    // A call that comes back in through one of the hooks ends here; without this test the two
    // functions could call each other without end.
    if (running)
        return;
    running = true;
    UserCookie& user = UserCookie::i();
    auto* manager = MenuManager::i();
    // Without the window's own answer, the saved setting says which way the switch goes.
    const bool on = MenuHooks::isFullscreen ? MenuHooks::isFullscreen() : user.defaultToFullscreen();
    Utils::log(on ? "Toggling fullscreen off" : "Toggling fullscreen on");
    bool switched = false;
    // The window's own function is tried first and can report a refusal. The screen manager's
    // switch gives no answer, so it counts as done.
    if (MenuHooks::setFullscreen) {
        switched = MenuHooks::setFullscreen(!on);
    } else if (manager && manager->setup().toggleFullscreen) {
        manager->setup().toggleFullscreen();
        switched = true;
    }
    // Cleared before the failure return below, as otherwise one refused switch would block all
    // later ones.
    running = false;
    if (!switched) {
        Utils::logError("Failed to fullscreen");
        MenuManager::showNotice(Utils::localize("noticeFullscreenNotAllowed", MenuHooks::siteUrl));
        return;
    }
    // Saved after a successful switch, so a refusal leaves the setting as it was. This value also
    // decides the next direction when the window cannot be asked.
    user.setDefaultToFullscreen(!on);
}
