#pragma once

#include "LogCapture.h"
#include "LoopbackServer.h"
#include "core/Config.h"
#include "core/cookies/CookieManager.h"
#include "core/utils/LogUtils.h"
#include "online/ConfigServer.h"
#include "online/server/ServerEvent.h"
#include "online/server/ServerManager.h"
#include "online/server/ServerUser.h"
#include "platform/base/Singletons.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace servertest {

/// What the server saw of one request.
struct Seen {
    std::string method;
    std::string path;
    std::string action;
    std::multimap<std::string, std::string> fields;
    std::string field(const std::string& name) const {
        const auto found = fields.find(name);
        return found == fields.end() ? "<absent>" : found->second;
    }
};

/// A run of the game against a game server on loopback: the action address and the stored files on one server,
/// a client polled by hand, an empty save folder, and every log line caught.
class ServerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::temp_directory_path() /
                 ("online-" + std::to_string(::getpid()) + "-" + test->test_suite_name() + "-" + test->name());
        std::filesystem::remove_all(folder);
        Config::resetVariables();
        CookieManager::setFolder(folder);
        ConfigServer::reset();
        ServerManager::reset();
        ServerUser::reset();
        ServerUser::setSalt("abc", "defg");
        ServerManager::setBuildTags("desk", "other");
        LogUtils::sinks().store = [this](const std::string& line) { lines += line; };
        platform::HttpClient::Settings settings;
        settings.allowLoopbackHttp = true;
        client = std::make_shared<platform::HttpClient>(settings);
        ServerManager::setHttpClient(client);
        server.routes().Post("/op", [this](const httplib::Request& request, httplib::Response& reply) {
            const std::string action = request.get_param_value("action");
            record(request, action);
            std::string body;
            {
                std::lock_guard lock(mutex);
                body = replies.count(action) ? replies[action] : "<reply/>";
            }
            reply.set_content(body, "text/xml");
        });
        server.routes().Get(
            R"(/files/([^/]+)/([^/]+))", [this](const httplib::Request& request, httplib::Response& reply) {
                record(request, "");
                std::lock_guard lock(mutex);
                const auto found = files.find(request.matches[1].str() + "/" + request.matches[2].str());
                if (found == files.end()) {
                    reply.status = 404;
                    return;
                }
                reply.set_content(found->second, "application/octet-stream");
            });
    }
    void TearDown() override {
        ServerManager::reset();
        platform::Singletons::destroyAll();
        ConfigServer::reset();
        ServerUser::reset();
        CookieManager::setFolder({});
        Config::resetVariables();
        std::filesystem::remove_all(folder);
    }

    /// Starts the server and points the game's addresses at it.
    void start() {
        server.start();
        ConfigServer::SERVER_URL = server.url("/op?action=%ACTION%");
        ConfigServer::SERVER_BUCKET_URL = server.url("/files/%BUCKET%/%FILE%");
    }
    void reply(const std::string& action, const std::string& body) {
        std::lock_guard lock(mutex);
        replies[action] = body;
    }
    void serveFile(const std::string& bucketAndName, const std::string& body) {
        std::lock_guard lock(mutex);
        files[bucketAndName] = body;
    }

    /// Records every event of `type` from now on.
    void listen(const std::string& type) {
        ServerManager::i().addEventListener(type, [this](platform::Event& event) {
            auto& result = dynamic_cast<ServerEvent&>(event);
            events.push_back(std::make_shared<ServerEvent>(result));
        });
    }
    /// Polls until no request is under way, then a few frames more, so that a second report would show. The
    /// limit is generous: a loaded machine may be slow to answer, and only a hung request should fail here.
    void answer() {
        ASSERT_TRUE(nettest::pollUntil(
            *client, [this] { return client->pending() == 0; }, std::chrono::seconds(30)));
        for (int frame = 0; frame < 3; ++frame)
            client->poll();
    }
    std::vector<Seen> seen() {
        std::lock_guard lock(mutex);
        return requests;
    }

    testing_support::LogCapture log;
    std::filesystem::path folder;
    nettest::LoopbackServer server;
    std::shared_ptr<platform::HttpClient> client;
    std::vector<std::shared_ptr<ServerEvent>> events;
    std::string lines;

private:
    void record(const httplib::Request& request, const std::string& action) {
        Seen one{request.method, request.path, action, {}};
        for (const auto& [name, value] : request.params)
            if (name != "action")
                one.fields.emplace(name, value);
        std::lock_guard lock(mutex);
        requests.push_back(std::move(one));
    }

    std::mutex mutex;
    std::map<std::string, std::string> replies;
    std::map<std::string, std::string> files;
    std::vector<Seen> requests;
};

} // namespace servertest
