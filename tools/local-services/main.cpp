// The local peer that the game's tests talk to over real HTTP: the game server's endpoints, the analytics sink and
// the social network's reads, on loopback only. It can be told to fail, stall or talk nonsense, at start
// (--mode, --mode-path) or at any time (POST /control/mode with the mode as the body, optionally followed by a
// space and a path prefix: then only the requests whose path starts with it are spoilt). With --hostile RUN, the
// first reply of every endpoint is a bad one of a kind that the run picks (HostileReplies.h), logged to
// DIR/hostile.log, and a second port stands for another host: what reaches it is logged to DIR/stranger.log. With
// --fail-first, the first request of every endpoint fails with a status 500.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <CLI/CLI.hpp>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "HostileReplies.h"
#include "SampleData.h"

namespace {

using json = nlohmann::json;
namespace fs = std::filesystem;

enum class Mode { Normal, Fail, Stall, Nonsense, Wrong, Huge, Empty };

std::optional<Mode> modeNamed(const std::string& name) {
    static const std::vector<std::pair<std::string, Mode>> names{
        {"normal", Mode::Normal}, {"fail", Mode::Fail}, {"stall", Mode::Stall}, {"nonsense", Mode::Nonsense},
        {"wrong", Mode::Wrong},   {"huge", Mode::Huge}, {"empty", Mode::Empty}};
    for (const auto& [text, mode] : names) {
        if (text == name) {
            return mode;
        }
    }
    return std::nullopt;
}

std::string randomHex(std::size_t length) {
    std::random_device device;
    std::string text;
    for (std::size_t i = 0; i < length; ++i) {
        text.push_back("0123456789abcdef"[device() % 16]);
    }
    return text;
}

std::vector<std::string> segments(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t start = 1;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        parts.push_back(httplib::detail::decode_url(path.substr(start, slash - start), false));
        if (slash == std::string::npos) {
            break;
        }
        start = slash + 1;
    }
    while (!parts.empty() && parts.back().empty()) {
        parts.pop_back();
    }
    return parts;
}

class Peer {
public:
    Peer(std::optional<fs::path> data, Mode mode, std::string modePath, int stallMs, const std::string& accessToken,
         const std::string& serverToken, std::string analyticsKey)
        : data_(std::move(data)), mode_(mode), modePath_(std::move(modePath)), stallMs_(stallMs),
          accessToken_(accessToken.empty() ? "social" + randomHex(16) : accessToken),
          serverToken_(serverToken.empty() ? "server" + randomHex(16) : serverToken),
          analyticsKey_(std::move(analyticsKey)) {
        world_ = tovik::peer::sampleWorld();
        if (data_) {
            std::ifstream saved(*data_ / "peer.json");
            json read = json::parse(saved, nullptr, false);
            if (saved && !read.is_discarded() && read.is_object()) {
                world_ = read;
            }
            if (world_.contains("tokens")) {
                accessToken_ = world_["tokens"].value("access", accessToken_);
                serverToken_ = world_["tokens"].value("server", serverToken_);
            }
        }
        world_["tokens"] = {{"access", accessToken_}, {"server", serverToken_}};
    }

    void route(httplib::Server& server) {
        const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
            serve(request, response);
        };
        server.Get(".*", handle);
        server.Post(".*", handle);
    }

    /// Spoils the first reply of every endpoint with the kind that this run picks; `stranger` is another host.
    void setHostile(int run, std::string stranger, std::string onlyEndpoint) {
        hostileRun_ = run;
        stranger_ = std::move(stranger);
        onlyEndpoint_ = std::move(onlyEndpoint);
    }
    /// Fails the first request of every endpoint with a status 500, as a server that is briefly down.
    void setFailFirst() { failFirst_ = true; }

    /// The address the peer listens on, known once it is bound.
    void setBase(std::string base) { base_ = std::move(base); }
    [[nodiscard]] const std::string& base() const { return base_; }

    void writeSettings(int port) const {
        const std::string base = "http://127.0.0.1:" + std::to_string(port);
        // Written aside and renamed, so that whoever waits for the file never reads half of it.
        const fs::path aside = *data_ / "settings.new";
        std::ofstream settings(aside);
        settings << "server_url=" << base << "\n"
                 << "statistic_url=" << base << "/restv1\n"
                 << "social_url=" << base << "/graph\n"
                 << "social_token=" << accessToken_ << "\n"
                 << "facebook.appId=local\n"
                 << "facebook.openGraphURL=" << base << "/og/\n"
                 << "android.statistic.key=" << analyticsKey_ << "\n";
        settings.close();
        std::error_code error;
        fs::rename(aside, *data_ / "settings", error);
    }

