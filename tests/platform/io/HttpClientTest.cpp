#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/core/Object.h"
#include "platform/io/Files.h"
#include "platform/io/HttpClient.h"
#include "platform/io/LogCapture.h"
#include "platform/io/LoopbackServer.h"
#include "platform/io/TempFolder.h"

namespace tovik {
namespace {

using namespace std::chrono_literals;
using testing::LogCapture;
using testing::LoopbackServer;
using testing::TempFolder;

struct Owner : Object {};

/// Polls as a main loop would, frame after frame, until `done` holds or five seconds of real time have passed.
template <class Condition>
bool pumpUntil(HttpClient& client, Condition done) {
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        client.wait(20ms);
        client.poll();
    }
    return true;
}

class HttpClientTest : public ::testing::Test {
protected:
    HttpReply fetch(const HttpRequest& request, HttpSettings settings = {}) {
        HttpClient client(app.path(), std::move(settings));
        return fetchWith(client, request);
    }
    HttpReply fetchWith(HttpClient& client, const HttpRequest& request) {
        std::optional<HttpReply> reply;
        client.send(request, *owner, [&reply](const HttpReply& r) { reply = r; });
        EXPECT_FALSE(reply) << "never inside the call that started it";
        EXPECT_TRUE(pumpUntil(client, [&] { return reply.has_value(); }));
        EXPECT_EQ(client.inFlight(), 0u);
        return reply.value_or(HttpReply{});
    }

    TempFolder app;
    LoopbackServer server;
    Ref<Owner> owner = make<Owner>();
};

TEST_F(HttpClientTest, FetchesTextAndBinaryReplies) {
    const HttpReply text = fetch(HttpRequest::get(server.url("/text")));
    EXPECT_TRUE(text.ok()) << text.error;
    EXPECT_EQ(text.status, 200);
    EXPECT_EQ(text.text(), "hello, world");

    const HttpReply binary = fetch(HttpRequest::get(server.url("/binary")));
    ASSERT_EQ(binary.body.size(), 256u);
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(binary.body[static_cast<std::size_t>(i)], i);
    }
}

TEST_F(HttpClientTest, PostsFormFieldsEncoded) {
    const HttpReply form = fetch(HttpRequest::post(server.url("/echo"), {{"msg", "1"}, {"to", R"(["a b","é&=+"])"}}));
    ASSERT_TRUE(form.ok()) << form.error;
    EXPECT_EQ(form.text(), "msg=1&to=%5B%22a%20b%22%2C%22%C3%A9%26%3D%2B%22%5D");
    const auto seen = server.seen().back();
    EXPECT_EQ(seen.contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(seen.params.find("to")->second, R"(["a b","é&=+"])");
}

TEST_F(HttpClientTest, ServerErrorsTimeOutsAndOversizedRepliesAreIoErrors) {
    const HttpReply missing = fetch(HttpRequest::get(server.url("/status/404")));
    EXPECT_EQ(missing.outcome, HttpReply::Outcome::IoError);
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.text(), "status 404");

    HttpSettings small;
    small.maxReplyBytes = 500;
    EXPECT_TRUE(fetch(HttpRequest::get(server.url("/big/500")), small).ok());
    for (const char* path : {"/big/501", "/chunked/1000"}) {
        const HttpReply big = fetch(HttpRequest::get(server.url(path)), small);
        EXPECT_EQ(big.outcome, HttpReply::Outcome::IoError) << path;
        EXPECT_NE(big.error.find("larger than 500 bytes"), std::string::npos) << big.error;
        EXPECT_TRUE(big.body.empty());
    }

    HttpSettings impatient;
    impatient.totalTimeout = 200ms;
    const HttpReply slow = fetch(HttpRequest::get(server.url("/hold")), impatient);
    EXPECT_EQ(slow.outcome, HttpReply::Outcome::IoError);
    EXPECT_NE(slow.error.find("timed out"), std::string::npos) << slow.error;
    server.release();

    // Nothing listens on a port that was just freed.
    int closedPort = 0;
    {
        LoopbackServer gone;
        closedPort = gone.port();
    }
    const HttpReply refused = fetch(HttpRequest::get("http://127.0.0.1:" + std::to_string(closedPort) + "/"));
    EXPECT_EQ(refused.outcome, HttpReply::Outcome::IoError);
    EXPECT_FALSE(refused.error.empty());
}

