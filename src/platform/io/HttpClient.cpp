/*
 * Runs HTTP requests and reads of packaged files behind one asynchronous interface, driven by
 * regular polling. Sending resolves the address and either hands a transfer to curl's multi handle
 * or queues a local answer; polling drops requests whose owner has gone, gathers local answers and
 * finished transfers, follows redirects and then runs the callbacks. Pending requests sit in one
 * map by id, which owns them, so cancelling is a removal from that map. Redirects are handled here
 * and not by curl, because where a request may go depends on what it carries. No callback runs
 * inside the call that sends its request.
 */
#include "platform/io/HttpClient.h"

#include <algorithm>
#include <cctype>
#include <curl/curl.h>
#include <deque>
#include <map>
#include <mutex>

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/OwnerLink.h"
#include "platform/io/Address.h"
#include "platform/io/Files.h"

namespace tovik {

HttpRequest HttpRequest::get(std::string url) {
    HttpRequest request;
    request.url = std::move(url);
    return request;
}

HttpRequest HttpRequest::post(std::string url, Fields form) {
    HttpRequest request;
    request.method = Method::Post;
    request.url = std::move(url);
    request.form = std::move(form);
    return request;
}

std::string HttpClient::formEncode(const HttpRequest::Fields& fields) {
    std::string encoded;
    // Two fields a=1 and b=2 become "a=1&b=2". The test for an empty text is enough to place the
    // separator, as each pair adds at least its "=".
    for (const auto& [name, value] : fields) {
        if (!encoded.empty()) {
            encoded += '&';
        }
        encoded += address::percentEncode(name);
        encoded += '=';
        encoded += address::percentEncode(value);
    }
    return encoded;
}

namespace {

// The library's global set-up must not run twice at once, so clients made on different threads
// share this one call.
void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Picks out the failures of certificates, encryption and refused schemes, which `finish` reports
// as a SecurityError; the remaining codes become an IoError.
bool isSecurityFailure(CURLcode code) {
    switch (code) {
    case CURLE_UNSUPPORTED_PROTOCOL: // a redirect to a refused scheme
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
        return true;
    default:
        return false;
    }
}

/// A request whose reply comes from the disk or from a refusal: it is answered in the next poll.
struct Local {
    HttpClient::Id id = 0;
    HttpReply reply;
};

// One request from `send` to its delivery. `configure` gives curl raw pointers to this object and
// to its buffers, so it has to stay at one address while the handle lives; the map therefore holds
// it by unique_ptr.
struct Transfer {
    HttpClient::Id id = 0;
    /// The request as it was made; a redirect that is followed changes its address and perhaps its method.
    HttpRequest request;
    /// Redirects followed so far.
    int redirects = 0;
    /// When the whole chain of redirects must have ended.
    std::chrono::steady_clock::time_point deadline;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    OwnerLink owner;
    HttpClient::Done done;
    std::string shownUrl;
    // The encoded form. Curl does not copy the post data it is pointed to, so the text must
    // outlive the transfer.
    std::string body;
    /// The file of a packaged request, relative to the application directory.
    std::string packaged;
    Bytes received;
    std::size_t limit = 0;
    // Set by `receive` when it stops a reply, since curl itself reports just a write error.
    bool overLimit = false;
    char errorText[CURL_ERROR_SIZE] = {};
    /// Set for a packaged or refused request, which has no transfer.
    std::optional<HttpReply> local;

