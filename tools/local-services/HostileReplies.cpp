#include "HostileReplies.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <regex>
#include <thread>

#include <nlohmann/json.hpp>

namespace tovik::peer {
namespace {

using json = nlohmann::json;

/// Every value of a document passed through `change`, arrays and objects after their contents.
json mapped(const json& value, const std::function<json(const json&)>& change) {
    if (value.is_array()) {
        json out = json::array();
        for (const json& item : value) {
            out.push_back(mapped(item, change));
        }
        return change(out);
    }
    if (value.is_object()) {
        json out = json::object();
        for (const auto& [key, member] : value.items()) {
            out[key] = mapped(member, change);
        }
        return change(out);
    }
    return change(value);
}

std::string nested(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

/// Elements of that name, each inside the one before, `depth` deep and closed.
std::string nestedXml(const std::string& name, std::size_t depth) {
    std::string text;
    text.reserve(depth * (2 * name.size() + 5));
    for (std::size_t i = 0; i < depth; ++i) {
        text += "<" + name + ">";
    }
    for (std::size_t i = 0; i < depth; ++i) {
        text += "</" + name + ">";
    }
    return text;
}

bool isXml(const httplib::Response& response) {
    return response.get_header_value("Content-Type").find("xml") != std::string::npos;
}

/// Every number of an XML page replaced.
std::string numbersReplaced(const std::string& page, const std::string& number) {
    return std::regex_replace(page, std::regex(R"(\b\d+(\.\d+)?\b)"), number);
}

/// The JSON reply changed value by value; a reply that is no JSON stays.
void changeJson(httplib::Response& response, const std::function<json(const json&)>& change) {
    const json good = json::parse(response.body, nullptr, false);
    if (!good.is_discarded()) {
        response.body = mapped(good, change).dump();
    }
}

void numbersTo(httplib::Response& response, const json& number, const std::string& inXml) {
    if (isXml(response)) {
        response.body = numbersReplaced(response.body, inXml);
        return;
    }
    changeJson(response, [&](const json& v) { return v.is_number() ? number : v; });
}

} // namespace

const std::vector<std::string>& hostileKinds() {
    static const std::vector<std::string> kinds{"deep", "deepInside", "max32",    "past32", "vast",    "negative",
                                                "many", "types",      "nulls",    "cut",    "loop",    "away",
                                                "slow", "html",       "longText", "bytes",  "failDeep"};
    return kinds;
}

std::string hostileKindFor(const std::string& endpoint, int run) {
    // The endpoints that the game calls, each a step apart, so that no two meet the same kind in one run.
    static const std::vector<std::string> endpoints{"fb/auth",
                                                    "player/sync",
                                                    "mail/list",
                                                    "mail/get",
                                                    "player/getIDs",
                                                    "player/get/giftsSent",
                                                    "player/sendGift",
                                                    "player/sendRequest",
                                                    "graph/me/",
                                                    "graph/me/friends",
                                                    "graph/me/invitable_friends",
                                                    "graph/picture",
                                                    "restv1",
                                                    "money/customizedetails",
                                                    "server/promoconfig",
                                                    "server/promobanner",
                                                    "promo/banner.png"};
    const auto& kinds = hostileKinds();
    const auto count = static_cast<int>(kinds.size());
    // The authorisation opens the way to the rest: it has runs of its own, so that in the others the rest is reached.
    if ((endpoint == "fb/auth") != (run >= count)) {
        return {};
    }
    if (run >= count) {
        return kinds[static_cast<std::size_t>(run - count) % kinds.size()];
    }
    const auto found = std::find(endpoints.begin(), endpoints.end(), endpoint);
    const std::size_t step = found != endpoints.end() ? static_cast<std::size_t>(found - endpoints.begin())
                                                      : std::hash<std::string>{}(endpoint);
    return kinds[(step + static_cast<std::size_t>(run)) % kinds.size()];
}

void spoil(const std::string& kind, const httplib::Request& request, httplib::Response& response,
           const std::string& stranger) {
    const std::string type = response.get_header_value("Content-Type").empty()
                                 ? std::string("application/json")
                                 : response.get_header_value("Content-Type");
    const auto put = [&](std::string body) { response.set_content(std::move(body), type); };
    if (kind == "deep") {
        put(isXml(response) ? "<html>" + nestedXml("div", 100000) + "</html>" : std::string(250000, '['));
    } else if (kind == "deepInside") {
        if (isXml(response)) {
            put(std::regex_replace(response.body, std::regex("<head>"), "<head>" + nestedXml("b", 60000),
                                   std::regex_constants::format_first_only));
        } else {
            const json good = json::parse(response.body, nullptr, false);
            const std::string deep = nested(100000);
            const std::string body = good.is_discarded() ? std::string() : good.dump();
            if (good.is_object()) {
                put(body.size() > 2 ? "{\"deep\":" + deep + "," + body.substr(1) : "{\"deep\":" + deep + "}");
            } else if (good.is_array()) {
                put(body.size() > 2 ? "[" + deep + "," + body.substr(1) : "[" + deep + "]");
            } else {
                put(deep);
            }
        }
    } else if (kind == "max32") {
        numbersTo(response, 2147483647, "2147483647");
    } else if (kind == "past32") {
        numbersTo(response, 2147483648.0, "99999999999");
    } else if (kind == "vast") {
        numbersTo(response, 1e300, "1e300");
    } else if (kind == "negative") {
        numbersTo(response, -500, "-500");
    } else if (kind == "many") {
        changeJson(response, [](const json& v) {
            if (!v.is_array() || v.empty()) {
                return v;
            }
            json out = json::array();
            for (int i = 0; i < 20000; ++i) {
                out.push_back(v[static_cast<std::size_t>(i) % v.size()]);
            }
            return out;
        });
    } else if (kind == "types") {
        changeJson(response, [](const json& v) -> json {
            if (v.is_number()) {
                return "x";
            }
            if (v.is_string()) {
                return json::array({7});
            }
            if (v.is_array()) {
                return json{{"0", v.empty() ? json(nullptr) : v[0]}};
            }
            return v;
        });
    } else if (kind == "nulls") {
        changeJson(response, [](const json& v) { return v.is_structured() ? v : json(nullptr); });
    } else if (kind == "cut") {
        put(response.body.substr(0, response.body.size() / 2));
    } else if (kind == "loop") {
        response.body.clear();
        response.set_redirect(request.target.empty() ? request.path : request.target, 302);
    } else if (kind == "away") {
        response.body.clear();
        response.set_redirect(stranger + (request.target.empty() ? request.path : request.target), 307);
    } else if (kind == "slow") {
        std::this_thread::sleep_for(std::chrono::seconds(6));
    } else if (kind == "html") {
        response.set_content("<html><body><h1>502 Bad Gateway</h1></body></html>", "text/html");
    } else if (kind == "longText") {
        int left = 8;
        changeJson(response,
                   [&left](const json& v) { return v.is_string() && left-- > 0 ? json(std::string(300000, 'w')) : v; });
    } else if (kind == "bytes") {
        std::string bytes;
        for (int i = 0; i < 4096; ++i) {
            bytes += static_cast<char>((i * 37) & 255);
        }
        put(bytes);
    } else if (kind == "fail") {
        response.status = 500;
        put("{\"error\": \"down for a moment\"}");
    } else if (kind == "failDeep") {
        response.status = 503;
        put(std::string(250000, '{'));
    }
}

} // namespace tovik::peer
