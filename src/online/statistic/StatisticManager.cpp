/*
 * Keeps the analytics state of the run in one function-local static and forwards tracking calls to
 * a client made lazily from it. Setting the service or the key drops that client, so the next call
 * through instance() builds one with the new settings. initBaseTracking() opens the gate that
 * events, revenue, invites, stream posts, errors and page requests test; user information, the
 * partner click and the application-added message pass without it. The heartbeat is one repeating
 * timer that sends page requests, made when it is first started.
 */
#include "online/statistic/StatisticManager.h"

#include <cmath>
#include <ctime>
#include <map>

#include "online/statistic/AnalyticsApi.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Loose.h"
#include "platform/motion/TimerService.h"

namespace tovik {
namespace {

/// Owns the heartbeat's timer.
struct Heartbeat : Object {};

// The defaults are the state at the start of a run; reset() returns to them by assigning a fresh
// object. An empty client or pageTimer means not made yet.
struct FrontState {
    HttpClient* http = nullptr;
    std::string host;
    bool useHttps = true;
    TimerService* timers = nullptr;
    std::string apiKey;
    Ref<AnalyticsApi> client;
    std::optional<std::string> uid;
    std::string clientVersion = "1";
    std::function<void(const std::string&)> debugOutput;
    bool initialized = false;
    std::map<std::string, std::string> uniqueTags;
    std::map<std::string, std::string> shortUniqueTags;
    std::int64_t lastStepTime = Clock::shared().unixMs();
    Ref<Heartbeat> heartbeat;
    Ref<Timer> pageTimer;
};

FrontState& front() {
    static FrontState state;
    return state;
}

void debugText(const std::string& text) {
    if (front().debugOutput) {
        try {
            front().debugOutput(text);
        } catch (...) {
            // Progress texts are for a developer's eyes; a failing receiver changes nothing.
        }
    }
}

// An absent text leaves its key out, while an empty one is still stored as "".
Value subtypes(StatisticManager::Text st1, StatisticManager::Text st2, StatisticManager::Text st3) {
    Value options = Value::object();
    if (st1) {
        options["subtype1"] = std::move(*st1);
    }
    if (st2) {
        options["subtype2"] = std::move(*st2);
    }
    if (st3) {
        options["subtype3"] = std::move(*st3);
    }
    return options;
}

// Makes the timer on the first call and returns the same one until reset(). The service is chosen
// at that moment, so setTimerService() has to come earlier to affect it.
Timer& pageTimer() {
    FrontState& s = front();
    if (!s.pageTimer) {
        s.heartbeat = make<Heartbeat>();
        TimerService& timers = s.timers != nullptr ? *s.timers : TimerService::shared();
        s.pageTimer = timers.timer(s.heartbeat.get(), StatisticManager::PAGE_REQUEST_PERIOD_MS, 0);
        s.pageTimer->onTimer([] {
            // The timer can be started before tracking is on; its ticks then send nothing. The
            // state is read anew at each tick, so a user id that came after the timer was made is
            // used.
            if (front().initialized) {
                StatisticManager::instance().trackPageRequest(front().uid);
                debugText("Tracking PAGE REQUEST (session) complete (uid:" + front().uid.value_or("") + ")");
            }
        });
    }
    return *s.pageTimer;
}

/// The first page request now, and one a period from then on.
void pageRequest() {
    if (!front().initialized) {
        return;
    }
    StatisticManager::instance().trackPageRequest(front().uid);
    pageTimer().start();
    debugText("Tracking PAGE REQUEST (session) complete (uid:" + front().uid.value_or("") + ")");
}

int currentYear() {
    const std::time_t seconds = static_cast<std::time_t>(Clock::shared().unixMs() / 1000);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    return parts.tm_year + 1900;
}

/// The user's information as the attribution sends it, from a social profile.
Value userInformation(const Value& social, const std::optional<std::string>& uid) {
    Value options = Value::object();
    double birthYear = 0;
    // "04/23/1990" has its slashes at 2 and 5, so the year is read from position 6 and gives 1990.
    // "04/23" has no second slash and leaves 0; the age range is not tried then, since a birthday
    // was given.
    if (const auto* birthday = social["birthday"].text(); birthday != nullptr && !birthday->empty()) {
        const std::size_t first = birthday->find('/');
        const std::size_t second = first == std::string::npos ? first : birthday->find('/', first + 1);
        if (second != std::string::npos) {
            birthYear = loose::nanToZero(loose::leadingInteger(birthday->substr(second + 1)));
        }
    } else if (social["age_range"].isObject()) {
        // A rough year: a least age of 21 in 2024 gives 2003, and one that is no number gives 0.
        const double least = loose::toNumber(social["age_range"]["min"]);
        birthYear = std::isnan(least) ? 0 : currentYear() - std::trunc(least);
    }
    options["birthYear"] = birthYear;
    options["gender"] = social["gender"] == Value("male") ? "m" : "f";
    if (const auto* locale = social["locale"].text()) {
        if (const std::size_t underscore = locale->find('_'); underscore != std::string::npos) {
            options["country"] = locale->substr(underscore + 1);
        }
    }
    // The last character of the id, so "12345" gives "5". An empty id has to be kept out, since
    // size() - 1 would wrap around.
    if (uid && !uid->empty()) {
        options["p1"] = uid->substr(uid->size() - 1);
    }
    return options;
}

/// The start of a text of at most `limit` bytes that does not end inside a character.
std::string cutText(const std::string& text, std::size_t limit) {
    if (text.size() <= limit) {
        return text;
    }
    // text[end] is the first byte left out. While it is a UTF-8 continuation byte (10xxxxxx) the
    // cut lies inside a character and moves back: "abcé" is 61 62 63 C3 A9, and a limit of 4 steps
    // from A9 to C3 and keeps "abc".
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end;
    }
    return text.substr(0, end);
}

} // namespace

