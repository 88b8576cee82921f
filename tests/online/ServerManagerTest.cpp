/*
 * Runs ServerManager's calls through real HTTP exchanges with a server on loopback, then checks
 * the request that arrived, the event that was dispatched and the lines that were logged. A
 * typical test registers canned replies or files, starts the server, listens for an event type,
 * makes a call and polls with answer() until nothing is pending. Results arrive during that
 * polling, so expectations about events come after it. The signed-in account lives in ServerUser
 * and carries over from call to call within a test, which makes the order of calls matter; the
 * fixture resets it between tests.
 */
#include "ServerFixture.h"
#include "core/utils/QuibUtils.h"
#include "online/server/ServerLoader.h"
#include "platform/base/Base64.h"
#include "platform/base/Zlib.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>

namespace {

using servertest::Seen;

// Later expectations rest on these values: after a sign-in, requests must carry userId 7 and this
// session key, and the logging test searches for the same key.
const char* LOGIN_REPLY = "<reply><userId>7</userId><email>al@example.com</email><displayName>Al</displayName>"
                          "<sessionKey>KEY-0f1e2d</sessionKey></reply>";

// Packs a list the way the bucket stores it: zlib, then Base64, with no header or [endHeader]
// marker in front, unlike the stored items.
std::string listFile(const std::string& text) {
    return platform::Base64::encode(platform::Zlib::compress(text));
}

class ServerManagerTest : public servertest::ServerFixture {
protected:
    // Signs in by a full login exchange, so start() has to come first; without an address nothing
    // would be sent. LOGIN_REPLY stays registered for USER_LOGIN until a test replaces it. A
    // failed ASSERT here returns from this helper only, and the calling test goes on.
    void signIn() {
        reply(ServerEvent::USER_LOGIN, LOGIN_REPLY);
        ServerManager::login("al@example.com", "hunter2");
        answer();
        ASSERT_TRUE(ServerUser::i().isLoggedIn());
    }
};

} // namespace

