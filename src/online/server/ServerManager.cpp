/*
 * Turns game server operations into HTTP requests and their answers into events for listeners. An
 * operation checks what it needs, collects text variables or an item id in a loader, and hands it
 * to `send`, which starts it with the shared client and options. When the loader reports,
 * `actionComplete` has `outputOf` read the reply by action name, which for logins also updates the
 * signed-in user, and then dispatches the outcome. The client, timeout and build tags live in one
 * file-wide state that `reset` clears, so they must be set before operations run.
 */
#include "online/server/ServerManager.h"

#include "core/Config.h"
#include "core/utils/LogUtils.h"
#include "core/utils/QuibUtils.h"
#include "online/server/ErrorCodes.h"
#include "online/server/ServerEvent.h"
#include "online/server/ServerLoader.h"
#include "online/server/ServerUser.h"
#include "platform/base/NumberText.h"
#include "platform/base/Singletons.h"

namespace {

// Everything the setters below fill in and `reset` throws away. The dispatcher is kept apart from
// it, so listeners stay registered across a `reset`.
struct State {
    std::shared_ptr<platform::HttpClient> client;
    platform::HttpRequestOptions options;
    std::string desktopTag;
    std::string otherTag;
};
State state;
std::shared_ptr<platform::EventDispatcher> dispatcher;

using Variables = ServerLoader::Variables;

std::string text(std::int64_t number) {
    return platform::NumberText::format(number);
}

// Read while a login or account request is being built, so the tags must be set before then; a
// later change does not reach a request already made.
std::string buildTag() {
    return Config::BUILD == Config::BUILD_DESKTOP ? state.desktopTag : state.otherTag;
}

/// The variables every upload carries; nothing when signed out, since the server would refuse the upload.
std::optional<Variables> itemVariables(const std::string& name, const platform::Xml& data) {
    const auto& user = ServerUser::i();
    if (!user.isLoggedIn()) {
        LogUtils::logError("Can't save item when not logged in.");
        return std::nullopt;
    }
    // These four are common to the save operations, which append their own ids. A user without a
    // session key posts an empty one rather than dropping the variable, so the names sent stay the
    // same.
    return Variables{{"userId", text(user.userId)},
                     {"sessionKey", user.sessionKey.value_or("")},
                     {"name", name},
                     {"data", QuibUtils::compressXml(data)}};
}

// The actions whose successful reply carries a whole user record, which `outputOf` passes to
// `ServerUser::doneLogin`. An action added here must reply with a nonzero `userId`, or it counts
// as failed.
bool isLoginAction(const std::string& action) {
    return action == ServerEvent::USER_LOGIN || action == ServerEvent::USER_CREATE ||
           action == ServerEvent::USER_UPDATE;
}
// An action listed here must answer with a nonzero `itemId`, or `outputOf` turns its success into
// a failure.
bool isSaveAction(const std::string& action) {
    return action == ServerEvent::SAVE_LEVEL || action == ServerEvent::SAVE_CREATURE ||
           action == ServerEvent::SAVE_REPLAY;
}

// Moves the document out of the request, so nothing may read `outputXml` afterwards. Shared
// ownership lets copies of the output point at one document that none of them can change.
std::shared_ptr<const platform::Xml> keep(platform::Xml& document) {
    return std::make_shared<const platform::Xml>(std::move(document));
}

/// The output of a request that succeeded; sets `failure` when a reply that looked fine lacks what the action
/// must get back.
std::optional<ServerEvent::Output> outputOf(ServerLoader& request, std::string& failure) {
    // Meant for a request that succeeded, with three endings: no value for an action that no
    // branch knows, a value with `failure` set when a needed id is missing, and otherwise a filled
    // output. The caller must test `failure` before using the output, which is still blank in the
    // second case.
    const auto& action = request.action;
    const auto root = request.outputXml.root();
    ServerEvent::Output output;
    if (isLoginAction(action)) {
        // An empty reply, or a web page that happens to be XML, is no login: without a user id the account would
        // be signed in as nobody. Such a reply fails and leaves the account as it was.
        const auto id = platform::NumberText::parseInt(QuibUtils::trimSpaces(root.child_value("userId")));
        // A `userId` of " 42 " is trimmed, read as 42 and goes on. Text that is no number gives no
        // value and, like 0, stops here before `doneLogin` can touch the account.
        if (!id || *id == 0) {
            failure = std::string(ErrorCodes::DOWNLOAD_FAILED) + " no user id in the reply";
            return output;
        }
        // The account is updated before the event goes out, so a listener for the login finds
        // `ServerUser::i()` already signed in.
        ServerUser::i().doneLogin(request.outputXml);
        LogUtils::log("Logged in as user: ", ServerUser::i().toString());
    } else if (action == ServerEvent::LOST_PASSWORD_START) {
        LogUtils::log("Password reset email has been sent");
    } else if (isSaveAction(action)) {
        // The same holds for a save: an item with id 0 would overwrite whatever the server keeps under 0.
        const auto id = platform::NumberText::parseInt(QuibUtils::trimSpaces(root.child_value("itemId")));
        if (!id || *id == 0) {
            failure = std::string(ErrorCodes::DOWNLOAD_FAILED) + " no item id in the reply";
            return output;
        }
        output.itemId = *id;
        LogUtils::log("Saved record with new id: ", *id);
    } else if (action == ServerEvent::LOAD_LEVEL || action == ServerEvent::LOAD_CREATURE ||
               action == ServerEvent::LOAD_REPLAY) {
        output.data = keep(request.outputXml);
        // The cast is unchecked and holds because `loadLevel`, `loadCreature` and `loadReplay`
        // make a `ServerFileLoader`. The id is the one that was asked for, not one read from the
        // reply.
        output.itemId = static_cast<ServerFileLoader&>(request).itemId;
    } else if (action == ServerEvent::RATE_ITEM) {
        output.type = root.child_value("type");
        // Unlike a save, a rating whose reply has no readable id still succeeds; `itemId` then
        // keeps its default.
        if (const auto id = platform::NumberText::parseInt(QuibUtils::trimSpaces(root.child_value("itemId"))))
            output.itemId = *id;
    } else if (action == ServerEvent::CONTACT_US) {
    } else if (action == ServerEvent::GET_POPULAR_LEVELS || action == ServerEvent::GET_RECENT_LEVELS ||
               action == ServerEvent::GET_POPULAR_CREATURES) {
        // Lists stored as files are passed on as decoded text, unparsed; the lists from the
        // database, further down, are passed on as XML.
        output.text = request.outputText;
    } else if (action == ServerEvent::GET_CREATURES_BY_LEVEL) {
        output.text = request.outputText;
        // This cast holds because the file form of the list is built as a `ServerFileLoader`. The
        // database form is a plain `ServerLoader`, and its separate action name keeps it away from
        // here.
        output.itemId = static_cast<ServerFileLoader&>(request).itemId;
    } else if (action == ServerEvent::GET_CREATURES_BY_LEVEL_DB || action == ServerEvent::GET_LEVELS_BY_USER ||
               action == ServerEvent::GET_CREATURES_BY_USER) {
        // The document is kept first and searched second: the elements must come from the document
        // that the output owns, as `root` was taken from the request's document before the move.
        output.data = keep(request.outputXml);
        for (auto element : output.data->root().children("data"))
            output.elements.push_back(element);
    } else if (action == ServerEvent::GET_SERVER_CONFIG) {
        output.data = keep(request.outputXml);
    } else {
        // Reached by an action with no branch above. A new server action needs one, or its
        // successful replies end in a log line and no event.
        return std::nullopt;
    }
    return output;
}

} // namespace

