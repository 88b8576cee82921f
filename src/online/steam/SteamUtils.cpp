#include "online/steam/SteamUtils.h"

#include "core/events/MenuEvent.h"
#include "core/utils/LogUtils.h"
#include "online/server/ServerEvent.h"
#include "online/server/ServerManager.h"
#include "online/server/ServerUser.h"
#include "platform/base/Singletons.h"

#include <cctype>
#include <optional>

namespace {

struct Texts {
    std::string passwordPrefix;
    std::string passwordSuffix;
    std::string emailDomain;
};
Texts texts;
std::shared_ptr<SteamUtils> instance;

struct SignIn {
    std::function<void(const std::string&)> showNotice;
    std::optional<platform::EventDispatcher::Key> listening;
    std::string listeningTo;
};
SignIn signIn;

bool isNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ' ' || c == '-';
}

void stopListening() {
    if (signIn.listening)
        ServerManager::i().removeEventListener(signIn.listeningTo, *signIn.listening);
    signIn.listening.reset();
}

void listen(const char* type, void (*handler)(ServerEvent&)) {
    stopListening();
    signIn.listeningTo = type;
    signIn.listening = ServerManager::i().addEventListener(type, [handler](platform::Event& event) {
        if (auto* result = dynamic_cast<ServerEvent*>(&event))
            handler(*result);
    });
}

void steamCreateResult(ServerEvent& event) {
    stopListening();
    if (event.success()) {
        LogUtils::log("New Steam user success: ", SteamUtils::i().userId());
    } else if (event.errorCode && signIn.showNotice) {
        signIn.showNotice("Create account on Marrowick server failed: " + event.errorMessage().value_or(""));
    }
}

void steamLoginResult(ServerEvent& event) {
    stopListening();
    if (event.success()) {
        LogUtils::log("Steam login Success");
        return;
    }
    if (event.errorCode != std::string(ErrorCodes::LOGIN_FAILED) && signIn.showNotice)
        signIn.showNotice("Log in to Marrowick server failed: " + event.errorMessage().value_or(""));
    auto& steam = SteamUtils::i();
    listen(ServerEvent::USER_CREATE, steamCreateResult);
    LogUtils::log("Creating new Steam user in Marrowick database: ", steam.userId());
    ServerManager::createUser(steam.email(), steam.userName(), steam.password());
}

} // namespace

SteamUtils& SteamUtils::i() {
    if (!instance) {
        instance = platform::create<SteamUtils>();
        platform::Singletons::adopt(instance, [] {
            stopListening();
            signIn = SignIn();
            instance.reset();
        });
    }
    return *instance;
}

void SteamUtils::setAccountTexts(std::string passwordPrefix, std::string passwordSuffix, std::string emailDomain) {
    texts = {std::move(passwordPrefix), std::move(passwordSuffix), std::move(emailDomain)};
}

std::string SteamUtils::password() const {
    return ServerUser::encryptPassword(texts.passwordPrefix + _steamId + texts.passwordSuffix);
}

void SteamUtils::setAchievement(int) {
    MenuEvent event(MenuEvent::ACHIEVEMENT_SET);
    dispatchEvent(event);
}

std::string SteamUtils::emailifyId(std::string_view id) {
    return "s" + std::string(id) + "@" + texts.emailDomain;
}

std::string SteamUtils::marrowickifyName(std::string_view name) {
    std::string kept;
    for (char c : name)
        if (isNameCharacter(c))
            kept += c;
    const auto first = kept.find_first_not_of("_ -");
    kept.erase(0, first == std::string::npos ? kept.size() : first);
    if (kept.size() < 4)
        kept.resize(4, ' ');
    if (kept.size() > 26)
        kept.resize(20);
    return kept == "    " ? "Weird Characters" : kept;
}

void SteamSignIn::loginSteam(std::function<void(const std::string& notice)> showNotice) {
    auto& steam = SteamUtils::i();
    LogUtils::log("Logging in Steam user: ", steam.userId());
    const auto& user = ServerUser::i();
    if (user.isLoggedIn() && (user.email == steam.email() || !user.isSteamUser()))
        return;
    signIn.showNotice = std::move(showNotice);
    listen(ServerEvent::USER_LOGIN, steamLoginResult);
    ServerManager::login(steam.email(), steam.password(), true);
}
