#include "SampleData.h"

#include <array>
#include <cstdint>
#include <functional>

#include <zlib.h>

namespace tovik::peer {
namespace {

using json = nlohmann::json;

json levels(std::initializer_list<std::array<int, 3>> rows) {
    json list = json::array();
    for (const auto& [ident, points, stars] : rows) {
        list.push_back({{"ident", std::to_string(ident)}, {"points", points}, {"starsNum", stars}, {"attempts", 1}});
    }
    return list;
}

json profile(const std::string& id, const std::string& first, const std::string& last, const std::string& gender,
             bool installed) {
    return {{"id", id},
            {"first_name", first},
            {"last_name", last},
            {"gender", gender},
            {"locale", "en_US"},
            {"installed", installed},
            {"link", "https://social.invalid/" + id}};
}

void putBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
    }
}

void chunk(std::string& png, const char* type, const std::string& data) {
    putBigEndian(png, static_cast<std::uint32_t>(data.size()));
    const std::string body = std::string(type, 4) + data;
    png += body;
    putBigEndian(png, static_cast<std::uint32_t>(
                          crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
}

} // namespace

json sampleWorld() {
    json friends = json::array();
    friends.push_back({{"profile", profile("201", "Mira", "Holt", "female", true)},
                       {"state",
                        {{"id", "201"},
                         {"lives", 5},
                         {"levels", levels({{1, 5200, 3}, {2, 4100, 2}, {3, 3000, 1}})},
                         {"lastLoginTime", 1700000000000.0},
                         {"dateCreated", 1690000000000.0}}}});
    friends.push_back({{"profile", profile("202", "Oskar", "Brandt", "male", true)},
                       {"state",
                        {{"id", "202"},
                         {"lives", 3},
                         {"levels", levels({{1, 2500, 1}})},
                         {"lastLoginTime", 1700000500000.0},
                         {"dateCreated", 1691000000000.0}}}});
    friends.push_back({{"profile", profile("203", "Lena", "Okafor", "female", true)},
                       {"state",
                        {{"id", "203"},
                         {"lives", 5},
                         {"levels", levels({{1, 6100, 3}, {2, 5900, 3}, {3, 5000, 3}, {4, 4400, 2}, {5, 3900, 2}})},
                         {"lastLoginTime", 1700001000000.0},
                         {"dateCreated", 1692000000000.0}}}});
    json invitable =
        json::array({profile("301", "Tomas", "Reyes", "male", false), profile("302", "Ada", "Linde", "female", false)});
    json mails = json::array({
        {{"mid", "m1"}, {"from", "201"}, {"lives", 1}, {"sendBack", 1}},
        {{"mid", "m2"}, {"from", "202"}, {"boosters", "12|1"}, {"sendBack", 1}},
        {{"mid", "m3"}, {"from", "0"}, {"cash", 5}},
        {{"mid", "m4"}, {"from", "203"}, {"isRequest", true}, {"lives", 1}},
    });
    return {{"me", profile("100", "Sam", "Rowan", "male", true)},
            {"friends", friends},
            {"invitable", invitable},
            {"players", json::object()},
            {"mails", mails},
            {"giftsSent", json::array()},
            {"sent", json::array()}};
}

std::string productPage(const std::string& page) {
    static constexpr std::array quantities{20, 52, 110, 225, 575};
    static constexpr std::array prices{"0.99", "1.99", "3.99", "7.99", "19.99"};
    for (std::size_t i = 0; i < quantities.size(); ++i) {
        if (page != "cash_" + std::to_string(i + 1) + "_mobile.html") {
            continue;
        }
        const std::string quantity = std::to_string(quantities[i]);
        return "<?xml version=\"1.0\"?>\n<html xmlns=\"http://www.w3.org/1999/xhtml\"><head>"
               "<meta property=\"og:url\" content=\"http://127.0.0.1/" +
               page +
               "\"/>"
               "<meta property=\"product:price:amount\" content=\"" +
               prices[i] +
               "\"/>"
               "<meta property=\"product:price:currency\" content=\"USD\"/>"
               "<meta property=\"custom:order\" content=\"" +
               std::to_string(i + 1) +
               "\"/>"
               "<meta property=\"custom:type\" content=\"cash\"/>"
               "<meta property=\"custom:quantity\" content=\"" +
               quantity +
               "\"/>"
               "<meta property=\"custom:free\" content=\"" +
               std::to_string(i * 2) + "\"/>" + (i == 2 ? "<meta property=\"custom:isPopular\" content=\"1\"/>" : "") +
               "</head><body/></html>\n";
    }
    return {};
}

std::string picturePng(const std::string& seed) {
    constexpr int side = 128;
    const std::size_t hash = std::hash<std::string>{}(seed);
    const unsigned char red = static_cast<unsigned char>(90 + hash % 140);
    const unsigned char green = static_cast<unsigned char>(90 + (hash >> 8) % 140);
    const unsigned char blue = static_cast<unsigned char>(90 + (hash >> 16) % 140);
    std::string raw;
    for (int y = 0; y < side; ++y) {
        raw.push_back(0); // no filter
        for (int x = 0; x < side; ++x) {
            const int dx = x - side / 2;
            const int dy = y - side / 2;
            const bool inside = dx * dx + dy * dy < (side / 2 - 2) * (side / 2 - 2);
            const bool rim = inside && dx * dx + dy * dy > (side / 2 - 8) * (side / 2 - 8);
            raw.push_back(static_cast<char>(rim ? red / 2 : red));
            raw.push_back(static_cast<char>(rim ? green / 2 : green));
            raw.push_back(static_cast<char>(rim ? blue / 2 : blue));
            raw.push_back(static_cast<char>(inside ? 255 : 0));
        }
    }
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
             static_cast<uLong>(raw.size()));
    packed.resize(size);
    std::string header;
    putBigEndian(header, side);
    putBigEndian(header, side);
    header += std::string("\x08\x06\x00\x00\x00", 5); // 8 bits, RGBA
    std::string png = "\x89PNG\r\n\x1a\n";
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", packed);
    chunk(png, "IEND", "");
    return png;
}

} // namespace tovik::peer