TEST_F(HttpClientTest, RedirectsAreFollowedUpToTheLimitAndOnlyToTheWeb) {
    const HttpReply twice = fetch(HttpRequest::get(server.url("/redirect/2")));
    EXPECT_TRUE(twice.ok()) << twice.error;
    EXPECT_EQ(twice.text(), "arrived");

    HttpSettings few;
    few.maxRedirects = 3;
    EXPECT_EQ(fetch(HttpRequest::get(server.url("/redirect/4")), few).outcome, HttpReply::Outcome::IoError);
    EXPECT_TRUE(fetch(HttpRequest::get(server.url("/redirect/3")), few).ok());

    const HttpReply toFile = fetch(HttpRequest::get(server.url("/goto?to=file:///etc/hostname")));
    EXPECT_EQ(toFile.outcome, HttpReply::Outcome::SecurityError) << toFile.error;
    EXPECT_TRUE(toFile.body.empty());
}

TEST_F(HttpClientTest, OtherSchemesAndEscapesAreSecurityErrorsPackagedFilesAreRead) {
    ASSERT_TRUE(files::writeAtomically(app / "data/root.json", viewOf(R"({"asset_url":""})")));
    const HttpReply packaged = fetch(HttpRequest::get("/data/root.json?1700000000000"));
    EXPECT_TRUE(packaged.ok()) << packaged.error;
    EXPECT_EQ(packaged.status, 0);
    EXPECT_EQ(packaged.text(), R"({"asset_url":""})");

    const HttpReply absent = fetch(HttpRequest::get("data/absent.json"));
    EXPECT_EQ(absent.outcome, HttpReply::Outcome::IoError);
    EXPECT_NE(absent.error.find("data/absent.json"), std::string::npos) << absent.error;

    for (const char* refused : {"file:///etc/hostname", "ftp://127.0.0.1/x", "data:text/plain,hi", "../outside.json"}) {
        const HttpReply reply = fetch(HttpRequest::get(refused));
        EXPECT_EQ(reply.outcome, HttpReply::Outcome::SecurityError) << refused;
        EXPECT_FALSE(reply.error.empty()) << refused;
    }
    EXPECT_EQ(fetch(HttpRequest::get("")).outcome, HttpReply::Outcome::IoError);
}

TEST_F(HttpClientTest, ARequestEndsUnheardWithItsOwnerOrWhenCancelled) {
    HttpClient client(app.path());
    int heard = 0;
    auto doomed = make<Owner>();
    auto disposed = make<Owner>();
    client.send(HttpRequest::get(server.url("/hold")), *doomed, [&heard](const HttpReply&) { ++heard; });
    client.send(HttpRequest::get(server.url("/hold")), *disposed, [&heard](const HttpReply&) { ++heard; });
    const auto cancelled =
        client.send(HttpRequest::get(server.url("/text")), *owner, [&heard](const HttpReply&) { ++heard; });
    const auto local = client.send(HttpRequest::get("ftp://x/"), *owner, [&heard](const HttpReply&) { ++heard; });
    EXPECT_EQ(client.inFlight(), 4u);
    client.cancel(cancelled);
    client.cancel(local);
    doomed.reset();
    disposed->dispose();
    client.poll();
    EXPECT_EQ(client.inFlight(), 0u);
    server.release();
    for (int frame = 0; frame < 5; ++frame) {
        client.wait(10ms);
        client.poll();
    }
    EXPECT_EQ(heard, 0);

    // A callback may cancel a request that ended in the same poll, and start another.
    std::vector<std::string> order;
    HttpClient::Id second = 0;
    client.send(HttpRequest::get("ftp://first/"), *owner, [&](const HttpReply&) {
        order.push_back("first");
        client.cancel(second);
        client.send(HttpRequest::get("ftp://third/"), *owner, [&](const HttpReply&) { order.push_back("third"); });
    });
    second =
        client.send(HttpRequest::get("ftp://second/"), *owner, [&](const HttpReply&) { order.push_back("second"); });
    client.poll();
    EXPECT_EQ(order, std::vector<std::string>{"first"});
    client.poll();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "third"}));

    struct Loose : Object {};
    Loose unowned;
    EXPECT_THROW(client.send(HttpRequest::get(server.url("/text")), unowned, {}), ArgumentError);
}