// The rows run in order and build on each other. The account from signIn supplies the userId and
// session key that later rows expect, and USER_CREATE comes last because its reply replaces
// account 7 with account 8.
TEST_F(ServerManagerTest, EveryActionPostsItsFieldsAndDispatchesUnderItsName) {
    start();
    signIn();
    // Worked out with the fixture's salts, abc and defg; the requests must carry this hash in
    // place of the clear password.
    const auto hash = ServerUser::encryptPassword("hunter2");
    platform::Xml level = platform::Xml::withRoot("level");
    // The three save rows all pass the same document, so one packed string is the expected data
    // for each of them.
    const auto data = QuibUtils::compressXml(level);
    // The fields of a row are those that must be present with the given value. Extra ones pass
    // unnoticed: the SAVE_REPLAY row, for example, does not say whether the name Run is sent.
    // Fields that must be absent are checked after the loop.
    const struct {
        std::function<void()> call;
        const char* action;
        std::map<std::string, std::string> fields;
        const char* reply;
    } cases[] = {
        {[] { ServerManager::login("al@example.com", "hunter2"); },
         "USER_LOGIN",
         {{"email", "al@example.com"}, {"password", hash}, {"source", "desk"}},
         LOGIN_REPLY},
        {[] { ServerManager::login(); },
         "USER_LOGIN",
         {{"email", "al@example.com"}, {"sessionKey", "KEY-0f1e2d"}, {"source", "desk"}},
         LOGIN_REPLY},
        {[] { ServerManager::updateUser("", "Alan", "hunter2", ""); },
         "USER_UPDATE",
         {{"userId", "7"}, {"oldPassword", hash}, {"name", "Alan"}},
         LOGIN_REPLY},
        {[] { ServerManager::resetPassword("al@example.com"); },
         "LOST_PASSWORD_START",
         {{"email", "al@example.com"}},
         "<reply/>"},
        {[&level] { ServerManager::saveLevel("Hill", 1, level); },
         "SAVE_LEVEL",
         {{"userId", "7"}, {"sessionKey", "KEY-0f1e2d"}, {"name", "Hill"}, {"data", data}, {"character", "1"}},
         "<reply><itemId>41</itemId></reply>"},
        {[&level] { ServerManager::saveCreature(41, "Blob", level); },
         "SAVE_CREATURE",
         {{"levelId", "41"}, {"name", "Blob"}, {"data", data}},
         "<reply><itemId>42</itemId></reply>"},
        {[&level] { ServerManager::saveReplay(41, 42, "Run", level); },
         "SAVE_REPLAY",
         {{"levelId", "41"}, {"creatureId", "42"}, {"data", data}},
         "<reply><itemId>43</itemId></reply>"},
        {[] { ServerManager::rateSomething(ServerManager::RATING_CREATURE_QUALITY, 42, false); },
         "RATE_ITEM",
         {{"type", "3"}, {"itemId", "42"}, {"rating", "0"}},
         "<reply><type>3</type><itemId>42</itemId></reply>"},
        {[] { ServerManager::sendContactEmail("al@example.com", "bug", "Hi & bye"); },
         "CONTACT_US",
         {{"email", "al@example.com"}, {"type", "bug"}, {"message", "Hi & bye"}, {"version", "1.215"}},
         "<reply/>"},
        {[] { ServerManager::getLevelsByUser(7, 2, 10); },
         "GET_LEVELS_BY_USER",
         {{"userId", "7"}, {"page", "2"}, {"itemsPerPage", "10"}},
         "<r><data id='1'/><data id='2'/></r>"},
        {[] { ServerManager::getCreaturesByUser(7, 0, 5); },
         "GET_CREATURES_BY_USER",
         {{"userId", "7"}, {"page", "0"}, {"itemsPerPage", "5"}},
         "<r/>"},
        {[] { ServerManager::getCreaturesByLevel(41, 1, 8, true); },
         "GET_CREATURES_BY_LEVEL_DB",
         {{"levelId", "41"}, {"page", "1"}, {"itemsPerPage", "8"}},
         "<r><data/></r>"},
        {[] { ServerManager::createUser("bo@example.com", "Bo", "pw"); },
         "USER_CREATE",
         {{"email", "bo@example.com"},
          {"name", "Bo"},
          {"password", ServerUser::encryptPassword("pw")},
          {"source", "desk"}},
         "<reply><userId>8</userId><sessionKey>KEY-8</sessionKey></reply>"},
    };
    for (const auto& [call, action, fields, body] : cases) {
        reply(action, body);
        // The request list grows through the whole test. It already holds the sign-in when the
        // first row starts, so that row begins at 1 and must end at 2.
        const auto before = seen().size();
        events.clear();
        // The database form of this call posts under an action name of its own but dispatches the
        // same event type as the form that reads a stored list.
        const std::string type = std::string(action) == "GET_CREATURES_BY_LEVEL_DB" ? "GET_CREATURES_BY_LEVEL" : action;
        listen(type);
        call();
        answer();
        const auto requests = seen();
        ASSERT_EQ(requests.size(), before + 1) << action;
        const Seen& request = requests.back();
        EXPECT_EQ(request.method, "POST") << action;
        EXPECT_EQ(request.action, action);
        // A missing field reads as <absent>, so it fails the comparison and shows up plainly in
        // the message.
        for (const auto& [name, value] : fields)
            EXPECT_EQ(request.field(name), value) << action << " " << name;
        // answer() polls three frames more once nothing is pending, so a result reported twice
        // would make this 2.
        ASSERT_EQ(events.size(), 1u) << action;
        EXPECT_TRUE(events[0]->success()) << action << " " << events[0]->errorRaw;
        // USER_LOGIN appears in two rows. A listener left over from the first would record the
        // second row's event as well, and the count would be 2.
        ServerManager::i().removeEventListeners();
    }
    const auto all = seen();
    // The USER_UPDATE row passed an empty e-mail and an empty new password. The loop could not
    // show that such arguments are left out rather than sent blank, so the recorded request is
    // looked up again.
    const auto update =
        std::find_if(all.begin(), all.end(), [](const Seen& one) { return one.action == "USER_UPDATE"; });
    // The lines below dereference the iterator, so the test has to stop here if the request was
    // not found.
    ASSERT_NE(update, all.end());
    EXPECT_EQ(update->fields.count("email"), 0u) << "an update with no new e-mail sends none";
    EXPECT_EQ(update->fields.count("newPassword"), 0u);
    // Entry 0 is the login made by signIn, before the table started.
    EXPECT_EQ(seen()[0].fields.count("sessionKey"), 0u) << "a login with a password sends no session key";
    // The id comes from the USER_CREATE reply, so creating a user also signs that user in, in
    // place of user 7.
    EXPECT_EQ(ServerUser::i().userId, 8);
    EXPECT_EQ(log.errorCount(), 0) << log.errors();
}

