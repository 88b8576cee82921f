/*
 * Sends requests through HttpClient to plain and TLS servers on loopback and checks the reply or
 * the kind of failure that comes back. A call returns an id at once, and its callback runs later
 * from poll(), so the client must be polled until the answer arrives; await and pollUntil do that
 * with a time limit. Many tests run a table of cases, each pairing an address or path with the
 * HttpFailure it must give. The others cover cancelling, callbacks that throw or destroy the
 * client, and limits on size, redirects and time.
 */
#include "platform/net/HttpClient.h"

#include "LoopbackServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using nettest::await;
using nettest::LoopbackServer;
using nettest::SecureLoopbackServer;
using platform::HttpClient;
using platform::HttpFailure;
using platform::HttpRequestOptions;
using platform::HttpResponse;
using platform::RequestId;

namespace {

HttpClient::Settings loopbackHttp() {
    HttpClient::Settings settings;
    // A fixed agent name, so that a handler can check that it arrives in the request header.
    settings.userAgent = "MarrowickTest/1";
    settings.allowLoopbackHttp = true;
    return settings;
}

} // namespace

TEST(HttpClient, GetsAndPostsTextWithFieldsEscaped) {
    LoopbackServer server;
    // Filled in by the server's handlers and read only once the matching reply has arrived.
    std::string seenAgent;
    std::string seenType;
    server.routes().Get("/hello", [&](const httplib::Request& request, httplib::Response& response) {
        seenAgent = request.get_header_value("User-Agent");
        response.set_content("hi there", "text/plain");
    });
    server.routes().Post("/echo", [&](const httplib::Request& request, httplib::Response& response) {
        seenType = request.get_header_value("Content-Type");
        std::string text;
        // The parameters are kept sorted by name, so the echo lists email, empty, message and the
        // odd name, not the order in which they were sent.
        for (const auto& [name, value] : request.params)
            text.append(name).append("=").append(value).append("\n");
        response.set_content(text, "text/plain");
    });
    server.start();
    HttpClient client(loopbackHttp());

    const auto got = await(client, [&](auto callback) { return client.get(server.url("/hello"), callback); });
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->succeeded());
    EXPECT_EQ(got->status, 200);
    EXPECT_EQ(got->body, "hi there");
    EXPECT_EQ(seenAgent, "MarrowickTest/1");

    // The values hold characters that mean something in a form body. Unescaped, the + would come
    // back as a space, the & would split a field in two, and the % would start an escape. The
    // empty value must survive as a field of its own.
    const platform::FormFields fields = {{"email", "a+b@example.org"},
                                         {"message", "50% off & more = fun?\nline two \xC3\xBC #1"},
                                         {"empty", ""},
                                         {"odd name&=", "x"}};
    const auto posted =
        await(client, [&](auto callback) { return client.post(server.url("/echo"), fields, callback); });
    ASSERT_TRUE(posted);
    EXPECT_EQ(posted->status, 200);
    EXPECT_EQ(seenType, "application/x-www-form-urlencoded");
    // The last field's name itself ends in an equals sign, so two stand in a row before its x.
    EXPECT_EQ(posted->body, "email=a+b@example.org\nempty=\nmessage=50% off & more = fun?\nline two \xC3\xBC #1\n"
                            "odd name&==x\n");
}

TEST(HttpClient, ErrorStatusIsAnAnswerWithItsBody) {
    LoopbackServer server;
    server.routes().Get("/missing", [](const httplib::Request&, httplib::Response& response) {
        response.status = 404;
        response.set_content("no such file", "text/plain");
    });
    server.start();
    HttpClient client(loopbackHttp());

    const auto reply = await(client, [&](auto callback) { return client.get(server.url("/missing"), callback); });
    ASSERT_TRUE(reply);
    // A 404 is still an answer: answered() holds, succeeded() does not, and the error text stays
    // empty because the exchange itself worked.
    EXPECT_TRUE(reply->answered());
    EXPECT_FALSE(reply->succeeded());
    EXPECT_EQ(reply->status, 404);
    EXPECT_EQ(reply->body, "no such file");
    EXPECT_TRUE(reply->error.empty());
}