TEST_F(HttpClientTest, NothingOfThePlayersFollowsARedirectToAnotherHost) {
    // Two ports of the loopback stand for two hosts.
    LoopbackServer elsewhere;
    const std::string away = elsewhere.url("/echo");
    for (const char* code : {"307", "308"}) {
        const HttpReply posted = fetch(HttpRequest::post(server.url(std::string("/moved/") + code + "?to=" + away),
                                                         {{"data", "[{\"cash\":10}]"}}));
        EXPECT_EQ(posted.outcome, HttpReply::Outcome::SecurityError) << code << ": " << posted.error;
        EXPECT_NE(posted.error.find("another host"), std::string::npos) << posted.error;
    }
    HttpRequest withToken = HttpRequest::get(server.url("/moved/302/pw1?to=" + elsewhere.url("/text")));
    withToken.secrets.push_back("pw1");
    EXPECT_EQ(fetch(withToken).outcome, HttpReply::Outcome::SecurityError);
    HttpRequest authorised = HttpRequest::get(server.url("/goto?to=" + elsewhere.url("/text")));
    authorised.headers.emplace_back("Authorization", "Bearer pw1");
    EXPECT_EQ(fetch(authorised).outcome, HttpReply::Outcome::SecurityError);
    EXPECT_TRUE(elsewhere.seen().empty()) << elsewhere.seen().front().method << " " << elsewhere.seen().front().path;

    // A plain get, such as a picture's, goes on as one.
    const HttpReply picture = fetch(HttpRequest::get(server.url("/moved/307?to=" + elsewhere.url("/text"))));
    EXPECT_TRUE(picture.ok()) << picture.error;
    ASSERT_EQ(elsewhere.seen().size(), 1u);
    EXPECT_EQ(elsewhere.seen()[0].method, "GET");
    EXPECT_TRUE(elsewhere.seen()[0].authorization.empty());

    // On the same host a 307 or 308 keeps the post, the others turn it into a get.
    const HttpReply kept = fetch(HttpRequest::post(server.url("/moved/308?to=/echo"), {{"msg", "1"}}));
    EXPECT_TRUE(kept.ok()) << kept.error;
    EXPECT_EQ(kept.text(), "msg=1");
    EXPECT_EQ(fetch(HttpRequest::post(server.url("/moved/303?to=/text"), {{"msg", "1"}})).text(), "hello, world");

    // A loop ends at the limit, and within the time of one request.
    HttpSettings quick;
    quick.maxRedirects = 20;
    const auto started = std::chrono::steady_clock::now();
    const HttpReply loop = fetch(HttpRequest::get(server.url("/loop")), quick);
    EXPECT_EQ(loop.outcome, HttpReply::Outcome::IoError);
    EXPECT_NE(loop.error.find("redirects"), std::string::npos) << loop.error;
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
}

TEST_F(HttpClientTest, NoTokenOrQueryReachesTheLog) {
    LogCapture log;
    const std::string token = "a81f3c9d2e7b4a10c0ffee99";
    fetch(HttpRequest::get(server.url("/status/500/" + token + "?anticache=1700000000000&token=" + token)));
    fetch(HttpRequest::get("ftp://127.0.0.1/player/" + token + "?secret=" + token));
    EXPECT_FALSE(log.lines().empty());
    EXPECT_FALSE(log.contains(token)) << log.all();
    EXPECT_FALSE(log.contains("anticache")) << log.all();

    // A secret is hidden because it is marked so, however short it is, in the address and in the error alike.
    HttpRequest marked = HttpRequest::get(server.url("/status/500/pw1/x"));
    marked.secrets.push_back("pw1");
    const HttpReply failed = fetch(marked);
    HttpRequest refused = HttpRequest::get("http://127.0.0.1:1/fb/auth/pw1");
    refused.secrets.push_back("pw1");
    const HttpReply gone = fetch(refused);
    EXPECT_TRUE(log.contains("/status/500/***/x")) << log.all();
    EXPECT_FALSE(log.contains("pw1")) << log.all();
    EXPECT_EQ(failed.error.find("pw1"), std::string::npos);
    EXPECT_EQ(gone.error.find("pw1"), std::string::npos);
}

} // namespace
} // namespace tovik