void StatisticManager::setService(HttpClient* http, std::string host, bool useHttps) {
    front().http = http;
    front().host = std::move(host);
    front().useHttps = useHttps;
    front().client.reset();
}

void StatisticManager::setTimerService(TimerService* timers) {
    front().timers = timers;
}

void StatisticManager::changeApiKey(const std::string& key) {
    front().apiKey = key;
    front().client.reset();
}

// The front gives up this client in setService(), changeApiKey() and reset(), so fetch the
// reference anew for each use rather than keep it.
AnalyticsApi& StatisticManager::instance() {
    FrontState& s = front();
    if (!s.client) {
        s.client = make<AnalyticsApi>(s.http, s.apiKey, AnalyticsApi::Options{s.host, s.useHttps});
    }
    return *s.client;
}

std::optional<std::string> StatisticManager::userId() {
    return front().uid;
}

// A null loaderData changes nothing. Otherwise tracking is on afterwards even when no user id
// came, and debugOutput replaces the earlier receiver, also with an empty one.
void StatisticManager::initBaseTracking(const Value& loaderData, std::function<void(const std::string&)> debugOutput) {
    if (loaderData.isNullish()) {
        return;
    }
    (void)instance();
    front().initialized = true;
    front().debugOutput = std::move(debugOutput);
    const Value& uid = loaderData["uid"];
    if (!front().uid && !uid.isNullish()) {
        std::string text = loose::toText(uid);
        if (!text.empty()) {
            front().uid = std::move(text);
        }
    }
}

void StatisticManager::trackAPA(const Value& loaderData) {
    // The click and the application-added message carry this same tag, which ties the two
    // together.
    const std::string shortTag = getShortUniqueTag("no_fb_source");
    Value click = Value::object({{"subtype1", "Empty"}, {"shortUniqueTrackingTag", shortTag}});
    if (front().uid) {
        click["userId"] = *front().uid;
    }
    instance().trackThirdPartyCommClick("partner", click);
    debugText("APP INSTALL ok (uid:" + front().uid.value_or("") + ")");

    // The messages below use the id of this loaderData, which can differ from front().uid, as that
    // one keeps the first id it got.
    const Value& uid = loaderData["uid"];
    const AnalyticsApi::UserId loaderUid =
        uid.isNullish() ? AnalyticsApi::UserId() : AnalyticsApi::UserId(loose::toText(uid));
    instance().trackApplicationAdded(loaderUid, Value::object({{"shortUniqueTrackingTag", shortTag}}));
    if (loaderData.has("socialResponse") && !loaderData["socialResponse"].isNullish()) {
        instance().trackUserInformation(loaderUid, userInformation(loaderData["socialResponse"], front().uid));
    }
    // Without initBaseTracking() this sends nothing and leaves the heartbeat unstarted, though the
    // messages above have gone out.
    pageRequest();
    debugText("Start tracking POST RESPONSE (uid:" + front().uid.value_or("") + ")");
}

