// Feeds a reply of the game server, over loopback HTTP, to the game-server client and on to the model, as the mail
// and the friends' synchronisation take it. The first byte picks the request; the rest is the reply's body.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

#include "model/mail/UserGiftsCollection.h"
#include "model/settings/ApplicationProperties.h"
#include "model/user/UserData.h"
#include "platform/core/Json.h"
#include "platform/io/HttpClient.h"
#include "platform/motion/AnimationClock.h"
#include "shell/server/ServerControllerEvent.h"
#include "shell/server/ServerControllerMobile.h"

namespace tovik {
namespace {

/// Answers every request with the body of the input under test.
class ReplyServer {
public:
    // Binds before the thread starts, so that port_ is known when base() is first called, and
    // returns only once the server is running, so that the first request finds it listening.
    ReplyServer() {
        const auto answer = [this](const httplib::Request&, httplib::Response& rs) {
            // The handler runs on the server's threads while setBody() is called from the fuzzing
            // thread; both take mutex_ around body_.
            std::lock_guard lock(mutex_);
            rs.status = 200;
            rs.set_content(body_, "application/json");
        };
        server_.Get(".*", answer);
        server_.Post(".*", answer);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Call this before sending a request: the answer carries the body held at the time it is
    // handled.
    void setBody(std::string body) {
        std::lock_guard lock(mutex_);
        body_ = std::move(body);
    }
    [[nodiscard]] std::string base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::string body_;
};

// Stands as the owner that the event listener and the sync callbacks are registered under.
struct Owner : Object {};

// What the inputs share: server, HTTP client, frame clock and owner are built once, while the
// game-server client and the player are made anew for each input.
struct Rig {
    ReplyServer server;
    HttpClient http{std::filesystem::temp_directory_path()};
    Ref<AnimationClock> frames = make<AnimationClock>();
    Ref<Owner> owner = make<Owner>();

    Rig() {
        // The server member is already constructed here, so base() holds the bound port.
        ApplicationProperties::BASE_SERVER_URL = server.base();
        ApplicationProperties::LOCAL_TOKEN = "9f86d081884c7d659a2feaa0c55ad015";
    }
};

Rig& rig() {
    static Rig* made = new Rig(); // kept for the whole run: the server thread must never stop under a request
    return *made;
}

/// The answers' data as the game's readers take them.
void readIntoModel(const Value& data, bool friends) {
    // A new player for each answer, so that nothing read from an earlier one carries over.
    auto player = make<UserData>(true);
    if (friends) {
        if (data.isArray()) {
            for (const Value& state : data.items()) {
                auto other = make<UserData>(false);
                other->readExternal(state);
                other->dispose();
            }
        }
    } else {
        // The gifts may come as an array or as text that holds JSON. A null answer or text that
        // does not parse leaves nothing to read.
        std::optional<Value> list;
        if (data.isText()) {
            list = json::parse(*data.text());
        } else if (!data.isNullish()) {
            list = data;
        }
        if (list && list->isArray()) {
            // The collection reads an object with a "gifts" member, so the bare array is wrapped
            // first.
            player->gifts().readExternal(Value::object({{"gifts", *list}}));
        }
    }
    player->dispose();
}

} // namespace
} // namespace tovik

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tovik;
    // The first byte is needed to pick the request. A single byte is enough: it gives an empty
    // body.
    if (size == 0) {
        return 0;
    }
    Rig& r = rig();
    r.server.setBody(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    auto client = make<ServerControllerMobile>(r.http, nullptr, r.frames.get());
    std::vector<Value> answers;
    bool ended = false;
    bool friends = false;
    // A failed answer also ends the wait, as refusing a bad reply is a valid outcome; only the
    // data of successful ones is kept for the model.
    client->addEventListener(ServerControllerEvent::REQUEST_COMPLETE, r.owner.get(), [&](Event& e) {
        const auto& answer = dynamic_cast<ServerControllerEvent&>(e);
        if (!answer.failed()) {
            answers.push_back(answer.data());
        }
        ended = true;
    });
    std::string synced;
    // The remainder picks the request, so any byte is valid: 6 % 4 is 2 and loads the friends, 7 %
    // 4 is 3 and syncs.
    switch (data[0] % 4) {
    case 0:
        client->checkGifts();
        break;
    case 1:
        client->getGiftsFriends();
        break;
    case 2:
        friends = true;
        (void)client->loadFriendsInfo({"1", "2"});
        break;
    default:
        // The sync reports through its two callbacks, and either one ends the wait; only the first
        // leaves text to read.
        client->facebookSync(
            Value::object({{"id", "1"}}), r.owner.get(),
            [&](const std::string& text) {
                synced = text;
                ended = true;
            },
            [&](const std::string&) { ended = true; });
        break;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // An answer alone is not enough: the loop also waits until no request is in flight, as the
    // listener and callbacks write to locals of this call.
    while (!ended || client->inFlight() != 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            __builtin_trap(); // a reply that is never answered leaves the game waiting
        }
        r.http.wait(std::chrono::milliseconds(1));
        r.http.poll();
        // The frame clock moves only here, by a sixtieth of a second a turn, so whatever the
        // client times by it advances with the loop and not with real time.
        r.frames->advanceTime(1.0 / 60);
    }
    for (const Value& answer : answers) {
        readIntoModel(answer, friends);
    }
    // The synced text is a single state, so it is put into an array of one to take the same path
    // as the friends' states. Text that is not a JSON object is passed over.
    if (!synced.empty()) {
        if (auto state = json::parse(synced); state && state->isObject()) {
            Value list = Value::array();
            list.push(*state);
            readIntoModel(list, true);
        }
    }
    client->dispose();
    return 0;
}
