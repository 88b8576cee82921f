#pragma once

#include "core/cookies/CookieManager.h"
#include "core/cookies/LoginRecord.h"
#include "platform/storage/ProtectedStore.h"

#include <functional>
#include <string>

class MarrowickStyle;

/// The player's settings: the three volumes (0 to 1), the interface language, the creature style, full-screen
/// start and the game server's login record.
///
/// The login record keeps the user id, e-mail and display name; the session key is a credential and stays in
/// protected memory, never in the settings file, so a new run signs in again.
class UserCookie : public CookieManager {
public:
    static UserCookie& i() { return getInstance<UserCookie>(); }
    std::string cookieName() const override { return "Marrowick_user"; }

    /// Called after the music or ambiance volume changes, for the music to follow at once.
    void setVolumesChanged(std::function<void()> volumesChanged) { _volumesChanged = std::move(volumesChanged); }

    double musicVolume() const;
    void setMusicVolume(double volume);
    double ambianceVolume() const;
    void setAmbianceVolume(double volume);
    /// Sound effects multiply their own volume by it.
    double soundVolume() const;
    void setSoundVolume(double volume);
    /// True only when all three volumes are 0.
    bool isMuted() const;

    std::string language() const;
    void setLanguage(const std::string& language);
    bool defaultToFullscreen() const;
    void setDefaultToFullscreen(bool fullscreen);

    /// The chosen style, read once and then remembered for the run, through a clearing of the store too.
    const MarrowickStyle& marrowickStyle();
    /// No style logs an error and takes the default one.
    void setMarrowickStyle(const MarrowickStyle* style);

    /// Keeps the record after a sign-in or sign-out: the fields when signed in, nothing when signed out.
    void saveServerUser(const LoginRecord& user);
    /// The saved record with the session key of this run, or a signed-out record.
    LoginRecord loadServerUser();
    std::string previousEmail() const;

private:
    std::function<void()> _volumesChanged;
    const MarrowickStyle* _style = nullptr;
    platform::ProtectedStore _secrets;
};
