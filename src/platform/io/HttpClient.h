#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/io/Bytes.h"

namespace tovik {

class Object;

/// One request: a GET, or a POST of form fields or of a raw body.
struct HttpRequest {
    enum class Method { Get, Post };
    using Fields = std::vector<std::pair<std::string, std::string>>;

    Method method = Method::Get;
    std::string url;
    /// Sent form-encoded, in this order, as the body of a POST.
    Fields form;
    Fields headers;
    /// Path segments that the log must never show, such as a short token that does not look like one: each is
    /// hidden as "***" wherever the address is shown.
    std::vector<std::string> secrets;

    [[nodiscard]] static HttpRequest get(std::string url);
    [[nodiscard]] static HttpRequest post(std::string url, Fields form);
};

/// How a request ended. Text and binary replies alike arrive as bytes.
struct HttpReply {
    enum class Outcome {
        /// The reply came; `status` is below 400, or 0 for a packaged file.
        Complete,
        /// No usable reply: the transfer failed, timed out, passed the size limit, the file is missing, or the server
        /// answered with a status of 400 or more (the reply's body is then kept).
        IoError,
        /// Refused for safety: a scheme other than http and https, a path out of the application directory, or a
        /// certificate that does not check.
        SecurityError,
    };
    Outcome outcome = Outcome::IoError;
    int status = 0;
    Bytes body;
    /// What went wrong; it never holds the address beyond its redacted form.
    std::string error;

    [[nodiscard]] bool ok() const { return outcome == Outcome::Complete; }
    [[nodiscard]] std::string text() const { return textOf(body); }
};

struct HttpSettings {
    std::chrono::milliseconds connectTimeout{10000};
    std::chrono::milliseconds totalTimeout{30000};
    /// A longer reply is cut off and fails.
    std::size_t maxReplyBytes = 32u << 20;
    int maxRedirects = 5;
    /// Certificates are checked against this bundle of authorities; empty means the system's.
    std::filesystem::path caFile;
    std::string userAgent = "tovik";
};

/// Fetches addresses between frames: http and https through one multi-transfer, polled once a frame from the main loop
/// with no thread of its own, and packaged files (addresses without a scheme) from the application directory. A
/// request never ends inside the call that started it: its callback runs on the main thread in a later `poll`.
///
/// Every request has an owner and is cancelled, unheard, once its owner dies or is disposed. Addresses are logged
/// only in their redacted form.
class HttpClient {
public:
    using Done = std::function<void(const HttpReply&)>;
    using Id = std::uint64_t;

    explicit HttpClient(std::filesystem::path applicationDirectory, HttpSettings settings = {});
    /// Cancels every request; no callback runs.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// Starts a request. `owner` must be an object made by `make`.
    Id send(const HttpRequest& request, const Object& owner, Done done);
    /// Ends a request unheard; an id that has ended does nothing.
    void cancel(Id id);
    /// A packaged file's bytes, read in this call, for a picture wanted on the very next frame; none for an address
    /// of another kind or a file that cannot be read, which `send` then reports in its usual way.
    [[nodiscard]] std::optional<Bytes> readPackagedNow(std::string_view url) const;

    /// Moves the transfers on and delivers the requests that have ended. Call once a frame.
    void poll();
    /// Blocks until a transfer has something to do or `timeout` passes, without delivering anything; for the driver
    /// and the tests, which wait for replies in real time.
    void wait(std::chrono::milliseconds timeout);

    /// Requests started and not yet delivered or cancelled.
    [[nodiscard]] std::size_t inFlight() const;

    [[nodiscard]] const HttpSettings& settings() const;

    /// The form encoding of fields (application/x-www-form-urlencoded): each name and value percent-encoded as UTF-8,
    /// pairs joined by "&".
    [[nodiscard]] static std::string formEncode(const HttpRequest::Fields& fields);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace tovik
