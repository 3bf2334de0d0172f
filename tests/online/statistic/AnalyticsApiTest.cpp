/*
 * Checks the analytics client at three depths. The coding helpers are compared with worked Base64
 * and timestamp values. A client holding the capturing preprocessor then shows which keys each
 * tracking call builds, since its messages stop in the queue until a test delivers one. Last,
 * clients without a captured queue, or with a delivered message, send real GETs to the stub
 * server, and the test pumps `http` until the completion events arrive. The stub decodes the
 * query, so its recorded parameters show what survives the trip.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "online/statistic/AnalyticsApi.h"
#include "online/statistic/AnalyticsCoding.h"
#include "online/statistic/CapturingPreprocessor.h"
#include "platform/core/Json.h"
#include "platform/io/HttpClient.h"
#include "platform/io/LogCapture.h"
#include "platform/io/Md5.h"
#include "platform/io/TempFolder.h"
#include "shell/server/GameServerStub.h"

namespace tovik {
namespace {

using namespace std::chrono_literals;
using testing::CapturingPreprocessor;
using testing::GameServerStub;

// Part of every request path, which is why the raw send test also searches the log for it.
const std::string apiKey = "0123456789abcdef0123456789abcdef";

/// The bytes of a Base64 text, its line feeds skipped, as the analytics service decodes it.
std::string base64Decoded(const std::string& text) {
    // The position of a character here is its 6-bit value; '=' and line feeds are absent, so the
    // search fails for them and they are skipped.
    static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes;
    unsigned bits = 0;
    int count = 0;
    for (const char c : text) {
        const auto at = alphabet.find(c);
        if (at == std::string::npos) {
            continue;
        }
        // Characters add 6 bits and bytes take 8 from the top of those still held. For "YQ==", Y
        // is 24 and Q is 16, so `bits` is 1552 with 12 bits held; shifting right by 4 gives 97,
        // the letter a. The 4 bits left over are padding and are dropped. Old bits are not cleared
        // from `bits`: the mask with 0xFF hides them and unsigned shifting lets them fall off the
        // top.
        bits = (bits << 6) | static_cast<unsigned>(at);
        count += 6;
        if (count >= 8) {
            count -= 8;
            bytes += static_cast<char>((bits >> count) & 0xFF);
        }
    }
    return bytes;
}

// One byte is encoded per UTF-16 unit, not per UTF-8 byte, so characters above U+00FF lose their
// high byte: U+0416 is encoded as the single byte 16, giving "Fg==".
TEST(AnalyticsCodingTest, Base64OfTheLowByteOfEachUtf16UnitWithALineFeedEvery76Characters) {
    // The last two rows stand on either side of a line end. 57 bytes make 19 groups of 4
    // characters, exactly 76, and the line feed follows even though no more text comes; the 58th
    // byte then starts a new line as "YQ==".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"a", "YQ=="},
        {"ab", "YWI="},
        {"abc", "YWJj"},
        {"\u00e9", "6Q=="},
        {"\u0416", "Fg=="},
        // Two units, the surrogates D83D and DE00.
        {"\U0001F600", "PQA="},
        // No UTF-8: the replacement character FFFD.
        {"\xff", "/Q=="},
        {std::string(57, 'a'), std::string(76, 'x') + "\n"},
        {std::string(58, 'a'), std::string(76, 'x') + "\nYQ=="},
    };
    for (const auto& [text, expected] : cases) {
        const std::string encoded = analytics::base64Lines(text);
        // The long rows hold x as filler, so they give the length, the place of the line feed and
        // the tail, but not the characters of the first line.
        if (expected.size() >= 76) {
            // Only the shape matters here: the groups of "aaa" are "YWFh".
            ASSERT_EQ(encoded.size(), expected.size()) << text.size();
            EXPECT_EQ(encoded.substr(0, 8), "YWFhYWFh");
            EXPECT_EQ(encoded[76], '\n');
            EXPECT_EQ(encoded.substr(77), expected.substr(77));
        } else {
            EXPECT_EQ(encoded, expected) << text;
        }
    }
}

// Only the low 32 bits of the time are kept and read as signed: 2^32 + 5 becomes 5, and 2^31 + 7
// becomes -2147483648 + 7 = -2147483641.
TEST(AnalyticsCodingTest, TimestampsWrapToSigned32BitsAndTagsAreHex) {
    EXPECT_EQ(analytics::timestamp(1000), 1000);
    EXPECT_EQ(analytics::timestamp((std::int64_t{1} << 32) + 5), 5);
    EXPECT_EQ(analytics::timestamp((std::int64_t{1} << 31) + 7), -2147483641);
    const std::string tag = AnalyticsApi::genUniqueTrackingTag();
    const std::string shortTag = AnalyticsApi::genShortUniqueTrackingTag();
    EXPECT_EQ(tag.size(), 16u);
    EXPECT_EQ(shortTag.size(), 8u);
    EXPECT_EQ(tag.find_first_not_of("0123456789abcdef"), std::string::npos);
}

class AnalyticsClientTest : public ::testing::Test {
protected:
    // A client with a host and a key, so that it builds its messages, whose preprocessor takes
    // them before any request is made. It keeps a plain pointer to `http`, so it must not outlive
    // the fixture.
    Ref<AnalyticsApi> capturing() {
        auto client = make<AnalyticsApi>(&http, apiKey, AnalyticsApi::Options{"127.0.0.1:1", true});
        client->setPreprocessor(queue);
        return client;
    }
    // The service outlives the client, whose open connections would otherwise hold its threads.
    GameServerStub service;
    // Declared before `http`, which is built from its path; members are destroyed in reverse, so
    // the folder also outlasts the client that uses it.
    testing::TempFolder app;
    HttpClient http{app.path()};
    std::shared_ptr<CapturingPreprocessor> queue = std::make_shared<CapturingPreprocessor>();
};

// Zero is not treated alike everywhere. A level of 0 and a revenue of 0 are sent, while an event
// value of 0, a birth year of 0 and an empty subtype are left out. A missing invite tag is still
// written, as null. The comparison is on the JSON text, so the order of the keys is checked too.
TEST_F(AnalyticsClientTest, EachOperationBuildsItsKeysAndLeavesUnsetOptionsOut) {
    auto client = capturing();
    client->trackEvent("u1", "Level_Start",
                       Value::object({{"level", 0}, {"value", 0}, {"subtype1", ""}, {"subtype2", "12"}}));
    client->trackUserInformation("u1", Value::object({{"country", "us"}, {"birthYear", 0}, {"gender", "m"}}));
    client->trackRevenue("u1", 0);
    client->trackInviteSent("u1", "f1,f2", std::nullopt);
    client->trackThirdPartyCommClick("partner", Value::object({{"userId", "u1"}, {"shortUniqueTrackingTag", "ab"}}));
    client->trackError("u1", "1", "boom\nat main");

    ASSERT_EQ(queue->messages.size(), 6u);
    EXPECT_EQ(queue->messages[0].type, "evt");
    EXPECT_EQ(json::stringify(queue->messages[0].params), R"({"s":"u1","n":"Level_Start","l":0,"st2":"12"})");
    // The country comes out in capitals, and `g` stands before `lc` although the caller gave the
    // country first.
    EXPECT_EQ(json::stringify(queue->messages[1].params), R"({"s":"u1","g":"m","lc":"US"})");
    EXPECT_EQ(json::stringify(queue->messages[2].params), R"({"s":"u1","v":0})");
    EXPECT_EQ(json::stringify(queue->messages[3].params), R"({"s":"u1","r":"f1,f2","u":null})");
    EXPECT_EQ(json::stringify(queue->messages[4].params), R"({"i":"0","tu":"partner","su":"ab","s":"u1"})");
    const Value& error = queue->messages[5].params;
    EXPECT_EQ(error["data"], Value(analytics::base64Lines("boom\nat main")));
    // The hash is taken over the encoded text, not over the original message, so encoding has to
    // come first.
    EXPECT_EQ(error["hash"], Value(md5Hex(viewOf(*error["data"].text()))));
    EXPECT_EQ(error["ver"], Value("1"));
    EXPECT_EQ(AnalyticsApi::queryText(Value(nullptr)), "null");
    EXPECT_EQ(AnalyticsApi::queryText(Value(-3)), "-3");
    EXPECT_EQ(AnalyticsApi::queryText(Value(true)), "true");
}

// Both ways out are tried: the tracking call must hand nothing to the preprocessor, and a message
// delivered directly must start no request. A client without an `HttpClient` cannot send either.
TEST_F(AnalyticsClientTest, WithoutHostOrKeyNothingIsBuiltOrSent) {
    for (const auto& [host, key] :
         std::vector<std::pair<std::string, std::string>>{{"", apiKey}, {"127.0.0.1:1", ""}}) {
        auto client = make<AnalyticsApi>(&http, key, AnalyticsApi::Options{host, true});
        client->setPreprocessor(queue);
        client->trackEvent("u1", "Level_Start");
        queue->deliver(*client, {"evt", Value::object({{"s", "u1"}})});
        EXPECT_FALSE(client->canSend());
        EXPECT_EQ(http.inFlight(), 0u);
    }
    EXPECT_TRUE(queue->messages.empty());
    EXPECT_FALSE(make<AnalyticsApi>(nullptr, apiKey, AnalyticsApi::Options{"127.0.0.1:1", true})->canSend());
}

TEST_F(AnalyticsClientTest, TheRawSendIsOneGetThatTheServiceDecodesExactly) {
    testing::LogCapture log;
    // The event path is left unscripted, so the three requests meet three different answers: the
    // stub's own, a 500 for the error report and a 400 for the user information.
    service.script("/restv1/" + apiKey + "/err/", {500, ""});
    service.script("/restv1/" + apiKey + "/cpu/", {400, "bad"});
    auto client =
        make<AnalyticsApi>(&http, apiKey, AnalyticsApi::Options{"127.0.0.1:" + std::to_string(service.port()), false});
    EXPECT_EQ(client->baseApiUrl(), "http://127.0.0.1:" + std::to_string(service.port()) + "/restv1/");
    std::vector<std::string> ends;
    // All three outcomes are watched, so an unexpected one would show up in `ends`. `type` is
    // captured by value because the loop variable changes between listeners.
    for (const char* type : {AnalyticsApi::COMPLETE, AnalyticsApi::IO_ERROR, AnalyticsApi::ERROR}) {
        client->addEventListener(type, client.get(), [&ends, type](Event&) { ends.emplace_back(type); });
    }
    // The text mixes characters with a meaning in a query with one outside ASCII. At 99 units it
    // passes the 57 that fit on a line, so its Base64 also carries a line feed through the query.
    const std::string message = "Error: é & = + / ?\n" + std::string(80, 'x');
    client->trackEvent(std::nullopt, "a b&c=d", Value::object({{"data", message}, {"level", 3}}));
    client->trackError("u1", "1", message);
    client->trackUserInformation("u1", Value::object({{"gender", "f"}}));
    EXPECT_TRUE(ends.empty()) << "never inside the call";
    // The limit turns a lost answer into a failed check instead of an endless loop.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (ends.size() < 3 && std::chrono::steady_clock::now() < deadline) {
        http.wait(10ms);
        http.poll();
    }
    ASSERT_EQ(service.seen().size(), 3u);
    // The requests run side by side and may arrive in any order.
    auto seen = service.seen();
    // Descending order by path puts evt first, then err, then cpu, which the indexes below rely
    // on.
    std::sort(seen.begin(), seen.end(), [](const auto& a, const auto& b) { return a.target > b.target; });
    EXPECT_EQ(seen[0].target, "/restv1/" + apiKey + "/evt/");
    // Gives a marker for an absent parameter, so that it can be told from one sent with an empty
    // value.
    auto param = [](const GameServerStub::Seen& s, const char* key) {
        const auto found = s.params.find(key);
        return found == s.params.end() ? std::string("(none)") : found->second;
    };
    EXPECT_EQ(param(seen[0], "sdk"), "as01");
    EXPECT_EQ(param(seen[0], "s"), "null");
    EXPECT_EQ(param(seen[0], "n"), "a b&c=d");
    EXPECT_EQ(param(seen[0], "l"), "3");
    // The service reads back one byte for each UTF-16 unit of the message: U+00E9 is the byte E9.
    EXPECT_EQ(base64Decoded(param(seen[0], "data")), "Error: \xe9 & = + / ?\n" + std::string(80, 'x'));
    EXPECT_EQ(param(seen[1], "sdk"), "(none)") << "only the first send of a run is marked";
    EXPECT_EQ(param(seen[2], "sdk"), "(none)");
    const auto& error = seen[1];
    EXPECT_EQ(error.target, "/restv1/" + apiKey + "/err/");
    // Hashes the data as the stub received it, so both parameters must arrive unchanged for this
    // to match.
    EXPECT_EQ(param(error, "hash"), md5Hex(viewOf(param(error, "data"))));

    // The service took the event and refused the user information for good; the error report failed.
    std::sort(ends.begin(), ends.end());
    // A 400 counts as complete, since the service has given its final word, while the 500 ends in
    // ioError. The events come in no fixed order, hence the sort.
    EXPECT_EQ(ends, (std::vector<std::string>{"complete", "complete", "ioError"}));
    EXPECT_FALSE(log.contains(apiKey)) << log.all();
}

// With a preprocessor set, a tracking call only fills the queue, and the request starts when the
// message is handed back through `deliver`.
TEST_F(AnalyticsClientTest, WithAPreprocessorOnlyItsDeliverySends) {
    auto client =
        make<AnalyticsApi>(&http, apiKey, AnalyticsApi::Options{"127.0.0.1:" + std::to_string(service.port()), false});
    client->setPreprocessor(queue);
    client->trackPageRequest("u1");
    EXPECT_EQ(http.inFlight(), 0u);
    ASSERT_EQ(queue->types(), std::vector<std::string>{"pgr"});
    EXPECT_TRUE(queue->messages[0].params["ts"].isNumber());
    // The `sdk` mark is put on at delivery and not when the message is built, so a queued message
    // does not carry it; the request checked at the end does.
    EXPECT_FALSE(queue->messages[0].params.has("sdk"));

    bool done = false;
    client->addEventListener(AnalyticsApi::COMPLETE, client.get(), [&done](Event&) { done = true; });
    queue->deliver(*client, queue->messages[0]);
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!done && std::chrono::steady_clock::now() < deadline) {
        http.wait(10ms);
        http.poll();
    }
    ASSERT_EQ(service.seen().size(), 1u);
    EXPECT_EQ(service.seen()[0].target, "/restv1/" + apiKey + "/pgr/");
    EXPECT_EQ(service.seen()[0].params.find("sdk")->second, "as01");
}

} // namespace
} // namespace tovik