TEST(HttpClient, FailuresArriveOnALaterPollNeverFromTheCall) {
    // A port with no listener, so a connection that policy allows ends as unreachable. That tells
    // allowed addresses from blocked ones without a server.
    const std::string refusedPort = std::to_string(nettest::closedPort());
    const struct {
        std::string url;
        bool allowLoopbackHttp;
        HttpFailure failure;
    } cases[] = {
        {"http://127.0.0.1:" + refusedPort + "/", true, HttpFailure::unreachable},
        {"https://127.0.0.1:" + refusedPort + "/", false, HttpFailure::unreachable},
        {"not an address", true, HttpFailure::badAddress},
        {"", true, HttpFailure::badAddress},
        // Refused before any name is looked up or any connection made.
        {"http://example.com/", true, HttpFailure::blockedByPolicy},
        {"http://127.0.0.1:" + refusedPort + "/", false, HttpFailure::blockedByPolicy},
        {"http://127.0.0.2:" + refusedPort + "/", true, HttpFailure::blockedByPolicy},
        {"http://[::1]:" + refusedPort + "/", true, HttpFailure::unreachable},
        // Loopback named as the user of another host is still that other host.
        {"http://127.0.0.1@example.com/", true, HttpFailure::blockedByPolicy},
        {"ftp://127.0.0.1/file", true, HttpFailure::blockedByPolicy},
        {"file:///etc/hostname", true, HttpFailure::blockedByPolicy},
    };
    for (const auto& c : cases) {
        HttpClient::Settings settings;
        settings.allowLoopbackHttp = c.allowLoopbackHttp;
        HttpClient client(settings);
        std::optional<HttpResponse> result;
        client.get(c.url, [&](const HttpResponse& response) { result = response; });
        // Even an address refused on sight must not call back from inside get(). Until the next
        // poll it counts as one pending request, like a real transfer.
        EXPECT_FALSE(result) << c.url;
        EXPECT_EQ(client.pending(), 1u) << c.url;
        ASSERT_TRUE(nettest::pollUntil(client, [&] { return result.has_value(); })) << c.url;
        EXPECT_EQ(result->failure, c.failure) << c.url << ": " << result->error;
        // Status 0 means that no HTTP reply was received; the reason is in failure and error.
        EXPECT_EQ(result->status, 0) << c.url;
        EXPECT_FALSE(result->error.empty()) << c.url;
        EXPECT_EQ(client.pending(), 0u) << c.url;
    }
}

TEST(HttpClient, CancelledRequestsNeverCallBack) {
    LoopbackServer server;
    server.routes().Get("/slow", [](const httplib::Request&, httplib::Response& response) {
        // Slow enough for the cancel to come while the request is still being served.
        std::this_thread::sleep_for(100ms);
        response.set_content("late", "text/plain");
    });
    server.routes().Get("/fast", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("quick", "text/plain");
    });
    server.start();
    HttpClient client(loopbackHttp());

    int calls = 0;
    const RequestId underWay = client.get(server.url("/slow"), [&](const HttpResponse&) { ++calls; });
    // Gets the slow request going, so that the cancel below meets a transfer under way and not one
    // still waiting to start.
    client.poll();
    // This request is blocked by policy and has only its failure left to deliver. Cancelling must
    // drop that too.
    const RequestId refused = client.get("http://example.com/", [&](const HttpResponse&) { ++calls; });
    client.cancel(underWay);
    client.cancel(refused);
    EXPECT_EQ(client.pending(), 0u);
    // Polls for 300 ms, well past the handler's 100 ms, so a late reply would have time to raise
    // the count.
    nettest::pollUntil(
        client, [] { return false; }, 300ms);
    EXPECT_EQ(calls, 0);

    // Two that end in the same poll: whichever is delivered first cancels the other.
    std::map<std::string, RequestId> ids;
    std::vector<std::string> heard;
    // The name is copied, as it changes with each round, but ids is captured by reference: the
    // first callback needs the second id, which is stored only later. That works because no
    // callback runs before the client is polled.
    for (const std::string name : {"a", "b"})
        ids[name] = client.get(server.url("/fast"), [&, name](const HttpResponse&) {
            heard.push_back(name);
            client.cancel(ids[name == "a" ? "b" : "a"]);
        });
    nettest::pollUntil(client, [&] { return client.pending() == 0; });
    // Nothing is pending any more; the extra 50 ms would bring out a callback that was still
    // delivered after its cancel.
    nettest::pollUntil(
        client, [] { return false; }, 50ms);
    // Which of the two is heard depends on the order of arrival, so only the number is checked.
    EXPECT_EQ(heard.size(), 1u);
}

TEST(HttpClient, CallbackMayDestroyTheClient) {
    // Held by pointer so that a callback can destroy the client while its own poll() is still
    // running. After a callback returns, poll() must find out that the client is gone before it
    // touches any member.
    auto client = std::make_unique<HttpClient>(loopbackHttp());
    int calls = 0;
    for (int i = 0; i < 3; ++i)
        client->get("ftp://127.0.0.1/", [&](const HttpResponse&) {
            ++calls;
            client.reset();
        });
    client->poll();
    // All three requests are refused and wait for the same poll. The first callback destroys the
    // client, and the other two must then be dropped.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(client);
}