void StatisticManager::trackEvent(const std::string& name, double level, double value, Text st1, Text st2, Text st3) {
    if (!front().initialized) {
        return;
    }
    Value options = subtypes(std::move(st1), std::move(st2), std::move(st3));
    // NaN is the default for "not given", hence the test; 3.9 becomes 3 and -3.9 becomes -3.
    if (!std::isnan(level)) {
        options["level"] = std::trunc(level);
    }
    if (!std::isnan(value)) {
        options["value"] = std::trunc(value);
    }
    instance().trackEvent(front().uid, name, options);
}

void StatisticManager::trackRevenue(const std::string& revenueType, double value, Text st1, Text st2, Text st3) {
    if (!front().initialized) {
        return;
    }
    Value options = subtypes(std::move(st1), std::move(st2), std::move(st3));
    options["type"] = revenueType;
    instance().trackRevenue(front().uid, loose::toInt32(loose::nanToZero(value)), options);
}

void StatisticManager::trackInviteSent(const std::string& recipients, Text trackingTag, Text st1, Text st2, Text st3) {
    if (!front().initialized) {
        return;
    }
    instance().trackInviteSent(front().uid, recipients, trackingTag,
                               subtypes(std::move(st1), std::move(st2), std::move(st3)));
}

void StatisticManager::trackStreamPost(const std::string& trackingTag, const Value& options) {
    if (front().initialized) {
        instance().trackStreamPost(front().uid, trackingTag, "stream", options);
    }
}

void StatisticManager::trackStreamPostResponse(const std::string& trackingTag, const Value& options) {
    if (front().initialized) {
        instance().trackStreamPostResponse(trackingTag, "stream", options);
    }
}

void StatisticManager::trackUserInformation(const Value& options) {
    instance().trackUserInformation(front().uid, options);
}

void StatisticManager::trackError(const std::string& message) {
    if (front().initialized) {
        instance().trackError(front().uid, front().clientVersion, cutText(message, MAX_ERROR_LENGTH));
    }
}

// Generates the tag on the first request for a key and then reads it from the map. Short tags have
// a map of their own.
std::string StatisticManager::getUniqueTag(const std::string& key) {
    auto& tags = front().uniqueTags;
    auto found = tags.find(key);
    if (found == tags.end()) {
        found = tags.emplace(key, AnalyticsApi::genUniqueTrackingTag()).first;
    }
    return found->second;
}

std::string StatisticManager::getShortUniqueTag(const std::string& key) {
    auto& tags = front().shortUniqueTags;
    auto found = tags.find(key);
    if (found == tags.end()) {
        found = tags.emplace(key, AnalyticsApi::genShortUniqueTrackingTag()).first;
    }
    return found->second;
}

// Each call moves the starting point, so callers share one stopwatch. With low 32 bits of
// 4294967196 before and 100 now, the unsigned difference wraps to 200 ms, which gives 2.
int StatisticManager::getElapsedTime() {
    const std::int64_t now = Clock::shared().unixMs();
    // On 32-bit wrapped times, exact for any span below 2^31 ms.
    const auto span =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(now) - static_cast<std::uint32_t>(front().lastStepTime));
    front().lastStepTime = now;
    // Rounds to the nearest tenth: 1249 ms gives 12 and 1250 ms gives 13. A clock set back gives a
    // negative result.
    return static_cast<int>(std::floor(span / 100.0 + 0.5));
}

// Unlike pageRequest(), sends nothing at once: the first message comes with the first tick.
void StatisticManager::start_PAGE_VIEW_SEND() {
    pageTimer().start();
}

void StatisticManager::stop_PAGE_VIEW_SEND() {
    // Reads the field rather than call pageTimer(), which would make a timer just to stop it.
    if (front().pageTimer) {
        front().pageTimer->stop();
    }
}

bool StatisticManager::pageViewsRunning() {
    return front().pageTimer && front().pageTimer->running();
}

// Stopping and disposing come before the assignment, which drops the references to both. The
// service, the key and the timer service are back at their defaults afterwards and have to be set
// again.
void StatisticManager::reset() {
    FrontState& s = front();
    if (s.pageTimer) {
        s.pageTimer->stop();
    }
    if (s.client) {
        s.client->dispose();
    }
    s = FrontState{};
}

} // namespace tovik
