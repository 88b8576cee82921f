#pragma once

#include "core/utils/QuibUtils.h"
#include "platform/base/Event.h"
#include "platform/base/Xml.h"

#include <memory>
#include <optional>
#include <string>

/// The result of one game server action, dispatched by `ServerManager::i()` under the action's name, on success
/// and on failure alike. A failed action carries its raw error text and no output.
class ServerEvent : public platform::Event {
public:
    static constexpr const char* GET_SERVER_CONFIG = "GET_SERVER_CONFIG";

    /// What a successful action brought back; each action fills only its own part.
    struct Output {
        /// A fetched document, such as the remote configuration.
        std::shared_ptr<const platform::Xml> data;
    };

    ServerEvent(std::string_view type, Output output, std::string errorRaw)
        : Event(type), output(std::move(output)), errorRaw(std::move(errorRaw)) {}

    /// Empty, blank or "null" raw error text means the action worked.
    bool success() const { return QuibUtils::isEmpty(errorRaw); }

    Output output;
    std::string errorRaw;
};
