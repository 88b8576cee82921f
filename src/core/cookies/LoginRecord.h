#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// The game server user as the settings store keeps it: who is signed in, and the session key that the server
/// gave at sign-in. The online layer copies its account into one of these; core knows nothing of the server.
struct LoginRecord {
    /// 0 when signed out.
    std::int64_t userId = 0;
    std::optional<std::string> email;
    std::optional<std::string> displayName;
    /// A credential: it never goes into the settings file or a log line.
    std::optional<std::string> sessionKey;

    bool isLoggedIn() const { return userId != 0; }

    /// "ServerUser[userId=7,email=a@b.c,displayName=Al]", absent values as null. Holds no session key, so it may
    /// be logged.
    std::string toString() const {
        return "ServerUser[userId=" + std::to_string(userId) + ",email=" + email.value_or("null") +
               ",displayName=" + displayName.value_or("null") + "]";
    }
};