// Covers both stored formats: items, with a header and a marker before the packed XML, and lists,
// which are packed text from the first byte.
TEST_F(ServerManagerTest, StoredFilesAreFetchedFromTheirBucketsAndDecoded) {
    // The name attribute is what the test recognises a decoded item by. The words before
    // [endHeader] must be skipped, as they are not part of the packed data.
    const auto item = [](const char* name) {
        return "header from the server[endHeader]" +
               QuibUtils::compressXml(platform::Xml::parse("<item name='" + std::string(name) + "'/>", "test"));
    };
    const struct {
        std::function<void()> call;
        const char* type;
        const char* path;
        std::string file;
        /// The stored item's name, or the decoded list text.
        const char* expected;
        // The id handed to the call must come back in the event. For the creatures of a level that
        // is the level's id, 41, while the recent and popular lists have none.
        std::optional<std::int64_t> itemId;
    } cases[] = {
        {[] { ServerManager::loadLevel(41); }, "LOAD_LEVEL", "marrowick-levels/41.bin", item("Hill"), "Hill", 41},
        {[] { ServerManager::loadCreature(42); }, "LOAD_CREATURE", "marrowick-creatures/42.bin", item("Blob"), "Blob",
         42},
        {[] { ServerManager::loadReplay(43); }, "LOAD_REPLAY", "marrowick-replays/43.bin", item("Run"), "Run", 43},
        {[] { ServerManager::getRecentLevels(); }, "GET_RECENT_LEVELS", "marrowick-lists/levels_recent.bin",
         listFile("7,6"), "7,6", std::nullopt},
        {[] { ServerManager::getPopularLevels(); }, "GET_POPULAR_LEVELS", "marrowick-lists/levels_popular.bin",
         listFile("1,2,3"), "1,2,3", std::nullopt},
        {[] { ServerManager::getPopularCreatures(); }, "GET_POPULAR_CREATURES", "marrowick-lists/creatures_popular.bin",
         listFile("5"), "5", std::nullopt},
        {[] { ServerManager::getCreaturesByLevel(41, 3); }, "GET_CREATURES_BY_LEVEL",
         "marrowick-lists/creatures_41.bin", listFile("9,8"), "9,8", 41},
    };
    for (const auto& one : cases)
        serveFile(one.path, one.file);
    start();
    for (const auto& [call, type, path, file, expected, itemId] : cases) {
        events.clear();
        listen(type);
        call();
        answer();
        const auto requests = seen();
        EXPECT_EQ(requests.back().method, "GET") << type;
        // The bucket and file names are filled into the fixture's address, so loadLevel(41) asks
        // for /files/marrowick-levels/41.bin.
        EXPECT_EQ(requests.back().path, "/files/" + std::string(path));
        ASSERT_EQ(events.size(), 1u) << type;
        ASSERT_TRUE(events[0]->success()) << type << " " << events[0]->errorRaw;
        const auto& output = events[0]->output;
        // An item arrives as a parsed document and a list as plain text, so whether data is set
        // decides which of the two to compare.
        if (output.data)
            EXPECT_EQ(std::string(output.data->root().attribute("name").value()), expected) << type;
        else
            EXPECT_EQ(output.text, expected) << type;
        EXPECT_EQ(output.itemId, itemId) << type;
        ServerManager::i().removeEventListeners();
    }
    // Seven calls must have made seven requests in all: none of them needs a sign-in first or
    // fetches anything twice.
    EXPECT_EQ(seen().size(), std::size(cases));

    // This file is delivered without trouble but has no [endHeader], so the failure is
    // DOWNLOAD_FAILED and not the LOADER_ERROR of a transfer that went wrong.
    serveFile("marrowick-replays/44.bin", "no marker here");
    listen(ServerEvent::LOAD_REPLAY);
    events.clear();
    ServerManager::loadReplay(44);
    answer();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]->errorCode, "DOWNLOAD_FAILED");
    EXPECT_NE(log.takeErrors().find("Failed to decompress item"), std::string::npos);
}