// Made on first use. The adopted callback drops the pointer, and the next call then starts with a
// new dispatcher that has no listeners.
platform::EventDispatcher& ServerManager::i() {
    if (!dispatcher) {
        dispatcher = platform::create<platform::EventDispatcher>();
        platform::Singletons::adopt(dispatcher, [] { dispatcher.reset(); });
    }
    return *dispatcher;
}

// A null client is allowed: `send` tests for it and logs instead of sending.
void ServerManager::setHttpClient(std::shared_ptr<platform::HttpClient> client) {
    state.client = std::move(client);
}

void ServerManager::setReplyTimeout(std::chrono::milliseconds timeout) {
    state.options.replyTimeout = timeout;
}

void ServerManager::setBuildTags(std::string desktop, std::string other) {
    state.desktopTag = std::move(desktop);
    state.otherTag = std::move(other);
}

// The signed-in user is not touched; `ServerUser::reset` does that.
void ServerManager::reset() {
    state = State();
}

// The one way out for requests. The request must be owned by a shared pointer, as it derives from
// `enable_shared_from_this`. The callback captures nothing, so a late answer depends on no local
// of the operation that started it.
void ServerManager::send(const std::shared_ptr<ServerLoader>& request) {
    if (!state.client) {
        LogUtils::log("No network here; not sending ", request->action);
        return;
    }
    if (!request->load(*state.client, state.options, [](ServerLoader& done) { actionComplete(done); }))
        LogUtils::log("No server address set; not sending ", request->action);
}