TEST(HttpClient, ACallbackThatThrowsIsLoggedAndLaterCompletionsStillArrive) {
    HttpClient client(loopbackHttp());
    std::vector<std::string> log;
    // The line arrives as a view, so it is copied into a string to be kept beyond the call.
    client.setLog([&](std::string_view line) { log.emplace_back(line); });
    std::vector<int> heard;
    for (int i = 0; i < 3; ++i)
        client.get("ftp://127.0.0.1/", [&, i](const HttpResponse&) {
            heard.push_back(i);
            // Request 0 throws a std::exception, whose text goes into the log. Request 1 throws an
            // int, which carries no text and gets the general line. Request 2 throws nothing and
            // must still be heard.
            if (i == 0)
                throw std::runtime_error("broken handler");
            if (i == 1)
                throw 7;
        });
    client.poll();
    EXPECT_EQ(heard, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(log, (std::vector<std::string>{"HTTP callback failed: broken handler",
                                             "HTTP callback failed with an unknown error"}));

    // The client must also stay usable afterwards: a request made after the failures is delivered
    // by the next poll.
    client.get("ftp://127.0.0.1/", [&](const HttpResponse&) { heard.push_back(3); });
    client.poll();
    EXPECT_EQ(heard.back(), 3);
    EXPECT_EQ(client.pending(), 0u);
}

TEST(HttpClient, RepliesBeyondTheBoundFailAndStop) {
    // The limit itself is allowed: a body of exactly maxBodyBytes passes, and one byte more fails.
    const std::string exactly(HttpClient::maxBodyBytes, 'x');
    LoopbackServer server;
    server.routes().Get("/exact", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content(exactly, "application/octet-stream");
    });
    server.routes().Get("/sized", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content(exactly + "y", "application/octet-stream");
    });
    // Without a length up front the bound is found while reading.
    server.routes().Get("/streamed", [&](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider("application/octet-stream", [&](std::size_t, httplib::DataSink& sink) {
            // Chunks of 1 << 20 bytes, 1 MiB each. The loop goes on while sent is no more than the
            // limit, so the total always ends above it. A failed write means the client has hung
            // up, and returning false ends the reply.
            const std::string chunk(1 << 20, 'z');
            for (std::size_t sent = 0; sent <= HttpClient::maxBodyBytes; sent += chunk.size())
                if (!sink.write(chunk.data(), chunk.size()))
                    return false;
            sink.done();
            return true;
        });
    });
    server.start();
    HttpClient client(loopbackHttp());

    const struct {
        const char* path;
        HttpFailure failure;
    } cases[] = {
        {"/exact", HttpFailure::none}, {"/sized", HttpFailure::tooLarge}, {"/streamed", HttpFailure::tooLarge}};
    for (const auto& c : cases) {
        const auto reply = await(client, [&](auto callback) { return client.get(server.url(c.path), callback); });
        ASSERT_TRUE(reply) << c.path;
        EXPECT_EQ(reply->failure, c.failure) << c.path << ": " << reply->error;
        // A reply that is too large hands over no part of its body, not even what was read before
        // the limit was met.
        EXPECT_EQ(reply->body.size(), c.failure == HttpFailure::none ? HttpClient::maxBodyBytes : 0) << c.path;
    }
}

TEST(HttpClient, RedirectsAreFollowedAFewTimesAndOnlyToHttps) {
    LoopbackServer plain;
    // Counts visits to the plain landing page. The failure code alone would not show whether the
    // forbidden request was sent before being refused.
    std::atomic<int> plainHits = 0;
    plain.routes().Get("/landing", [&](const httplib::Request&, httplib::Response& response) {
        ++plainHits;
        response.set_content("landed in the clear", "text/plain");
    });
    plain.routes().Get("/jump", [&](const httplib::Request&, httplib::Response& response) {
        response.set_redirect(plain.url("/landing"));
    });
    plain.start();
    SecureLoopbackServer secure;
    std::atomic<int> loops = 0;
    auto& routes = secure.server.routes();
    routes.Get("/landing", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("landed", "text/plain");
    });
    routes.Get("/jump", [&](const httplib::Request&, httplib::Response& response) {
        // The redirect uses the name localhost because the certificate is accepted for that name
        // and not for 127.0.0.1.
        response.set_redirect(secure.server.url("/landing", "localhost"));
    });
    routes.Get("/downgrade", [&](const httplib::Request&, httplib::Response& response) {
        response.set_redirect(plain.url("/landing"));
    });
    routes.Get("/loop", [&](const httplib::Request&, httplib::Response& response) {
        ++loops;
        response.set_redirect(secure.server.url("/loop", "localhost"));
    });
    secure.server.start();
    HttpClient::Settings settings = loopbackHttp();
    // Makes the client accept the test server's certificate; without it the https cases would end
    // as TLS failures before any redirect.
    settings.trustedCertificates = secure.trustFile;
    HttpClient client(settings);

    const struct {
        std::string url;
        HttpFailure failure;
        std::string body;
    } cases[] = {
        {secure.server.url("/jump", "localhost"), HttpFailure::none, "landed"},
        {secure.server.url("/downgrade", "localhost"), HttpFailure::blockedByPolicy, ""},
        // Even where plain http may be asked for directly, a redirect may not lead to it.
        {plain.url("/jump"), HttpFailure::blockedByPolicy, ""},
        {secure.server.url("/loop", "localhost"), HttpFailure::transfer, ""},
    };
    for (const auto& c : cases) {
        const auto reply = await(client, [&](auto callback) { return client.get(c.url, callback); });
        ASSERT_TRUE(reply) << c.url;
        EXPECT_EQ(reply->failure, c.failure) << c.url << ": " << reply->error;
        EXPECT_EQ(reply->body, c.body) << c.url;
    }
    EXPECT_EQ(plainHits, 0);
    // The first request plus each redirect followed. The redirect after the last allowed one is
    // not fetched, and the request ends as a transfer failure.
    EXPECT_EQ(loops, HttpClient::maxRedirects + 1);
}