// The table tells two kinds of failure apart. LOADER_ERROR is expected where no acceptable
// response came, such as a closed port, silence, status 500 or a missing file; DOWNLOAD_FAILED is
// expected where the content was too large or could not be unpacked.
TEST_F(ServerManagerTest, EachWayOfGettingNoUsableAnswerEndsInOneFailure) {
    // The silent server says nothing until the client has given up, however slow this machine is today.
    auto released = std::make_shared<std::atomic<bool>>(false);
    // The handler holds its own share of the flag, so the flag outlives the test body if a request
    // is still being answered then.
    server.routes().Post("/silent", [released](const httplib::Request&, httplib::Response& reply) {
        // The limit lets the handler end by itself if a failed ASSERT leaves the test before the
        // flag is set.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!*released && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        reply.set_content("<reply/>", "text/xml");
    });
    // The body is a well-formed reply, so the status alone has to make this request fail.
    server.routes().Post("/broken", [](const httplib::Request&, httplib::Response& reply) {
        reply.status = 500;
        reply.set_content("<reply/>", "text/xml");
    });
    // The target would answer this action with a good <reply/>, and 307 keeps the method and body.
    // A client that followed the redirect would therefore report success, and the row would fail.
    server.routes().Post("/moved", [this](const httplib::Request&, httplib::Response& reply) {
        reply.set_redirect(server.url("/op?action=LOST_PASSWORD_START"), 307);
    });
    // One byte over the limit is the smallest body that has to be turned down.
    server.routes().Post("/huge", [](const httplib::Request&, httplib::Response& reply) {
        reply.set_content(std::string(platform::HttpClient::maxBodyBytes + 1, 'x'), "text/xml");
    });
    // A reply that the transfer itself inflates, from a few kilobytes to far past the bound.
    server.routes().Post("/deflated", [](const httplib::Request&, httplib::Response& reply) {
        // HTTP's deflate coding is the zlib format, so the compressed bytes can go out under that
        // header as they are. 64u << 20 is 67,108,864 characters once inflated.
        const auto packed = platform::Zlib::compress(std::string(64u << 20, '<'));
        reply.set_header("Content-Encoding", "deflate");
        reply.set_content(std::string(packed.begin(), packed.end()), "text/xml");
    });
    // A few kilobytes that inflate far past what any level could be.
    const std::string bomb = platform::Base64::encode(platform::Zlib::compress(std::string(64u << 20, 'a')));
    serveFile("marrowick-creatures/5.bin", "h[endHeader]" + bomb);
    // The marker is found, so the failure has to come from decoding what follows it.
    serveFile("marrowick-creatures/6.bin", "h[endHeader]!!not base64 at all!!");
    start();
    const std::string closed = "http://127.0.0.1:" + std::to_string(nettest::closedPort());
    // An empty address leaves SERVER_URL as the row before set it, which does not matter to the
    // last three rows because they read from the bucket address. A null code means that the row is
    // judged by its error message instead.
    const struct {
        const char* name;
        std::string actionAddress;
        std::function<void()> call;
        const char* type;
        const char* code;
    } cases[] = {
        {"refused", closed + "/op?action=%ACTION%", [] { ServerManager::resetPassword("a@b.cd"); },
         "LOST_PASSWORD_START", "LOADER_ERROR"},
        {"silence", server.url("/silent?action=%ACTION%"), [] { ServerManager::resetPassword("a@b.cd"); },
         "LOST_PASSWORD_START", "LOADER_ERROR"},
        {"status 500", server.url("/broken?action=%ACTION%"), [] { ServerManager::resetPassword("a@b.cd"); },
         "LOST_PASSWORD_START", "LOADER_ERROR"},
        {"redirect off https", server.url("/moved?action=%ACTION%"), [] { ServerManager::resetPassword("a@b.cd"); },
         "LOST_PASSWORD_START", "LOADER_ERROR"},
        {"refused by policy", "http://game.example/op?action=%ACTION%", [] { ServerManager::resetPassword("a@b.cd"); },
         "LOST_PASSWORD_START", "LOADER_ERROR"},
        {"over the bound", server.url("/huge?action=%ACTION%"), [] { ServerManager::resetPassword("a@b.cd"); },
         "LOST_PASSWORD_START", "DOWNLOAD_FAILED"},
        {"inflated on the wire", server.url("/deflated?action=%ACTION%"),
         [] { ServerManager::resetPassword("a@b.cd"); }, "LOST_PASSWORD_START", "DOWNLOAD_FAILED"},
        {"garbage", server.url("/op?action=%ACTION%"), [] { ServerManager::rateSomething(1, 2, true); }, "RATE_ITEM",
         nullptr},
        {"cut off", server.url("/op?action=%ACTION%"), [] { ServerManager::login("al@example.com", "pw"); },
         "USER_LOGIN", nullptr},
        {"bomb", {}, [] { ServerManager::loadCreature(5); }, "LOAD_CREATURE", "DOWNLOAD_FAILED"},
        {"not encoded", {}, [] { ServerManager::loadCreature(6); }, "LOAD_CREATURE", "DOWNLOAD_FAILED"},
        {"missing file", {}, [] { ServerManager::loadCreature(7); }, "LOAD_CREATURE", "LOADER_ERROR"},
    };
    // This arrives with status 200, so only the attempt to read it as XML can tell that it is no
    // reply.
    reply(ServerEvent::RATE_ITEM, "Fatal error: out of cheese on line 3");
    // The text breaks off inside the session key, after a complete userId. A reader that took what
    // it could get would sign in user 7.
    reply(ServerEvent::USER_LOGIN, "<reply><userId>7</userId><sessionKey>KEY-cut");
    for (const auto& [name, actionAddress, call, type, code] : cases) {
        if (!actionAddress.empty())
            ConfigServer::SERVER_URL = actionAddress;
        // Only the silent server gets a short wait; every other one has the game's own.
        ServerManager::setReplyTimeout(std::string(name) == "silence" ? std::chrono::milliseconds(300)
                                                                      : std::chrono::milliseconds(20000));
        events.clear();
        listen(type);
        call();
        EXPECT_TRUE(events.empty()) << name << ": a failure is told on a later frame, never from inside the call";
        answer();
        ASSERT_EQ(events.size(), 1u) << name;
        EXPECT_FALSE(events[0]->success()) << name;
        // The two replies that are not readable XML are checked by the message text, the other
        // rows by their code.
        if (code)
            EXPECT_EQ(events[0]->errorCode, code) << name << ": " << events[0]->errorRaw;
        else
            EXPECT_EQ(events[0]->errorMessage(), "Crap, unknown server error.") << name;
        EXPECT_FALSE(events[0]->output.data) << name;
        ServerManager::i().removeEventListeners();
    }
    *released = true;
    // Neither the userId in the cut-off reply nor anything else in the table may have signed
    // anyone in.
    EXPECT_FALSE(ServerUser::i().isLoggedIn());
    const auto errors = log.takeErrors();
    EXPECT_EQ(errors.find("KEY-cut"), std::string::npos) << "a cut-off reply is logged by its length only";
    // Errors and the fixture's own log sink are collected separately, so the key is searched for
    // in both.
    EXPECT_EQ(lines.find("KEY-cut"), std::string::npos);
    EXPECT_NE(errors.find("Server returned non-xml, USER_LOGIN,"), std::string::npos);
}