private:
    void serve(const httplib::Request& request, httplib::Response& response) {
        const std::vector<std::string> path = segments(request.path);
        Mode mode;
        {
            std::lock_guard lock(mutex_);
            record(request);
            mode = request.path.rfind(modePath_, 0) == 0 ? mode_ : Mode::Normal;
        }
        if (!path.empty() && path[0] == "control") {
            control(path, request, response);
            return;
        }
        switch (mode) {
        case Mode::Normal:
            break;
        case Mode::Fail:
            response.status = 500;
            response.set_content("{\"error\": \"told to fail\"}", "application/json");
            return;
        case Mode::Stall:
            std::this_thread::sleep_for(std::chrono::milliseconds(stallMs_));
            break;
        case Mode::Nonsense:
            response.set_content("{\"token\": \"cut off", "application/json");
            return;
        case Mode::Wrong:
            response.set_content("[42, \"forty-two\", {\"mid\": 7}]", "application/json");
            return;
        case Mode::Huge:
            response.set_content(std::string(40u << 20, '['), "application/json");
            return;
        case Mode::Empty:
            response.set_content("", "application/json");
            return;
        }
        std::string kind;
        {
            std::lock_guard lock(mutex_);
            if (!answer(path, request, response)) {
                response.status = 404;
                response.set_content("{\"error\": \"no such thing\"}", "application/json");
            }
            kind = hostileKind(path);
        }
        if (!kind.empty()) {
            tovik::peer::spoil(kind, request, response, stranger_);
        }
    }

    /// The bad kind for this request, or "" when it is answered well: only the first request of an endpoint is spoilt.
    std::string hostileKind(const std::vector<std::string>& path) {
        if ((hostileRun_ < 0 && !failFirst_) || path.empty()) {
            return {};
        }
        const auto at = [&](std::size_t i) { return i < path.size() ? path[i] : std::string(); };
        std::string endpoint = at(0) == "restv1" ? "restv1" : at(0) + "/" + at(1);
        if (at(0) == "graph") {
            endpoint = at(1) == "me" ? "graph/me/" + at(2) : "graph/picture";
        } else if (at(0) == "player" && at(1) == "get") {
            endpoint += "/" + at(2);
        }
        if ((!onlyEndpoint_.empty() && endpoint != onlyEndpoint_) || !spoilt_.insert(endpoint).second) {
            return {};
        }
        const std::string kind = failFirst_ ? "fail" : tovik::peer::hostileKindFor(endpoint, hostileRun_);
        if (kind.empty()) {
            return {};
        }
        if (data_) {
            std::ofstream(*data_ / "hostile.log", std::ios::app) << endpoint << " " << kind << "\n";
        }
        return kind;
    }

    void control(const std::vector<std::string>& path, const httplib::Request& request, httplib::Response& response) {
        if (path.size() == 2 && path[1] == "mode" && request.method == "POST") {
            const std::size_t space = request.body.find(' ');
            if (const auto mode = modeNamed(request.body.substr(0, space))) {
                std::lock_guard lock(mutex_);
                mode_ = *mode;
                modePath_ = space == std::string::npos ? "/" : request.body.substr(space + 1);
                response.set_content("ok", "text/plain");
                return;
            }
        }
        response.status = 400;
        response.set_content("modes: normal, fail, stall, nonsense, wrong, huge, empty; then a path prefix",
                             "text/plain");
    }

    void record(const httplib::Request& request) {
        if (!data_) {
            return;
        }
        std::ofstream log(*data_ / "requests.log", std::ios::app);
        // The query too: the analytics messages travel in it.
        log << request.method << " " << (request.target.empty() ? request.path : request.target) << " " << request.body
            << "\n";
    }

    void save() {
        if (data_) {
            std::ofstream(*data_ / "peer.json") << world_.dump(1);
        }
    }

    static void reply(httplib::Response& response, const json& value) {
        response.set_content(value.dump(), "application/json");
    }

    /// Refuses a call whose token is not the one this peer gave.
    bool refused(const std::string& token, httplib::Response& response) const {
        if (token == serverToken_) {
            return false;
        }
        response.status = 401;
        reply(response, {{"error", "bad token"}});
        return true;
    }

    bool answer(const std::vector<std::string>& path, const httplib::Request& request, httplib::Response& response) {
        const auto at = [&](std::size_t i) { return i < path.size() ? path[i] : std::string(); };
        const std::string head = at(0) + "/" + at(1);
        if (head == "fb/auth") {
            if (path.size() != 3 || at(2) != accessToken_) {
                response.status = 401;
                reply(response, {{"error", "bad access token"}});
            } else {
                reply(response, {{"token", serverToken_}});
            }
            return true;
        }
        if (head == "player/sync" && request.method == "POST") {
            if (!refused(at(2), response)) {
                sync(request, response);
            }
            return true;
        }
        if (head == "player/getIDs") {
            json states = json::array();
            for (std::size_t i = 2; i < path.size(); ++i) {
                for (const json& entry : world_["friends"]) {
                    if (entry["profile"]["id"] == path[i]) {
                        states.push_back(entry["state"]);
                    }
                }
            }
            reply(response, states);
            return true;
        }
        if (head == "player/get" && at(2) == "giftsSent") {
            if (!refused(at(3), response)) {
                reply(response, world_["giftsSent"]);
            }
            return true;
        }
        if ((head == "player/sendGift" || head == "player/sendRequest") && request.method == "POST") {
            if (!refused(at(2), response)) {
                sent(at(1), request, response);
            }
            return true;
        }
        if (head == "mail/list" && at(2) == "3") {
            if (!refused(at(3), response)) {
                reply(response, world_["mails"]);
            }
            return true;
        }
        if (head == "mail/get") {
            if (!refused(at(2), response)) {
                json kept = json::array();
                for (const json& mail : world_["mails"]) {
                    if (std::find(path.begin() + 3, path.end(), mail.value("mid", "")) == path.end()) {
                        kept.push_back(mail);
                    }
                }
                world_["mails"] = kept;
                save();
                reply(response, json::object());
            }
            return true;
        }
        if (head == "money/customizedetails" && path.size() == 6) {
            response.set_content(tovik::peer::productPage(at(5)), "application/xhtml+xml");
            return true;
        }
        if (head == "money/mobile") {
            reply(response, json::object());
            return true;
        }
        if (head == "server/promoconfig") {
            reply(response,
                  {{"lastUpdate", 1},
                   {"items",
                    json::array(
                        {{{"item_id", "android_level_end"}, {"chance", 1}, {"minLevel", 1}, {"maxLevel", 0}},
                         {{"item_id", "android_lives_end"}, {"chance", 0.5}, {"minLevel", 3}, {"maxLevel", 0}}})}});
            return true;
        }
        if (head == "server/promobanner") {
            // One banner, for the slot at the end of a level.
            if (at(3) == "android_level_end") {
                reply(response, {{"banner", base_ + "/promo/banner.png"},
                                 {"project", "BubbleFarm"},
                                 {"link", "https://games.invalid/bubble-farm"},
                                 {"androidLink", "market://details?id=invalid.bubblefarm"},
                                 {"iosLink", ""}});
            } else {
                reply(response, {{"error", true}});
            }
            return true;
        }
        if (head == "promo/banner.png") {
            response.set_content(tovik::peer::bannerPng(), "image/png");
            return true;
        }
        if (at(0) == "restv1") {
            response.set_content("ok", "text/plain");
            return true;
        }
        if (at(0) == "graph") {
            return graph(path, request, response);
        }
        return false;
    }

    void sync(const httplib::Request& request, httplib::Response& response) {
        json state = json::parse(request.get_param_value("data"), nullptr, false);
        if (state.is_discarded() || !state.is_object()) {
            response.status = 400;
            reply(response, {{"error", "no state"}});
            return;
        }
        const std::string id = world_["me"]["id"];
        json& stored = world_["players"][id];
        if (!stored.is_object()) {
            stored = {{"id", id}, {"levels", json::array()}};
        }
        // The best of each level is kept, whichever side holds it.
        if (state.contains("levels") && state["levels"].is_array()) {
            for (const json& level : state["levels"]) {
                if (!level.is_object() || !level.contains("ident")) {
                    continue;
                }
                bool known = false;
                for (json& mine : stored["levels"]) {
                    if (mine["ident"] == level["ident"]) {
                        known = true;
                        for (const char* key : {"points", "starsNum", "attempts"}) {
                            if (level.contains(key) && level[key].is_number() &&
                                (!mine.contains(key) || level[key] > mine[key])) {
                                mine[key] = level[key];
                            }
                        }
                    }
                }
                if (!known) {
                    stored["levels"].push_back(level);
                }
            }
        }
        save();
        reply(response, {{"id", id}, {"levels", stored["levels"]}});
    }

    void sent(const std::string& kind, const httplib::Request& request, httplib::Response& response) {
        const json to = json::parse(request.get_param_value("to"), nullptr, false);
        if (to.is_discarded() || !to.is_array()) {
            response.status = 400;
            reply(response, {{"error", "\"to\" is no list"}});
            return;
        }
        for (const json& id : to) {
            if (kind == "sendGift" &&
                std::find(world_["giftsSent"].begin(), world_["giftsSent"].end(), id) == world_["giftsSent"].end()) {
                world_["giftsSent"].push_back(id);
            }
        }
        world_["sent"].push_back({{"kind", kind}, {"msg", request.get_param_value("msg")}, {"to", to}});
        save();
        reply(response, json::object());
    }

    bool graph(const std::vector<std::string>& path, const httplib::Request& request, httplib::Response& response) {
        if (path.size() == 3 && path[2] == "picture") {
            response.set_content(tovik::peer::picturePng(path[1]), "image/png");
            return true;
        }
        if (request.get_header_value("Authorization") != "Bearer " + accessToken_) {
            response.status = 401;
            reply(response, {{"error", "bad access token"}});
            return true;
        }
        const std::string what = path.size() > 2 ? path[1] + "/" + path[2] : path.size() > 1 ? path[1] : "";
        if (what == "me") {
            reply(response, world_["me"]);
        } else if (what == "me/friends") {
            json data = json::array();
            for (const json& entry : world_["friends"]) {
                data.push_back(entry["profile"]);
            }
            reply(response, {{"data", data}});
        } else if (what == "me/invitable_friends") {
            json data = json::array();
            for (json entry : world_["invitable"]) {
                const std::string id = entry["id"];
                entry["picture"] = {{"data", {{"is_silhouette", false}, {"url", base_ + "/graph/" + id + "/picture"}}}};
                data.push_back(entry);
            }
            reply(response, {{"data", data}});
        } else {
            return false;
        }
        return true;
    }

    std::string base_;
    int hostileRun_ = -1;
    bool failFirst_ = false;
    std::string onlyEndpoint_;
    std::string stranger_;
    std::set<std::string> spoilt_;
    std::optional<fs::path> data_;
    Mode mode_;
    std::string modePath_;
    int stallMs_;
    std::string accessToken_;
    std::string serverToken_;
    std::string analyticsKey_;
    json world_;
    std::mutex mutex_;
};

} // namespace

