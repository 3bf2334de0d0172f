#include <gtest/gtest.h>

#include "platform/io/Address.h"

namespace tovik {
namespace {

TEST(Address, PackagedAddressesAreNormalisedAndCannotLeaveTheirFolder) {
    const std::pair<const char*, const char*> packaged[] = {
        {"data/asset_index.json.gz", "data/asset_index.json.gz"},
        {"/data/levels/001.xml?1700000000123", "data/levels/001.xml"},
        {"//img//./map/limiter.png#top", "img/map/limiter.png"},
        {"img/map/../atlasses/a.xml", "img/atlasses/a.xml"},
        {"/", ""},
    };
    for (const auto& [given, expected] : packaged) {
        auto resolved = address::resolve(given);
        ASSERT_TRUE(resolved) << given;
        EXPECT_EQ(resolved->kind, address::Kind::Packaged) << given;
        EXPECT_EQ(resolved->target, expected) << given;
    }
    for (const char* escape : {"../etc/passwd", "/data/../../x", "a/b/../../../c", ""}) {
        std::string error;
        EXPECT_FALSE(address::resolve(escape, &error)) << escape;
        EXPECT_FALSE(error.empty()) << escape;
    }
}

TEST(Address, OnlyHttpAndHttpsAreFetched) {
    auto web = address::resolve("HTTPS://example.com/sounds/a.mp3?x=1");
    ASSERT_TRUE(web);
    EXPECT_EQ(web->kind, address::Kind::Web);
    EXPECT_EQ(web->target, "HTTPS://example.com/sounds/a.mp3?x=1");
    EXPECT_TRUE(address::resolve("http://127.0.0.1:8080/"));

    for (const char* refused :
         {"file:///etc/passwd", "ftp://example.com/a", "javascript:alert(1)", "data:,x", "https:relative", "http://"}) {
        std::string error;
        EXPECT_FALSE(address::resolve(refused, &error)) << refused;
        EXPECT_FALSE(error.empty()) << refused;
    }
    std::string error;
    EXPECT_FALSE(address::resolve("file:///etc/passwd", &error));
    EXPECT_NE(error.find("\"file\""), std::string::npos) << error;
}

TEST(Address, RedactionKeepsNoQueryCredentialOrToken) {
    const std::pair<const char*, const char*> cases[] = {
        {"https://game.example/mail/list/3/a81f3c9d2e7b4a10c0ffee99?anticache=1700000000000",
         "https://game.example/mail/list/3/***"},
        {"https://user:secret@host.example:8443/player/sync/tok3nTok3nTok3nX",
         "https://host.example:8443/player/sync/***"},
        {"https://stats.example/restv1/0123456789abcdef0123456789abcdef/evt/?s=1&n=x",
         "https://stats.example/restv1/***/evt/"},
        {"/sounds/Level_loop_1.mp3?123", "/sounds/Level_loop_1.mp3"},
        {"img/atlasses/prototype_atlas_ui.png", "img/atlasses/prototype_atlas_ui.png"},
        {"https://cdn.example/a/b.png#frag", "https://cdn.example/a/b.png"},
    };
    for (const auto& [given, expected] : cases) {
        EXPECT_EQ(address::redact(given), expected) << given;
    }
    // A short token looks like any word; named as a secret it is hidden all the same, also percent-encoded.
    EXPECT_EQ(address::redact("https://game.example/mail/list/3/k3y?anticache=1", {"k3y"}),
              "https://game.example/mail/list/3/***");
    EXPECT_EQ(address::redact("https://game.example/player/sync/a%2Fb", {"a/b"}),
              "https://game.example/player/sync/***");
    EXPECT_EQ(address::redact("https://game.example/player/sync/list", {""}), "https://game.example/player/sync/list");
}

TEST(Address, PercentEncodingKeepsOnlyUnreservedCharacters) {
    EXPECT_EQ(address::percentEncode("abcXYZ019-._~"), "abcXYZ019-._~");
    EXPECT_EQ(address::percentEncode("a b/c+d=e&\n"), "a%20b%2Fc%2Bd%3De%26%0A");
    EXPECT_EQ(address::percentEncode("\xc3\xa9"), "%C3%A9");
}

} // namespace
} // namespace tovik