    // Frees the handle, which must have left the multi handle by then; `remove`, `deliver` and the
    // client's destructor take it out first.
    ~Transfer() {
        if (headers != nullptr) {
            curl_slist_free_all(headers);
        }
        if (easy != nullptr) {
            curl_easy_cleanup(easy);
        }
    }
};

// Curl's write callback, called for each piece of the body. With a limit of 1000 and 900 bytes
// held, a piece of 100 is taken and one of 101 ends the transfer. It counts what arrives, and so
// also covers replies that do not announce their length.
std::size_t receive(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    if (transfer->received.size() + bytes > transfer->limit) {
        transfer->overLimit = true;
        return 0; // ends the transfer with a write error
    }
    transfer->received.insert(transfer->received.end(), data, data + bytes);
    return bytes;
}

/// Scheme, host and port of an address, as curl reads it ("http://127.0.0.1:8080"), or none when it has no host.
std::optional<std::string> originOf(const std::string& url) {
    CURLU* parsed = curl_url();
    if (parsed == nullptr) {
        return std::nullopt;
    }
    std::optional<std::string> origin;
    char* scheme = nullptr;
    char* host = nullptr;
    char* port = nullptr;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK) {
        std::string text = std::string(scheme) + "://" + host + ":" + port;
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        origin = std::move(text);
    }
    // Reached on failure too, where some of the three may still be null; curl_free accepts that.
    curl_free(scheme);
    curl_free(host);
    curl_free(port);
    curl_url_cleanup(parsed);
    return origin;
}

/// Whether a request carries anything of the player's: a body, a header (such as an authorisation) or a secret in
/// its address.
bool carriesPrivate(const HttpRequest& request) {
    return request.method == HttpRequest::Method::Post || !request.headers.empty() ||
           std::any_of(request.secrets.begin(), request.secrets.end(), [](const std::string& s) { return !s.empty(); });
}

/// Hides every secret of a request, as written and percent-encoded, in a text such as a library's message.
std::string withoutSecrets(std::string text, const std::vector<std::string>& secrets) {
    for (const std::string& secret : secrets) {
        for (const std::string& form : {secret, address::percentEncode(secret)}) {
            if (form.empty()) {
                continue;
            }
            // The search goes on after the three stars just put in. Starting again at `at` would
            // not end for a secret that is itself a star.
            for (std::size_t at = text.find(form); at != std::string::npos; at = text.find(form, at + 3)) {
                text.replace(at, form.size(), "***");
            }
        }
    }
    return text;
}

// The status stays 0 when no server answered, as for a refused address or a packaged file.
HttpReply failure(HttpReply::Outcome outcome, std::string error, int status = 0) {
    HttpReply reply;
    reply.outcome = outcome;
    reply.error = std::move(error);
    reply.status = status;
    return reply;
}

} // namespace

// What the client keeps between calls. An id in `localQueue` may have lost its entry in
// `transfers` through a cancel, so the queue is checked against the map when it is read.
struct HttpClient::State {
    std::filesystem::path applicationDirectory;
    HttpSettings settings;
    CURLM* multi = nullptr;
    Id nextId = 1;
    std::map<Id, std::unique_ptr<Transfer>> transfers;
    /// Packaged and refused requests in the order they were made, answered at the next poll.
    std::deque<Id> localQueue;

    // Turns a finished transfer into its reply. A status of 400 or more is an IoError that still
    // carries the server's body. A 3xx reply without a target to go to, such as a 304, ends here
    // as Complete.
    HttpReply finish(Transfer& transfer, CURLcode code) {
        long status = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        if (code == CURLE_OK) {
            HttpReply reply;
            reply.status = static_cast<int>(status);
            reply.body = std::move(transfer.received);
            if (status >= 400) {
                reply.outcome = HttpReply::Outcome::IoError;
                reply.error = "The server answered with the status " + std::to_string(status);
            } else {
                reply.outcome = HttpReply::Outcome::Complete;
            }
            return reply;
        }
        // Comes before the general cases: `receive` stops a reply with a write error, whose own
        // text would hide the real reason. The other code is curl's refusal of a reply whose
        // announced length is too large.
        if (transfer.overLimit || code == CURLE_FILESIZE_EXCEEDED) {
            return failure(HttpReply::Outcome::IoError,
                           "The reply is larger than " + std::to_string(transfer.limit) + " bytes",
                           static_cast<int>(status));
        }
        // The buffer holds the more exact message when curl wrote one; otherwise the general text
        // for the code is used.
        const std::string detail = transfer.errorText[0] != '\0' ? transfer.errorText : curl_easy_strerror(code);
        if (isSecurityFailure(code)) {
            return failure(HttpReply::Outcome::SecurityError, "Refused for safety: " + detail,
                           static_cast<int>(status));
        }
        if (code == CURLE_OPERATION_TIMEDOUT) {
            return failure(HttpReply::Outcome::IoError, "The request timed out: " + detail, static_cast<int>(status));
        }
        return failure(HttpReply::Outcome::IoError, detail, static_cast<int>(status));
    }

