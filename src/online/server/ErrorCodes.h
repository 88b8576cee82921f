#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The error codes the game server puts in the text of a failed reply, and the message the player reads for each.
/// The client itself makes only LOADER_ERROR (no good answer) and DOWNLOAD_FAILED (an answer it could not read).
namespace ErrorCodes {

inline constexpr const char* LOGIN_FAILED = "LOGIN_FAILED";
inline constexpr const char* AUTHENTICATION_FAILED = "AUTHENTICATION_FAILED";
inline constexpr const char* DOWNLOAD_FAILED = "DOWNLOAD_FAILED";
inline constexpr const char* LOADER_ERROR = "LOADER_ERROR";
inline constexpr const char* ECHO_ERROR = "ECHO_ERROR";

/// Every code in the order they are matched; a later one in this list wins over an earlier one.
inline constexpr const char* ERROR_CODES[] = {
    "LOGIN_FAILED",      "EMAIL_EXISTS",          "DISPLAY_NAME_EXISTS", "INVALID_QUERY",   "MISSING_VALUE",
    "INVALID_PARAMETER", "AUTHENTICATION_FAILED", "UPLOAD_FAILED",       "DOWNLOAD_FAILED", "EXPIRED_LIST_FILE",
    "SERVER_ERROR",      "LOADER_ERROR",          "CORRUPT_DATA",        "ECHO_ERROR"};

/// The code of a raw error text: of all codes found anywhere in it, the one latest in `ERROR_CODES`.
std::optional<std::string> codeOf(std::string_view rawError);
/// The player's message for a code; the unknown-error text for no code or one without a text of its own.
std::string getMessage(const std::optional<std::string>& code);

} // namespace ErrorCodes
