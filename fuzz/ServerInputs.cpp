/*
 * Turns one input into a server reply and runs it through the request's own completion code. The
 * first byte picks an entry of the action table, which also says which of two loader classes is
 * built, and the remaining bytes become the body. The shared configuration, server and user state
 * is reset before each reply and again after it, because one process handles many inputs and they
 * must not affect each other.
 */
#include "InputText.h"
#include "OutsideData.h"
#include "core/Config.h"
#include "core/utils/LogUtils.h"
#include "online/ConfigServer.h"
#include "online/server/ServerEvent.h"
#include "online/server/ServerLoader.h"
#include "online/server/ServerManager.h"
#include "online/server/ServerUser.h"
#include "platform/base/Singletons.h"
#include "platform/net/HttpClient.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace outsideData {
namespace {

/// A reply that arrives as if from the network: the request is sent towards an address the client refuses before
/// anything leaves the machine, and the body is handed to the request's own reader.
template <class Request>
class ArrivingReply : public Request {
public:
    using Request::Request;
    // The base class depends on the template parameter, so the inherited method is found only
    // through `this->`.
    void arrive(const std::string& body) { this->handleComplete(body); }
};

struct ReplyAction {
    const char* action;
    // True builds a `ServerFileLoader`, false a `ServerLoader` with no variables.
    bool file;
};

// The position in this table is part of the input format: adding, removing or moving an entry
// changes which request a kept input answers.
constexpr std::array<ReplyAction, 19> REPLY_ACTIONS = {{
    {ServerEvent::USER_LOGIN, false},         {ServerEvent::USER_CREATE, false},
    {ServerEvent::USER_UPDATE, false},        {ServerEvent::LOST_PASSWORD_START, false},
    {ServerEvent::SAVE_LEVEL, false},         {ServerEvent::SAVE_CREATURE, false},
    {ServerEvent::SAVE_REPLAY, false},        {ServerEvent::RATE_ITEM, false},
    {ServerEvent::CONTACT_US, false},         {ServerEvent::GET_CREATURES_BY_LEVEL_DB, false},
    {ServerEvent::GET_LEVELS_BY_USER, false}, {ServerEvent::GET_CREATURES_BY_USER, false},
    {ServerEvent::LOAD_LEVEL, true},          {ServerEvent::LOAD_CREATURE, true},
    {ServerEvent::LOAD_REPLAY, true},         {ServerEvent::GET_RECENT_LEVELS, true},
    {ServerEvent::GET_POPULAR_LEVELS, true},  {ServerEvent::GET_CREATURES_BY_LEVEL, true},
    {ServerEvent::GET_SERVER_CONFIG, true},
}};

// The `.invalid` top-level domain is reserved, so this host name can never belong to a real
// server.
constexpr const char* REFUSED_ADDRESS = "http://refused.invalid/";

template <class Request>
void deliver(std::shared_ptr<ArrivingReply<Request>> request, const std::string& body) {
    platform::HttpClient client;
    // The body arrives only if `load` returns true. The client is a local that outlives the call
    // to `arrive`, and the callback passes the finished loader to `ServerManager`.
    if (request->load(client, {}, [](ServerLoader& done) { ServerManager::actionComplete(done); }))
        request->arrive(body);
}

} // namespace

void readServerReply(std::span<const std::uint8_t> bytes) {
    quietLog();
    if (bytes.empty())
        return;
    // The remainder keeps every byte value within the table: with 19 entries, byte 20 picks index
    // 1, `USER_CREATE`.
    const ReplyAction& chosen = REPLY_ACTIONS[bytes[0] % REPLY_ACTIONS.size()];
    // An input of one byte gives an empty body, which is still delivered.
    const std::string body(textOf(bytes.subspan(1)));

    Config::resetVariables();
    ConfigServer::reset();
    ServerManager::reset();
    ServerUser::reset();
    ConfigServer::SERVER_URL = std::string(REFUSED_ADDRESS) + "%ACTION%";
    ConfigServer::SERVER_BUCKET_URL = std::string(REFUSED_ADDRESS) + "%BUCKET%/%FILE%";
    ConfigServer::SERVER_SETTINGS_URL = std::string(REFUSED_ADDRESS) + "settings.xml";
    // With no client to send through, the configuration's fetch only listens for its reply.
    ConfigServer::init({});

    if (chosen.file)
        deliver(std::make_shared<ArrivingReply<ServerFileLoader>>(chosen.action, 12, 0), body);
    else
        deliver(std::make_shared<ArrivingReply<ServerLoader>>(chosen.action, ServerLoader::Variables{}), body);

    ServerManager::reset();
    ConfigServer::reset();
    ServerUser::reset();
    platform::Singletons::destroyAll();
    Config::resetVariables();
}

} // namespace outsideData