    // Drops a request without calling back. An unknown id, or one already delivered, does nothing,
    // so cancelling twice is harmless.
    void remove(Id id) {
        auto found = transfers.find(id);
        if (found == transfers.end()) {
            return;
        }
        if (found->second->easy != nullptr) {
            curl_multi_remove_handle(multi, found->second->easy);
        }
        transfers.erase(found);
    }

    void deliver(Id id, HttpReply reply) {
        auto found = transfers.find(id);
        if (found == transfers.end()) {
            return;
        }
        // Taken out of the map before the callback runs, so that a callback which cancels its own
        // id finds nothing and the transfer stays alive until this method returns.
        std::unique_ptr<Transfer> transfer = std::move(found->second);
        if (transfer->easy != nullptr) {
            curl_multi_remove_handle(multi, transfer->easy);
        }
        transfers.erase(found);
        // Curl's messages and file errors may repeat parts of the address, so the secrets are
        // masked before the text reaches the log or the callback.
        reply.error = withoutSecrets(std::move(reply.error), transfer->request.secrets);
        if (!reply.ok()) {
            log::debug("Request to {} failed: {}", transfer->shownUrl, reply.error);
        }
        // Asked again here, as a callback delivered earlier in the same poll may have destroyed
        // this owner.
        if (transfer->owner.alive() && transfer->done) {
            uncaught::guard("request", [&] { transfer->done(reply); });
        }
    }

    /// The address a finished transfer is sent on to, when its reply is a redirect.
    static std::optional<std::string> redirectOf(Transfer& transfer, CURLcode code) {
        long status = 0;
        char* location = nullptr;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        if (code != CURLE_OK || status < 300 || status >= 400 ||
            curl_easy_getinfo(transfer.easy, CURLINFO_REDIRECT_URL, &location) != CURLE_OK || location == nullptr) {
            return std::nullopt;
        }
        // The text belongs to the curl handle, which `follow` destroys, so it is copied.
        return std::string(location);
    }

    /// Sends a transfer on to where its reply points, or the reply that ends it. Within the origin the request goes
    /// on as the web has it (307 and 308 keep the method and the body; the others turn a post into a get); to another
    /// host or port only a request that carries nothing of the player's follows, and then as a bare get.
    std::optional<HttpReply> follow(Transfer& transfer, const std::string& target) {
        long status = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        // With a maximum of 5, five redirects are followed and the sixth reply that redirects ends
        // the request.
        if (transfer.redirects >= settings.maxRedirects) {
            return failure(HttpReply::Outcome::IoError,
                           "More than " + std::to_string(settings.maxRedirects) + " redirects",
                           static_cast<int>(status));
        }
        const std::string scheme = address::schemeOf(target);
        if (scheme != "http" && scheme != "https") {
            return failure(HttpReply::Outcome::SecurityError,
                           "Refused for safety: a redirect to the scheme \"" + scheme + "\"", static_cast<int>(status));
        }
        // A request made over https may not be redirected to plain http, where its token could be read.
        if (address::schemeOf(transfer.request.url) == "https" && scheme != "https") {
            return failure(HttpReply::Outcome::SecurityError, "Refused for safety: a redirect from https to http",
                           static_cast<int>(status));
        }
        // The scheme is part of the origin, so a move from http to https on the same host counts
        // as another origin. A request that carries something private is refused there too.
        const auto from = originOf(transfer.request.url);
        const auto to = originOf(target);
        // A copy, so that a refusal below leaves the transfer's own request as it was. The secrets
        // go along with it, and later messages are still masked.
        HttpRequest next = transfer.request;
        next.url = target;
        // An address whose origin cannot be read is treated as foreign. Posts do not get past the
        // inner check, so a request that goes on from here is already a get, even after a 307.
        if (!from || !to || *from != *to) {
            if (carriesPrivate(transfer.request)) {
                return failure(HttpReply::Outcome::SecurityError,
                               "Refused for safety: a redirect to another host, " + address::redact(target),
                               static_cast<int>(status));
            }
            next.headers.clear();
        }
        // A post answered with 302 goes on as a get without its form; answered with 307 it is sent
        // again with both.
        if (status != 307 && status != 308) {
            next.method = HttpRequest::Method::Get;
            next.form.clear();
        }
        // Each hop gets what is left of the whole allowance: with 30 seconds in total and 12
        // spent, the next one may take 18.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(transfer.deadline - std::chrono::steady_clock::now());
        // Zero has to be stopped here, because curl reads a timeout of 0 as no timeout.
        if (left.count() <= 0) {
            return failure(HttpReply::Outcome::IoError, "The request timed out in its redirects",
                           static_cast<int>(status));
        }
        // The old handle leaves the multi handle before it is destroyed, and its header list is
        // freed after it. The pointer is then cleared because `configure` appends to whatever list
        // it finds.
        curl_multi_remove_handle(multi, transfer.easy);
        curl_easy_cleanup(transfer.easy);
        if (transfer.headers != nullptr) {
            curl_slist_free_all(transfer.headers);
            transfer.headers = nullptr;
        }
        // The redirect reply's own body must not count towards the limit or appear in front of the
        // final one.
        transfer.received.clear();
        transfer.overLimit = false;
        transfer.errorText[0] = '\0';
        transfer.easy = curl_easy_init();
        ++transfer.redirects;
        // Stored before `configure`, which reads it, and kept as the starting point for the checks
        // on the next redirect: each hop is compared with the one before it, not with the first
        // address.
        transfer.request = std::move(next);
        transfer.shownUrl = address::redact(transfer.request.url, transfer.request.secrets);
        // On failure the handle is destroyed and set to null, which tells `deliver` that there is
        // nothing to take out of the multi handle.
        if (transfer.easy == nullptr || !configure(transfer, transfer.request, left) ||
            curl_multi_add_handle(multi, transfer.easy) != CURLM_OK) {
            if (transfer.easy != nullptr) {
                curl_easy_cleanup(transfer.easy);
                transfer.easy = nullptr;
            }
            return failure(HttpReply::Outcome::IoError, "The redirect could not be followed");
        }
        return std::nullopt;
    }