// A fault of the peer itself ends it with the runtime's message, which is what the tests that start it want to see.
int main(int argc, char** argv) { // NOLINT(bugprone-exception-escape)
    CLI::App app{"The local peer of the game's online services, for tests: loopback only."};
    std::string dataDir;
    int port = 0;
    std::string modeName = "normal";
    int stallMs = 35000;
    app.add_option("--data", dataDir, "keep the data here, write DIR/settings and log to DIR/requests.log");
    app.add_option("--port", port, "the port; a free one when 0")->check(CLI::Range(0, 65535));
    std::string modePath = "/";
    app.add_option("--mode", modeName, "normal, fail, stall, nonsense, wrong, huge or empty");
    app.add_option("--mode-path", modePath, "spoil only the requests whose path starts with this");
    app.add_option("--stall-ms", stallMs, "how long a stalled reply waits")->check(CLI::Range(0, 600000));
    int hostile = -1;
    app.add_option("--hostile", hostile, "spoil the first reply of every endpoint with a bad kind that run RUN picks")
        ->check(CLI::Range(0, 1000));
    std::string onlyEndpoint;
    app.add_option("--hostile-endpoint", onlyEndpoint, "spoil only this endpoint (as hostile.log names it)");
    bool failFirst = false;
    app.add_flag("--fail-first", failFirst, "fail the first request of every endpoint with a status 500");
    std::string accessToken;
    std::string serverToken;
    std::string analyticsKey = "local";
    app.add_option("--access-token", accessToken, "the social network's token (default: a random one)");
    app.add_option("--server-token", serverToken, "the game server's token (default: a random one)");
    app.add_option("--analytics-key", analyticsKey, "the analytics key written into the settings");
    CLI11_PARSE(app, argc, argv);

    const auto mode = modeNamed(modeName);
    if (!mode) {
        std::cerr << "local-services: no mode \"" << modeName << "\"\n";
        return 2;
    }
    std::optional<fs::path> data;
    if (!dataDir.empty()) {
        std::error_code error;
        fs::create_directories(dataDir, error);
        if (error) {
            std::cerr << "local-services: cannot make " << dataDir << ": " << error.message() << "\n";
            return 2;
        }
        data = fs::path(dataDir);
    }
    Peer peer(data, *mode, modePath, stallMs, accessToken, serverToken, analyticsKey);
    if (failFirst) {
        peer.setFailFirst();
    }
    httplib::Server server;
    peer.route(server);
    // Another host, for the redirects that lead away: it only notes what reaches it.
    httplib::Server stranger;
    std::thread strangerThread;
    if (hostile >= 0) {
        const auto note = [data](const httplib::Request& request, httplib::Response& response) {
            if (data) {
                std::ofstream(*data / "stranger.log", std::ios::app)
                    << request.method << " " << request.target << " " << request.body << " "
                    << request.get_header_value("Authorization") << "\n";
            }
            response.set_content("{}", "application/json");
        };
        stranger.Get(".*", note);
        stranger.Post(".*", note);
        const int strangerPort = stranger.bind_to_any_port("127.0.0.1");
        if (strangerPort <= 0) {
            std::cerr << "local-services: no port for the other host\n";
            return 1;
        }
        peer.setHostile(hostile, "http://127.0.0.1:" + std::to_string(strangerPort), onlyEndpoint);
        strangerThread = std::thread([&stranger] { stranger.listen_after_bind(); });
        strangerThread.detach();
    }
    const int bound =
        port == 0 ? server.bind_to_any_port("127.0.0.1") : (server.bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound <= 0) {
        std::cerr << "local-services: cannot listen on 127.0.0.1:" << port << "\n";
        return 1;
    }
    peer.setBase("http://127.0.0.1:" + std::to_string(bound));
    if (data) {
        peer.writeSettings(bound);
    }
    std::cout << peer.base() << std::endl;
    server.listen_after_bind();
    return 0;
}
