#include "SampleData.h"

#include <algorithm>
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

/// RGBA rows, each led by its filter byte, as a PNG file.
std::string png(int width, int height, const std::string& raw) {
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
             static_cast<uLong>(raw.size()));
    packed.resize(size);
    std::string header;
    putBigEndian(header, static_cast<std::uint32_t>(width));
    putBigEndian(header, static_cast<std::uint32_t>(height));
    header += std::string("\x08\x06\x00\x00\x00", 5); // 8 bits, RGBA
    std::string file = "\x89PNG\r\n\x1a\n";
    chunk(file, "IHDR", header);
    chunk(file, "IDAT", packed);
    chunk(file, "IEND", "");
    return file;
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
    return png(side, side, raw);
}

std::string bannerPng() {
    constexpr int width = 600;
    constexpr int height = 520;
    struct Ball {
        int x, y, r;
        unsigned char red, green, blue;
    };
    constexpr std::array<Ball, 5> balls{{{150, 300, 70, 230, 70, 80},
                                         {300, 250, 90, 70, 150, 230},
                                         {450, 300, 70, 250, 200, 60},
                                         {225, 170, 45, 120, 200, 90},
                                         {380, 160, 40, 190, 100, 220}}};
    std::string raw;
    for (int y = 0; y < height; ++y) {
        raw.push_back(0); // no filter
        for (int x = 0; x < width; ++x) {
            // A sky that lightens towards a green hill.
            int red = 90 + y / 5;
            int green = 170 + y / 8;
            int blue = 240 - y / 12;
            const int hill = (x - 300) * (x - 300) / 500 + 400;
            if (y > hill) {
                red = 90;
                green = 180 - (y - hill) / 4;
                blue = 70;
            }
            for (const Ball& ball : balls) {
                const int dx = x - ball.x;
                const int dy = y - ball.y;
                const int d2 = dx * dx + dy * dy;
                if (d2 < ball.r * ball.r) {
                    // Shaded from the upper left, with a white shine.
                    const int shade = 100 - 40 * (dx + dy) / ball.r;
                    red = std::min(255, ball.red * shade / 100);
                    green = std::min(255, ball.green * shade / 100);
                    blue = std::min(255, ball.blue * shade / 100);
                    const int sx = dx + ball.r / 3;
                    const int sy = dy + ball.r / 3;
                    if (sx * sx + sy * sy < ball.r * ball.r / 25) {
                        red = green = blue = 250;
                    }
                    if (d2 > (ball.r - 5) * (ball.r - 5)) {
                        red /= 2;
                        green /= 2;
                        blue /= 2;
                    }
                }
            }
            raw.push_back(static_cast<char>(red));
            raw.push_back(static_cast<char>(green));
            raw.push_back(static_cast<char>(blue));
            raw.push_back(static_cast<char>(255));
        }
    }
    return png(width, height, raw);
}

} // namespace tovik::peer