    // Sets up a fresh handle for one hop; `send` and `follow` both use it. It returns false once
    // an option is refused, and the caller then drops the handle, so that no request leaves with a
    // setting missing, such as the certificate check.
    bool configure(Transfer& transfer, const HttpRequest& request, std::chrono::milliseconds timeout) {
        CURL* easy = transfer.easy;
        auto set = [&](CURLoption option, auto value) { return curl_easy_setopt(easy, option, value) == CURLE_OK; };
        bool ok = set(CURLOPT_URL, request.url.c_str());
        // Lets `poll` get from a finished handle back to its transfer.
        ok = ok && set(CURLOPT_PRIVATE, &transfer);
        ok = ok && set(CURLOPT_ERRORBUFFER, transfer.errorText);
        // Keeps curl from using signals for its timeouts, which would be unsound with several
        // threads.
        ok = ok && set(CURLOPT_NOSIGNAL, 1L);
        ok = ok && set(CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects are followed here, by `follow`, which knows what a request carries and where it may go.
        ok = ok && set(CURLOPT_FOLLOWLOCATION, 0L);
        ok = ok && set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings.connectTimeout.count()));
        ok = ok && set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
        // Refuses a reply by its announced length before the body arrives; `receive` enforces the
        // same limit on the bytes themselves.
        ok = ok && set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(settings.maxReplyBytes));
        ok = ok && set(CURLOPT_SSL_VERIFYPEER, 1L);
        // The value 2 asks that the certificate match the host name, in addition to the check of
        // its chain above.
        ok = ok && set(CURLOPT_SSL_VERIFYHOST, 2L);
        if (!settings.caFile.empty()) {
            ok = ok && set(CURLOPT_CAINFO, settings.caFile.c_str());
        }
        ok = ok && set(CURLOPT_USERAGENT, settings.userAgent.c_str());
        ok = ok && set(CURLOPT_WRITEFUNCTION, receive);
        ok = ok && set(CURLOPT_WRITEDATA, &transfer);
        if (request.method == HttpRequest::Method::Post) {
            transfer.body = formEncode(request.form);
            ok = ok && set(CURLOPT_POST, 1L);
            // The length is given separately, so the body may hold zero bytes and an empty form is
            // sent as an empty body.
            ok = ok && set(CURLOPT_POSTFIELDS, transfer.body.data());
            ok = ok && set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer.body.size()));
            transfer.headers = curl_slist_append(transfer.headers, "Content-Type: application/x-www-form-urlencoded");
        }
        for (const auto& [name, value] : request.headers) {
            transfer.headers = curl_slist_append(transfer.headers, (name + ": " + value).c_str());
        }
        if (transfer.headers != nullptr) {
            // Curl keeps the pointer and does not copy the list, so the transfer owns it until its
            // handle is gone.
            ok = ok && set(CURLOPT_HTTPHEADER, transfer.headers);
        }
        return ok;
    }
};