void ServerManager::login(const std::optional<std::string>& email, const std::optional<std::string>& password,
                          bool suppressErrors) {
    auto& user = ServerUser::i();
    if (email) {
        if (user.isLoggedIn()) {
            LogUtils::log("Logging in when already logged in; logging out.");
            user.logout();
        }
        // Set after the logout, which clears the e-mail and would wipe it. `userId` is 0 at this
        // point, so the user counts as signed out until a good reply is in.
        user.email = *email;
    } else if (!user.isLoggedIn()) {
        LogUtils::logError("Can't login without credentials.");
        return;
    }
    Variables variables{{"email", user.email.value_or("")}};
    if (password)
        variables.emplace_back("password", ServerUser::encryptPassword(*password));
    else
        variables.emplace_back("sessionKey", user.sessionKey.value_or(""));
    variables.emplace_back("source", buildTag());
    send(std::make_shared<ServerLoader>(ServerEvent::USER_LOGIN, std::move(variables), suppressErrors));
}

void ServerManager::createUser(const std::string& email, const std::string& displayName, const std::string& password) {
    auto& user = ServerUser::i();
    if (user.isLoggedIn()) {
        LogUtils::log("Creating a new user when already logged in; logging out.");
        user.logout();
    }
    // Filled in after the logout, which would clear both, and before the answer is known. A
    // successful reply replaces them with the server's values through `doneLogin`.
    user.email = email;
    user.displayName = displayName;
    send(std::make_shared<ServerLoader>(ServerEvent::USER_CREATE,
                                        Variables{{"email", email},
                                                  {"name", displayName},
                                                  {"password", ServerUser::encryptPassword(password)},
                                                  {"source", buildTag()}}));
}

// The user id and the old password go out in any case, the other fields only where the argument is
// not empty: changing just the name posts `userId`, `oldPassword` and `name`. A successful reply
// goes through `doneLogin`, so it must hold the whole user record and not just what changed.
void ServerManager::updateUser(const std::string& email, const std::string& displayName, const std::string& oldPassword,
                               const std::string& newPassword) {
    const auto& user = ServerUser::i();
    if (!user.isLoggedIn()) {
        LogUtils::logError("Can't update user when not logged in.");
        return;
    }
    Variables variables{{"userId", text(user.userId)}, {"oldPassword", ServerUser::encryptPassword(oldPassword)}};
    if (!email.empty())
        variables.emplace_back("email", email);
    if (!displayName.empty())
        variables.emplace_back("name", displayName);
    // Tested on the plain text, since the hash of an empty password is itself 44 characters long
    // and would pass for a new one.
    if (!newPassword.empty())
        variables.emplace_back("newPassword", ServerUser::encryptPassword(newPassword));
    send(std::make_shared<ServerLoader>(ServerEvent::USER_UPDATE, std::move(variables)));
}

void ServerManager::resetPassword(const std::string& email) {
    send(std::make_shared<ServerLoader>(ServerEvent::LOST_PASSWORD_START, Variables{{"email", email}}));
}

void ServerManager::saveLevel(const std::string& name, int character, const platform::Xml& data) {
    // When signed out there are no variables, so the save ends here with the logged error and
    // without an event.
    if (auto variables = itemVariables(name, data)) {
        variables->emplace_back("character", text(character));
        send(std::make_shared<ServerLoader>(ServerEvent::SAVE_LEVEL, std::move(*variables)));
    }
}

void ServerManager::saveCreature(std::int64_t levelId, const std::string& name, const platform::Xml& data) {
    if (auto variables = itemVariables(name, data)) {
        variables->emplace_back("levelId", text(levelId));
        send(std::make_shared<ServerLoader>(ServerEvent::SAVE_CREATURE, std::move(*variables)));
    }
}

void ServerManager::saveReplay(std::int64_t levelId, std::int64_t creatureId, const std::string& name,
                               const platform::Xml& data) {
    if (auto variables = itemVariables(name, data)) {
        variables->emplace_back("levelId", text(levelId));
        variables->emplace_back("creatureId", text(creatureId));
        send(std::make_shared<ServerLoader>(ServerEvent::SAVE_REPLAY, std::move(*variables)));
    }
}

