#pragma once

#include "core/utils/QuibUtils.h"
#include "online/server/ErrorCodes.h"
#include "platform/base/Event.h"
#include "platform/base/Xml.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// The result of one game server action, dispatched by `ServerManager::i()` under the action's name, on success
/// and on failure alike. A failed action carries its raw error text and no output.
class ServerEvent : public platform::Event {
public:
    static constexpr const char* USER_LOGIN = "USER_LOGIN";
    static constexpr const char* USER_CREATE = "USER_CREATE";
    static constexpr const char* USER_UPDATE = "USER_UPDATE";
    static constexpr const char* LOST_PASSWORD_START = "LOST_PASSWORD_START";
    static constexpr const char* LOST_PASSWORD_CONFIRM = "LOST_PASSWORD_CONFIRM";
    static constexpr const char* SAVE_LEVEL = "SAVE_LEVEL";
    static constexpr const char* SAVE_CREATURE = "SAVE_CREATURE";
    static constexpr const char* SAVE_REPLAY = "SAVE_REPLAY";
    static constexpr const char* RATE_ITEM = "RATE_ITEM";
    static constexpr const char* LOAD_LEVEL = "LOAD_LEVEL";
    static constexpr const char* LOAD_CREATURE = "LOAD_CREATURE";
    static constexpr const char* LOAD_REPLAY = "LOAD_REPLAY";
    static constexpr const char* GET_RECENT_LEVELS = "GET_RECENT_LEVELS";
    static constexpr const char* GET_POPULAR_CREATURES = "GET_POPULAR_CREATURES";
    static constexpr const char* GET_POPULAR_LEVELS = "GET_POPULAR_LEVELS";
    static constexpr const char* GET_CREATURES_BY_LEVEL = "GET_CREATURES_BY_LEVEL";
    static constexpr const char* GET_CREATURES_BY_LEVEL_DB = "GET_CREATURES_BY_LEVEL_DB";
    static constexpr const char* GET_LEVELS_BY_USER = "GET_LEVELS_BY_USER";
    static constexpr const char* GET_CREATURES_BY_USER = "GET_CREATURES_BY_USER";
    static constexpr const char* CONTACT_US = "CONTACT_US";
    static constexpr const char* GET_SERVER_CONFIG = "GET_SERVER_CONFIG";

    /// What a successful action brought back; each action fills only its own part.
    struct Output {
        /// A fetched document: a stored item, the remote configuration, or the reply that `elements` point into.
        std::shared_ptr<const platform::Xml> data;
        /// A fetched list file, decoded.
        std::optional<std::string> text;
        /// The `data` children of a list reply; they live as long as `data`.
        std::vector<pugi::xml_node> elements;
        std::optional<std::int64_t> itemId;
        std::optional<std::string> type;
    };

    ServerEvent(std::string_view type, Output output, std::string errorRaw)
        : Event(type), output(std::move(output)), errorRaw(std::move(errorRaw)),
          errorCode(ErrorCodes::codeOf(this->errorRaw)) {}

    /// Empty, blank or "null" raw error text means the action worked.
    bool success() const { return QuibUtils::isEmpty(errorRaw); }
    bool authenticationFailed() const {
        return !success() && errorCode == std::string(ErrorCodes::AUTHENTICATION_FAILED);
    }
    /// What to tell the player of a failure; nothing on success.
    std::optional<std::string> errorMessage() const {
        if (success())
            return std::nullopt;
        if (errorCode == std::string(ErrorCodes::ECHO_ERROR)) {
            auto text = errorRaw;
            text.replace(text.find(ErrorCodes::ECHO_ERROR), std::string_view(ErrorCodes::ECHO_ERROR).size(), "Error");
            return text;
        }
        return ErrorCodes::getMessage(errorCode);
    }

    Output output;
    std::string errorRaw;
    std::optional<std::string> errorCode;
};