HttpClient::HttpClient(std::filesystem::path applicationDirectory, HttpSettings settings)
    : state_(std::make_unique<State>()) {
    initialiseCurlOnce();
    state_->applicationDirectory = std::move(applicationDirectory);
    state_->settings = std::move(settings);
    state_->multi = curl_multi_init();
    if (state_->multi == nullptr) {
        throw RuntimeError(RuntimeError::Kind::Error, 0, "The HTTP client could not start");
    }
}

// Pending requests end without their callbacks. Handles are taken out first, then destroyed with
// their transfers, and the multi handle goes last, the order in which curl wants them released.
HttpClient::~HttpClient() {
    for (auto& [id, transfer] : state_->transfers) {
        if (transfer->easy != nullptr) {
            curl_multi_remove_handle(state_->multi, transfer->easy);
        }
    }
    state_->transfers.clear();
    curl_multi_cleanup(state_->multi);
}

const HttpSettings& HttpClient::settings() const {
    return state_->settings;
}

HttpClient::Id HttpClient::send(const HttpRequest& request, const Object& owner, Done done) {
    // The link to the owner needs an object held by a shared pointer. In a constructor, or for an
    // object on the stack, there is none yet and the request would look orphaned at the next poll.
    if (owner.weak_from_this().expired()) {
        throw ArgumentError(0, "A request's owner must be an object made by make()");
    }
    // Ids begin at 1 and count upwards, so 0, the default of a transfer's id, is not given to a
    // request.
    const Id id = state_->nextId++;
    auto transfer = std::make_unique<Transfer>();
    transfer->id = id;
    transfer->owner = OwnerLink(&owner);
    transfer->done = std::move(done);
    transfer->request = request;
    transfer->shownUrl = address::redact(request.url, request.secrets);
    transfer->limit = state_->settings.maxReplyBytes;
    // Fixed once for the request and not moved by redirects, which share this one allowance.
    transfer->deadline = std::chrono::steady_clock::now() + state_->settings.totalTimeout;

    // Hands the transfer over to the map and queues its id, so it must be the last use of
    // `transfer` on its path. Being in the map lets a local answer be cancelled like a network
    // request.
    auto answerLater = [&](HttpReply reply) {
        transfer->local = std::move(reply);
        state_->localQueue.push_back(id);
        state_->transfers.emplace(id, std::move(transfer));
        return id;
    };

    std::string error;
    const auto resolved = address::resolve(request.url, &error);
    if (!resolved) {
        // An empty address is reported as a plain failure, any other that does not resolve as a
        // security refusal.
        return answerLater(
            failure(request.url.empty() ? HttpReply::Outcome::IoError : HttpReply::Outcome::SecurityError, error));
    }
    if (resolved->kind == address::Kind::Packaged) {
        // Read at the next poll, not now: nothing ends inside the call that started it.
        HttpReply reply;
        // Marks the answer as one to be read: `poll` opens the file only for a reply that is still
        // good and passes refusals on as they are.
        reply.outcome = HttpReply::Outcome::Complete;
        transfer->packaged = resolved->target;
        return answerLater(std::move(reply));
    }

    transfer->easy = curl_easy_init();
    // A failed set-up is answered at the next poll as well, so the caller has one way of learning
    // about failures. The handle is set to null because the transfer lives on in the map until
    // then.
    if (transfer->easy == nullptr || !state_->configure(*transfer, request, state_->settings.totalTimeout) ||
        curl_multi_add_handle(state_->multi, transfer->easy) != CURLM_OK) {
        if (transfer->easy != nullptr) {
            curl_easy_cleanup(transfer->easy);
            transfer->easy = nullptr;
        }
        return answerLater(failure(HttpReply::Outcome::IoError, "The request could not be set up"));
    }
    state_->transfers.emplace(id, std::move(transfer));
    return id;
}