void ServerManager::loadLevel(std::int64_t levelId) {
    // A load fetches a stored file, so the id goes to the loader itself, where `outputOf` finds it
    // again, and not into form variables.
    send(std::make_shared<ServerFileLoader>(ServerEvent::LOAD_LEVEL, levelId));
}

void ServerManager::loadCreature(std::int64_t creatureId) {
    send(std::make_shared<ServerFileLoader>(ServerEvent::LOAD_CREATURE, creatureId));
}

void ServerManager::loadReplay(std::int64_t replayId) {
    send(std::make_shared<ServerFileLoader>(ServerEvent::LOAD_REPLAY, replayId));
}

void ServerManager::rateSomething(int type, std::int64_t itemId, bool rating) {
    send(std::make_shared<ServerLoader>(
        ServerEvent::RATE_ITEM,
        Variables{{"type", text(type)}, {"itemId", text(itemId)}, {"rating", rating ? "1" : "0"}}));
}

void ServerManager::sendContactEmail(const std::string& email, const std::string& type, const std::string& message) {
    send(std::make_shared<ServerLoader>(ServerEvent::CONTACT_US,
                                        Variables{{"email", email},
                                                  {"type", type},
                                                  {"message", message},
                                                  {"version", platform::NumberText::format(Config::VERSION)}}));
}

void ServerManager::getPopularLevels() {
    send(std::make_shared<ServerFileLoader>(ServerEvent::GET_POPULAR_LEVELS));
}

void ServerManager::getRecentLevels() {
    send(std::make_shared<ServerFileLoader>(ServerEvent::GET_RECENT_LEVELS));
}

void ServerManager::getPopularCreatures() {
    send(std::make_shared<ServerFileLoader>(ServerEvent::GET_POPULAR_CREATURES));
}

// Both forms end in the same event name but fill it differently. The file form ignores
// `itemsPerPage` and gives `text` and `itemId`; the database form gives `data` and `elements` and
// leaves `itemId` at its default.
void ServerManager::getCreaturesByLevel(std::int64_t levelId, int page, int itemsPerPage, bool useDatabase) {
    if (useDatabase)
        send(std::make_shared<ServerLoader>(
            ServerEvent::GET_CREATURES_BY_LEVEL_DB,
            Variables{{"levelId", text(levelId)}, {"page", text(page)}, {"itemsPerPage", text(itemsPerPage)}}));
    else
        send(std::make_shared<ServerFileLoader>(ServerEvent::GET_CREATURES_BY_LEVEL, levelId, page));
}

void ServerManager::getLevelsByUser(std::int64_t userId, int page, int itemsPerPage) {
    send(std::make_shared<ServerLoader>(
        ServerEvent::GET_LEVELS_BY_USER,
        Variables{{"userId", text(userId)}, {"page", text(page)}, {"itemsPerPage", text(itemsPerPage)}}));
}

void ServerManager::getCreaturesByUser(std::int64_t userId, int page, int itemsPerPage) {
    send(std::make_shared<ServerLoader>(
        ServerEvent::GET_CREATURES_BY_USER,
        Variables{{"userId", text(userId)}, {"page", text(page)}, {"itemsPerPage", text(itemsPerPage)}}));
}

void ServerManager::getServerConfig() {
    send(std::make_shared<ServerFileLoader>(ServerEvent::GET_SERVER_CONFIG));
}

// Turns a finished request into its event. A failed request skips `outputOf` and goes out with a
// blank output and its own error text. A reply that lacks a needed id is sent out the same way, so
// listeners can handle both alike.
void ServerManager::actionComplete(ServerLoader& request) {
    std::string type = request.action;
    std::string rawError = request.rawError;
    ServerEvent::Output output;
    if (request.success()) {
        std::string failure;
        auto filled = outputOf(request, failure);
        if (!filled) {
            LogUtils::logError("Unrecognized action in ServerManager", request.action);
            return;
        }
        if (failure.empty()) {
            output = std::move(*filled);
        } else {
            LogUtils::logError("Server reply without its id", request.action);
            rawError = failure;
        }
    }
    // Must come after `outputOf`, which needs the real action name to tell the two loader types
    // apart. With the names merged here, listeners register for one event whichever form was asked
    // for.
    if (type == ServerEvent::GET_CREATURES_BY_LEVEL_DB)
        type = ServerEvent::GET_CREATURES_BY_LEVEL;
    ServerEvent event(type, std::move(output), rawError);
    i().dispatchEvent(event);
}