// A reply counts as a login or a save only if it brings the id that goes with it, even when the
// exchange itself went well.
TEST_F(ServerManagerTest, AReplyWithoutItsIdIsNoLoginAndNoSave) {
    start();
    listen(ServerEvent::USER_LOGIN);
    // The page in the second body is well-formed XML, so parsing does not stop it; it fails for
    // want of a userId. The third shows that an id of 0 counts as none.
    for (const char* body :
         {"", "<html><body>Welcome to our site</body></html>", "<reply><userId>0</userId></reply>"}) {
        reply(ServerEvent::USER_LOGIN, body);
        ServerManager::login("al@example.com", "pw");
        answer();
        EXPECT_FALSE(ServerUser::i().isLoggedIn()) << body;
    }
    // One listener was added before the loop, so three replies give three events.
    ASSERT_EQ(events.size(), 3u);
    for (const auto& event : events)
        EXPECT_EQ(event->errorCode, "DOWNLOAD_FAILED") << event->errorRaw;

    // The USER_LOGIN listener is still in place, so this sign-in adds the fourth event and the
    // failed login after it the fifth.
    signIn();
    reply(ServerEvent::USER_LOGIN, "");
    ServerManager::login();
    answer();
    EXPECT_EQ(ServerUser::i().userId, 7) << "a failed login by session key leaves the account as it was";
    listen(ServerEvent::SAVE_LEVEL);
    // The reply reads like a success but has no itemId, so the save must be reported as failed.
    reply(ServerEvent::SAVE_LEVEL, "<reply><message>saved</message></reply>");
    ServerManager::saveLevel("Hill", 0, platform::Xml::withRoot("level"));
    answer();
    ASSERT_EQ(events.size(), 6u) << "three failed logins, a good one, a failed one and the save";
    EXPECT_EQ(events.back()->type(), "SAVE_LEVEL");
    EXPECT_FALSE(events.back()->success());
    EXPECT_FALSE(events.back()->output.itemId);
    log.takeErrors();
}