void HttpClient::cancel(Id id) {
    state_->remove(id);
}

// Reads at once and on the calling thread, without id, owner or callback. A web address and a file
// that cannot be read both give none, without a reason; the reply limit applies here too.
std::optional<Bytes> HttpClient::readPackagedNow(std::string_view url) const {
    const auto resolved = address::resolve(url);
    if (!resolved || resolved->kind != address::Kind::Packaged) {
        return std::nullopt;
    }
    const std::filesystem::path file =
        resolved->target.empty() ? state_->applicationDirectory : state_->applicationDirectory / resolved->target;
    return files::readBytes(file, nullptr, state_->settings.maxReplyBytes);
}

void HttpClient::poll() {
    // Owners that have gone take their requests with them.
    std::vector<Id> orphaned;
    // Gathered first and removed afterwards, since erasing an entry while the loop stands on it
    // would break the iteration.
    for (const auto& [id, transfer] : state_->transfers) {
        if (!transfer->owner.alive()) {
            orphaned.push_back(id);
        }
    }
    for (const Id id : orphaned) {
        state_->remove(id);
    }

    // Answers are collected before the first callback runs, so callbacks cannot change the map or
    // curl's handles while these loops walk them. Local answers are delivered first, then finished
    // transfers, then redirects that failed.
    std::vector<std::pair<Id, HttpReply>> ended;
    // Only the local answers queued before this poll: those made by callbacks below wait for the next one.
    std::deque<Id> locals;
    locals.swap(state_->localQueue);
    for (const Id id : locals) {
        auto found = state_->transfers.find(id);
        // Cancelled, or dropped with its owner, after it was queued.
        if (found == state_->transfers.end()) {
            continue;
        }
        Transfer& transfer = *found->second;
        HttpReply reply = std::move(*transfer.local);
        if (reply.ok()) {
            // An empty path stands for the application folder itself, which `readBytes` turns down
            // as not a regular file.
            const std::filesystem::path file = transfer.packaged.empty()
                                                   ? state_->applicationDirectory
                                                   : state_->applicationDirectory / transfer.packaged;
            std::string error;
            auto bytes = files::readBytes(file, &error, transfer.limit);
            if (bytes) {
                reply.body = std::move(*bytes);
            } else {
                reply = failure(HttpReply::Outcome::IoError,
                                "The packaged file " + transfer.shownUrl + " cannot be read: " + error);
            }
        }
        ended.emplace_back(id, std::move(reply));
    }

    int running = 0;
    // Moves the transfers on as far as they can go without waiting, so a poll does not block on
    // the network.
    curl_multi_perform(state_->multi, &running);
    int left = 0;
    std::vector<std::pair<Transfer*, std::string>> redirected;
    while (CURLMsg* message = curl_multi_info_read(state_->multi, &left)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&transfer));
        if (transfer == nullptr) {
            continue;
        }
        if (auto target = State::redirectOf(*transfer, message->data.result)) {
            redirected.emplace_back(transfer, std::move(*target));
        } else {
            ended.emplace_back(transfer->id, state_->finish(*transfer, message->data.result));
        }
    }
    // Handles change only once the library's list of finished transfers has been read.
    for (auto& [transfer, target] : redirected) {
        // No reply means that the transfer is on its way again under the same id and will finish
        // in a later poll.
        if (auto reply = state_->follow(*transfer, target)) {
            ended.emplace_back(transfer->id, std::move(*reply));
        }
    }

    // A callback may cancel or start requests; each is looked up again before it is delivered.
    for (auto& [id, reply] : ended) {
        state_->deliver(id, std::move(reply));
    }
}

// Sleeps until the network has something to do or the time is up. It returns at once when a local
// answer is waiting or nothing is pending. It delivers nothing itself: `poll` has to follow.
void HttpClient::wait(std::chrono::milliseconds timeout) {
    if (!state_->localQueue.empty() || state_->transfers.empty()) {
        return;
    }
    curl_multi_poll(state_->multi, nullptr, 0, static_cast<int>(timeout.count()), nullptr);
}

// Counts local answers that have not been delivered yet along with network transfers.
std::size_t HttpClient::inFlight() const {
    return state_->transfers.size();
}

} // namespace tovik