TEST(HttpClient, TimeoutLimitsTheSilenceBeforeTheReply) {
    LoopbackServer server;
    server.routes().Get("/silent", [](const httplib::Request&, httplib::Response& response) {
        // Longer than the reply timeout of 250 ms, with nothing sent before it.
        std::this_thread::sleep_for(800ms);
        response.set_content("too late", "text/plain");
    });
    // Starts at once, then stalls mid-body.
    server.routes().Get("/stalling", [](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
            sink.write("begun ", 6);
            // This pause is also longer than 250 ms, but the reply has already begun, so the reply
            // timeout no longer applies. Only a limit on the whole transfer can cut it short.
            std::this_thread::sleep_for(600ms);
            sink.write("and done", 8);
            sink.done();
            return true;
        });
    });
    server.start();
    HttpClient client(loopbackHttp());

    HttpRequestOptions quick;
    quick.replyTimeout = 250ms;
    // Starts as a copy and so keeps the 250 ms reply timeout. The total of 400 ms runs out during
    // the 600 ms stall, which makes the same path fail that passes with quick alone.
    HttpRequestOptions wholeBounded = quick;
    wholeBounded.totalTimeout = 400ms;
    const struct {
        const char* path;
        HttpRequestOptions options;
        HttpFailure failure;
    } cases[] = {{"/silent", quick, HttpFailure::timedOut},
                 {"/stalling", quick, HttpFailure::none},
                 {"/stalling", wholeBounded, HttpFailure::timedOut}};
    for (const auto& c : cases) {
        const auto reply =
            await(client, [&](auto callback) { return client.get(server.url(c.path), callback, c.options); });
        ASSERT_TRUE(reply) << c.path;
        EXPECT_EQ(reply->failure, c.failure) << c.path << ": " << reply->error;
        // Only the reply that completes has its body checked; nothing is required of the body when
        // the time runs out.
        if (c.failure == HttpFailure::none) {
            EXPECT_EQ(reply->body, "begun and done");
        }
    }
}

TEST(HttpClient, CertificatesAreCheckedForPeerAndHost) {
    SecureLoopbackServer secure;
    secure.server.routes().Get("/secure", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("sealed", "text/plain");
    });
    secure.server.start();

    // Each failing case changes one thing from the first: the host name the certificate must
    // match, or the trust in its issuer. Either one alone must be enough to fail.
    const struct {
        bool trustTestCertificate;
        const char* host;
        HttpFailure failure;
    } cases[] = {{true, "localhost", HttpFailure::none},
                 {true, "127.0.0.1", HttpFailure::tls},
                 {false, "localhost", HttpFailure::tls}};
    for (const auto& c : cases) {
        // Plain http to loopback stays off here, as every request in this test uses https.
        HttpClient::Settings settings;
        if (c.trustTestCertificate)
            settings.trustedCertificates = secure.trustFile;
        HttpClient client(settings);
        const auto reply =
            await(client, [&](auto callback) { return client.get(secure.server.url("/secure", c.host), callback); });
        ASSERT_TRUE(reply) << c.host;
        EXPECT_EQ(reply->failure, c.failure) << c.host << ": " << reply->error;
        // On a TLS failure the body must be empty, so nothing from an unverified server reaches
        // the caller.
        EXPECT_EQ(reply->body, c.failure == HttpFailure::none ? "sealed" : "") << c.host;
    }
}
