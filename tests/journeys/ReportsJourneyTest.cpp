/*
 * Plays scripted journeys against a local peer and checks which analytics requests the game sent
 * to it. A test writes saved state and sometimes altered content into its temporary folder, runs a
 * script with the peer's settings, and then parses the peer's request log into parameter maps,
 * picked by message type. The run's exit code is asserted first, because the log of a failed run
 * proves nothing. Scripts that need time for the send queue go through a copy with frames added.
 */
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "JourneySupport.h"
#include "online/support/LocalPeer.h"

namespace tovik::testing {
namespace {

/// What the game reports to the analytics service, as the local services receive it.
class Reports : public Journey {
protected:
    using Message = std::map<std::string, std::string>;

    // GoogleTest builds a new fixture for each test, so the counts of messages below concern one
    // test's own peer.
    void SetUp() override { peer = std::make_unique<LocalPeer>(folder.path() / "peer"); }
    [[nodiscard]] std::string settings() const {
        return "--settings '" + (peer->directory() / "settings").string() + "'";
    }
    /// A journey's script with frames after it, in which the send queue delivers what the journey reported.
    [[nodiscard]] std::string drained(const std::string& script) const {
        const fs::path copy = folder.path() / script;
        // The script must end in a newline, or "frames 300" would join its last line. The unnamed
        // stream closes at the end of this statement, so the copy is complete before its path is
        // returned.
        std::ofstream(copy) << read(journey(script)) << "frames 300\n";
        return copy.string();
    }
    /// The parameters of every message of that type that reached the service, decoded, in the order they came.
    [[nodiscard]] std::vector<Message> messages(const std::string& type) const {
        std::vector<Message> found;
        std::istringstream lines(peer->requests());
        for (std::string line; std::getline(lines, line);) {
            // GET /restv1/KEY/TYPE/?name=value&... BODY
            const auto path = line.find(" /restv1/");
            // If the first search failed, path is npos and this one yields npos as well, so the
            // check below handles both.
            const auto query = line.find("/?", path);
            if (path == std::string::npos || query == std::string::npos) {
                continue;
            }
            // In "GET /restv1/K/evt/?n=lives&l=1 " the backward search starts just before "/?" and
            // stops at the slash in front of evt, so the cut below gives "evt".
            const auto typeAt = line.rfind('/', query - 1) + 1;
            if (line.substr(typeAt, query - typeAt) != type) {
                continue;
            }
            Message params;
            // The parameters end at the next space, which keeps a body out of them. On a line
            // without that space the count becomes huge and substr stops at the line's end.
            std::istringstream pairs(line.substr(query + 2, line.find(' ', query) - query - 2));
            for (std::string pair; std::getline(pairs, pair, '&');) {
                // Splitting comes before decoding, so an escaped & or = stays inside its value. A
                // pair without = becomes a key with empty text, and a repeated key keeps its last
                // value.
                const auto equals = pair.find('=');
                params[decoded(pair.substr(0, equals))] =
                    equals == std::string::npos ? std::string() : decoded(pair.substr(equals + 1));
            }
            found.push_back(std::move(params));
        }
        return found;
    }
    // Undoes URL encoding: "a%20b+c" gives "a b c". A percent sign with fewer than two characters
    // after it is copied as it stands.
    static std::string decoded(const std::string& text) {
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '+') {
                out += ' ';
            } else if (text[i] == '%' && i + 2 < text.size()) {
                out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
                i += 2;
            } else {
                out += text[i];
            }
        }
        return out;
    }
    // A missing parameter reads "(none)", which keeps it apart from one that was sent empty.
    static std::string param(const Message& message, const std::string& key) {
        const auto found = message.find(key);
        return found == message.end() ? std::string("(none)") : found->second;
    }

    std::unique_ptr<LocalPeer> peer;
};

TEST_F(Reports, ARevivePlayerShortOfDiamondsIsReportedByTheMoneyCheck) {
    writeState(storage,
               Value::object({{"lives", 5}, {"cash", 0}, {"levels", json::parse(R"([{"ident": "1"}])").value()}}));
    const fs::path content = contentWith(folder.path(), {{1, "two_revives.lvl"}});
    const DriveRun run = drive(journey("revive_short.drive"), storage, settings(), content);
    ASSERT_EQ(run.exit, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 1u);
    EXPECT_EQ(json::stringify(run.states[0]["dialogs"]), R"(["reviveDialog","bankDialog"])")
        << "the bank over the offer";
    std::vector<Message> shortOf;
    for (const Message& event : messages("evt")) {
        // Other evt messages may be in the log; just those named lives are counted, and there must
        // be exactly one.
        if (param(event, "n") == "lives") {
            shortOf.push_back(event);
        }
    }
    ASSERT_EQ(shortOf.size(), 1u) << peer->requests();
    EXPECT_EQ(param(shortOf[0], "l"), "1") << "the open levels";
    EXPECT_EQ(param(shortOf[0], "st1"), "Interface");
    EXPECT_EQ(param(shortOf[0], "st2"), "Diary");
    EXPECT_EQ(param(shortOf[0], "st3"), "bank");
    EXPECT_EQ(param(shortOf[0], "v"), "(none)");
}

TEST_F(Reports, ALevelFileThatCannotBeLoadedIsReportedAsAnUncaughtErrorEachTimePlayIsPressed) {
    const fs::path content = folder.path() / "content";
    // The whole content is copied first, so that the broken level file replaces the copy and not
    // the shared original.
    fs::copy(TOVIK_CONTENT_DIR, content, fs::copy_options::recursive);
    ASSERT_TRUE(files::writeAtomically(content / "data/levels/001.xml", bytesOf("<level")));
    writeSeedPastTheFirstLevel(storage);
    const DriveRun run = drive(drained("broken_level.drive"), storage, settings(), content);
    ASSERT_EQ(run.exit, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 3u);
    EXPECT_EQ(run.states[1]["actions"].size(), 3u) << "the second press was taken: the button works again";
    const std::vector<Message> errors = messages("err");
    ASSERT_EQ(errors.size(), 2u) << peer->requests();
    for (const Message& error : errors) {
        // The Base64 of "Level info file does not loaded correctly!".
        EXPECT_EQ(param(error, "data"), "TGV2ZWwgaW5mbyBmaWxlIGRvZXMgbm90IGxvYWRlZCBjb3JyZWN0bHkh");
    }
}

TEST_F(Reports, AGiftRequestWithoutATrackingTagIsReportedWithANullTag) {
    writeState(storage, Value::object({{"lives", 5},
                                       {"levels", json::parse(R"([{"ident": "1", "points": 3000, "starsNum": 1},
                                                                   {"ident": "2"}])")
                                                      .value()},
                                       {"windowsConfig", 0}}));
    const DriveRun run = drive(drained("social_gift.drive"), storage, settings());
    ASSERT_EQ(run.exit, 0) << run.errors;
    const std::vector<Message> sent = messages("ins");
    // Without this check the loop below would pass on an empty list.
    ASSERT_FALSE(sent.empty()) << peer->requests();
    for (const Message& invite : sent) {
        EXPECT_EQ(param(invite, "u"), "null") << "the stand-in network's reply names no request";
    }
}

} // namespace
} // namespace tovik::testing
