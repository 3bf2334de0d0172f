#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

namespace tovik::testing {

/// An HTTP server on 127.0.0.1 only, on a free port, for the tests of the network code. It answers a fixed set of
/// paths and remembers every request it was sent.
///
/// - GET /text, /binary (the bytes 0 to 255), /status/N, /big/N and /chunked/N (N bytes, with and without a length)
/// - GET /redirect/N (N more redirects, then "arrived"), /goto?to=ADDRESS (a redirect there)
/// - GET or POST /moved/CODE/ANYTHING?to=ADDRESS: a redirect with that status there; /loop: a redirect to itself
/// - GET /hold: answers only once `release` is called (or after ten seconds)
/// - POST /echo: answers with the body it was sent
class LoopbackServer {
public:
    struct Seen {
        std::string method;
        std::string path;
        std::string body;
        std::string contentType;
        httplib::Params params;
        std::string authorization;
    };

    LoopbackServer() : LoopbackServer(std::make_unique<httplib::Server>(), "http") {}

    /// Serves the same paths on a server made elsewhere, an https one for example.
    LoopbackServer(std::unique_ptr<httplib::Server> server, std::string scheme)
        : server_(std::move(server)), scheme_(std::move(scheme)) {
        route();
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        // Stopping a server that has not begun to listen would leave its thread running.
        while (!server_->is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    ~LoopbackServer() {
        release();
        server_->stop();
        thread_.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    [[nodiscard]] std::string url(const std::string& path) const {
        return scheme_ + "://127.0.0.1:" + std::to_string(port_) + path;
    }
    [[nodiscard]] int port() const { return port_; }

    void release() {
        std::lock_guard lock(mutex_);
        released_ = true;
        wake_.notify_all();
    }

    [[nodiscard]] std::vector<Seen> seen() const {
        std::lock_guard lock(mutex_);
        return seen_;
    }

private:
    void remember(const httplib::Request& request) {
        std::lock_guard lock(mutex_);
        seen_.push_back(Seen{request.method, request.path, request.body, request.get_header_value("Content-Type"),
                             request.params, request.get_header_value("Authorization")});
    }

    void route() {
        auto& s = *server_;
        s.Get("/text", [this](const httplib::Request& rq, httplib::Response& rs) {
            remember(rq);
            rs.set_content("hello, world", "text/plain");
        });
        s.Get("/binary", [this](const httplib::Request& rq, httplib::Response& rs) {
            remember(rq);
            std::string bytes;
            for (int i = 0; i < 256; ++i) {
                bytes += static_cast<char>(i);
            }
            rs.set_content(bytes, "application/octet-stream");
        });
        s.Get(R"(/status/(\d+))", [this](const httplib::Request& rq, httplib::Response& rs) {
            remember(rq);
            rs.status = std::stoi(rq.matches[1]);
            rs.set_content("status " + std::string(rq.matches[1]), "text/plain");
        });
        s.Get(R"(/big/(\d+))", [this](const httplib::Request& rq, httplib::Response& rs) {
            remember(rq);
            rs.set_content(std::string(std::stoul(rq.matches[1]), 'b'), "application/octet-stream");
        });
        s.Get(R"(/chunked/(\d+))", [this](const httplib::Request& rq, httplib::Response& rs) {
            remember(rq);
            const std::size_t total = std::stoul(rq.matches[1]);
            rs.set_chunked_content_provider(
                "application/octet-stream",
                [total, sent = std::size_t{0}](std::size_t, httplib::DataSink& sink) mutable {
                    const std::string piece(std::min<std::size_t>(100, total - sent), 'c');
                    sent += piece.size();
                    sink.write(piece.data(), piece.size());
                    if (sent == total) {
                        sink.done();
                    }
                    return true;
                });
        });
        s.Get(R"(/redirect/(\d+))", [this](const httplib::Request& rq, httplib::Response& rs) {
            remember(rq);
            const int left = std::stoi(rq.matches[1]);
            if (left == 0) {
                rs.set_content("arrived", "text/plain");
            } else {
                rs.set_redirect("/redirect/" + std::to_string(left - 1));
            }
        });
        s.Get("/goto", [this](const httplib::Request& rq, httplib::Response& rs) {
            remember(rq);
            rs.set_redirect(rq.get_param_value("to"));
        });
        const auto moved = [this](const httplib::Request& rq, httplib::Response& rs) {
            remember(rq);
            rs.set_redirect(rq.get_param_value("to"), std::stoi(rq.matches[1]));
        };
        s.Get(R"(/moved/(\d+)(/.*)?)", moved);
        s.Post(R"(/moved/(\d+)(/.*)?)", moved);
        s.Get("/loop", [this](const httplib::Request& rq, httplib::Response& rs) {
            remember(rq);
            rs.set_redirect("/loop");
        });
        s.Get("/hold", [this](const httplib::Request& rq, httplib::Response& rs) {
            remember(rq);
            std::unique_lock lock(mutex_);
            wake_.wait_for(lock, std::chrono::seconds(10), [this] { return released_; });
            rs.set_content("held", "text/plain");
        });
        s.Post("/echo", [this](const httplib::Request& rq, httplib::Response& rs) {
            remember(rq);
            rs.set_content(rq.body, "text/plain");
        });
    }

    std::unique_ptr<httplib::Server> server_;
    std::string scheme_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool released_ = false;
    std::vector<Seen> seen_;
};

} // namespace tovik::testing
