/*
 * Runs a small HTTP server inside the test process so that client code can be tested over real
 * connections. The constructor returns once the server is running on a free port; a test then
 * scripts replies by path prefix, lets the client send, and reads back what arrived. Requests are
 * answered on the server's own threads, so the scripted replies, the remembered requests and the
 * release flag are shared under one mutex. A reply can be held back to act as a stalled server
 * until release is called.
 */
#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

namespace tovik::testing {

/// A stand-in game server on 127.0.0.1: every request is remembered and answered with the reply scripted for the
/// longest matching path prefix ("[]" when none matches). "/player/getIDs/" answers with one state {"id"} for each id
/// of its path, and fails with 500 for an id that begins with "fail".
class GameServerStub {
public:
    struct Reply {
        int status = 200;
        std::string body = "[]";
        /// Holds the reply back until `release` (or ten seconds).
        bool hold = false;
    };
    struct Seen {
        std::string method;
        /// The path as sent, still percent-encoded.
        std::string target;
        // Holds the query parameters as well as the fields of a posted form.
        httplib::Params params;
    };

    GameServerStub() {
        server_.Get(".*", [this](const httplib::Request& rq, httplib::Response& rs) { answer(rq, rs); });
        server_.Post(".*", [this](const httplib::Request& rq, httplib::Response& rs) { answer(rq, rs); });
        // Binding comes before the thread starts, so the port is known and fixed by the time
        // base() can be called.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Without this wait a test could send its first request, or destroy the stub, before the
        // server loop runs.
        while (!server_.is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~GameServerStub() {
        // A handler still holding a reply would otherwise keep the join waiting for up to ten
        // seconds.
        release();
        server_.stop();
        thread_.join();
    }
    GameServerStub(const GameServerStub&) = delete;
    GameServerStub& operator=(const GameServerStub&) = delete;

    [[nodiscard]] std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    [[nodiscard]] int port() const { return port_; }

    void script(const std::string& prefix, Reply reply) {
        std::lock_guard lock(mutex_);
        replies_[prefix] = std::move(reply);
    }
    void release() {
        std::lock_guard lock(mutex_);
        // The flag is not set back, so replies scripted with hold after a release go out at once.
        released_ = true;
        wake_.notify_all();
    }
    // Hands out a copy, since server threads may add to the list while the test reads.
    [[nodiscard]] std::vector<Seen> seen() const {
        std::lock_guard lock(mutex_);
        return seen_;
    }

private:
    void answer(const httplib::Request& rq, httplib::Response& rs) {
        std::unique_lock lock(mutex_);
        const std::string target = rq.target.substr(0, rq.target.find('?'));
        // Remembered before the reply is chosen, so failed and held requests are counted as well.
        seen_.push_back(Seen{rq.method, target, rq.params});
        const std::string friends = "/player/getIDs/";
        // This branch comes before the scripted replies, so a script for this prefix has no
        // effect.
        if (target.rfind(friends, 0) == 0) {
            std::string states = "[";
            std::size_t start = friends.size();
            while (start < target.size()) {
                // Splits at raw slashes only: "u1/u2" gives two ids, while an escaped "x%2Fy"
                // stays one. Past the last slash find returns npos, which min turns into the end
                // of the path.
                const std::size_t slash = std::min(target.find('/', start), target.size());
                const std::string id = target.substr(start, slash - start);
                if (id.rfind("fail", 0) == 0) {
                    rs.status = 500;
                    return;
                }
                states += (states.size() > 1 ? ",{\"id\":\"" : "{\"id\":\"") + id + "\"}";
                start = slash + 1;
            }
            rs.set_content(states + "]", "application/json");
            return;
        }
        // The reply is copied because waiting below gives up the mutex, and script() may then
        // change the map.
        Reply reply;
        std::size_t best = 0;
        for (const auto& [prefix, scripted] : replies_) {
            // With "/mail/" and "/mail/list/3/" both scripted, the longer one answers
            // "/mail/list/3/x". Starting from 0 with >= lets an empty prefix match too, as a reply
            // for any path.
            if (target.rfind(prefix, 0) == 0 && prefix.size() >= best) {
                best = prefix.size();
                reply = scripted;
            }
        }
        if (reply.hold) {
            // The wait unlocks the mutex, so other requests and release() get through meanwhile.
            // After ten seconds the reply is sent anyway.
            wake_.wait_for(lock, std::chrono::seconds(10), [this] { return released_; });
        }
        rs.status = reply.status;
        rs.set_content(reply.body, "application/json");
    }

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool released_ = false;
    std::map<std::string, Reply> replies_;
    std::vector<Seen> seen_;
};

} // namespace tovik::testing