// Goes through account creation, login by password and by session key, a password change, a save
// and a refused login, then searches all that was logged or stored for the secrets involved.
TEST_F(ServerManagerTest, NoPasswordHashOrSessionKeyReachesALogLineOrAStoreFile) {
    start();
    reply(ServerEvent::USER_CREATE, LOGIN_REPLY);
    ServerManager::createUser("al@example.com", "Al", "hunter2");
    answer();
    signIn();
    ServerManager::login();
    answer();
    // Giving both an old and a new password brings a second secret, swordfish, into play.
    ServerManager::updateUser("al@example.com", "Al", "hunter2", "swordfish");
    answer();
    ServerManager::saveLevel("Hill", 0, platform::Xml::withRoot("level"));
    answer();
    // A refusal that still carries the session key checks that the failure path keeps it out of
    // the log too.
    reply(ServerEvent::USER_LOGIN, "<reply><error>LOGIN_FAILED</error><sessionKey>KEY-0f1e2d</sessionKey></reply>");
    ServerManager::login("al@example.com", "hunter2");
    answer();
    // Done before the folder is read, so that anything the singletons write as they go is searched
    // as well. TearDown calls this a second time.
    platform::Singletons::destroyAll();

    std::string stored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        std::ifstream file(entry.path(), std::ios::binary);
        stored += std::string(std::istreambuf_iterator<char>(file), {});
    }
    // Finding no secret would mean nothing if no file had been written, so the e-mail address must
    // be there first. The search for "Sending " does the same for the log.
    ASSERT_NE(stored.find("al@example.com"), std::string::npos) << "the login record was stored";
    const auto logged = lines + log.takeErrors();
    ASSERT_NE(logged.find("Sending "), std::string::npos);
    // Both passwords are looked for in the clear and as salted hashes, along with the session key.
    for (const std::string& secret :
         {std::string("hunter2"), std::string("swordfish"), std::string("KEY-0f1e2d"),
          ServerUser::encryptPassword("hunter2"), ServerUser::encryptPassword("swordfish")}) {
        EXPECT_EQ(logged.find(secret), std::string::npos) << secret;
        EXPECT_EQ(stored.find(secret), std::string::npos) << secret;
    }
}

// start() is left out on purpose of the test's name: no address is set, and nobody is signed in.
// Each of the three calls is held back for a reason of its own and leaves its own line in the log.
TEST_F(ServerManagerTest, WithNoAddressOrWhenSignedOutNothingIsSent) {
    listen(ServerEvent::LOAD_LEVEL);
    listen(ServerEvent::USER_LOGIN);
    listen(ServerEvent::SAVE_LEVEL);
    ServerManager::loadLevel(3);
    ServerManager::login();
    ServerManager::saveLevel("Hill", 0, platform::Xml::withRoot("level"));
    answer();
    // Listeners are in place for all three types, so calls held back this way are logged but
    // dispatch no event.
    EXPECT_TRUE(events.empty());
    EXPECT_NE(lines.find("No server address set; not sending LOAD_LEVEL"), std::string::npos);
    const auto errors = log.takeErrors();
    EXPECT_NE(errors.find("Can't login without credentials."), std::string::npos);
    EXPECT_NE(errors.find("Can't save item when not logged in."), std::string::npos);
}

// Uses a TLS server of its own; the fixture's plain server is never started here.
TEST_F(ServerManagerTest, OverHttpsOnlyAServerWhoseCertificateIsTrustedGetsTheRequest) {
    nettest::SecureLoopbackServer secure;
    secure.server.routes().Post(
        "/op", [](const httplib::Request&, httplib::Response& reply) { reply.set_content("<reply/>", "text/xml"); });
    secure.server.start();
    ConfigServer::SERVER_URL = secure.server.url("/op?action=%ACTION%", "localhost");
    listen(ServerEvent::LOST_PASSWORD_START);
    // The same request is made twice. The first round trusts no extra certificate, the second
    // trusts the file that belongs to this server, so trust is the one thing that differs.
    for (const std::string& trust : {std::string(), secure.trustFile}) {
        platform::HttpClient::Settings settings;
        settings.trustedCertificates = trust;
        // The settings go in when a client is built, so each round needs a new one. It replaces
        // the fixture's client because answer() polls that member, which must be the one
        // ServerManager uses.
        client = std::make_shared<platform::HttpClient>(settings);
        ServerManager::setHttpClient(client);
        ServerManager::resetPassword("a@b.cd");
        answer();
    }
    // A single listener covers both rounds, so event 0 belongs to the untrusted server and event 1
    // to the trusted one.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]->errorCode, "LOADER_ERROR") << "an unknown certificate is refused";
    EXPECT_TRUE(events[1]->success()) << events[1]->errorRaw;
    log.takeErrors();
}

TEST_F(ServerManagerTest, ADeveloperBuildAsksPastEveryCache) {
    // Set before either call, so that both requests are built with it. Putting the configuration
    // back is left to TearDown.
    Config::DEBUG_MODE = true;
    serveFile("marrowick-levels/3.bin", "h[endHeader]" + QuibUtils::compressXml(platform::Xml::withRoot("level")));
    start();
    ServerManager::resetPassword("a@b.cd");
    ServerManager::loadLevel(3);
    answer();
    const auto requests = seen();
    ASSERT_EQ(requests.size(), 2u);
    // The posted action and the fetched file must both carry the field. Its value is not checked,
    // only that it is there; httplib gathers query and form fields in one map, so either place
    // counts.
    for (const auto& request : requests)
        EXPECT_NE(request.field("anticache"), "<absent>") << request.path;
    // The two requests run side by side, so they may arrive in either order.
    EXPECT_TRUE(std::any_of(requests.begin(), requests.end(),
                            [](const auto& request) { return request.path == "/files/marrowick-levels/3.bin"; }));
}

TEST_F(ServerManagerTest, WhileTheSplashIsUpAFailureIsLoggedAsTheStartUpsOwn) {
    // The callback captures this by reference, so each row can switch the splash on or off without
    // calling init again.
    bool splashUp = true;
    ConfigServer::init({.splashExists = [&splashUp] { return splashUp; }});
    // All three addresses lead to a closed port, so each call fails in the same way, and what is
    // logged depends on the splash and on the call alone.
    const std::string closed = "http://127.0.0.1:" + std::to_string(nettest::closedPort());
    ConfigServer::SERVER_URL = closed + "/op?action=%ACTION%";
    ConfigServer::SERVER_BUCKET_URL = closed + "/files/%BUCKET%/%FILE%";
    ConfigServer::SERVER_SETTINGS_URL = closed + "/serverConfig.xml";
    // The two getServerConfig rows differ only in the splash: while it is up no error is logged,
    // and once it is gone the loader error appears. The last row shows that a level's creature
    // list that cannot be fetched logs no error even without the splash.
    const struct {
        bool splash;
        std::function<void()> call;
        /// The start of the error line, or null for none.
        const char* logged;
    } cases[] = {
        {true, [] { ServerManager::resetPassword("a@b.cd"); }, "Failed to load from server.\n\n, LOST_PASSWORD_START"},
        {true, [] { ServerManager::getServerConfig(); }, nullptr},
        {false, [] { ServerManager::getServerConfig(); }, "Loader error , GET_SERVER_CONFIG"},
        {false, [] { ServerManager::getCreaturesByLevel(3); }, nullptr},
    };
    for (const auto& [splash, call, logged] : cases) {
        // The value has to hold until answer() returns, because a failure is reported on a later
        // frame than the call.
        splashUp = splash;
        call();
        answer();
        // The second row expects an empty text straight after the first has logged an error, so
        // this has to remove the lines it returns.
        const auto errors = log.takeErrors();
        if (logged)
            EXPECT_NE(errors.find(logged), std::string::npos) << errors;
        else
            EXPECT_EQ(errors, "");
    }
}
