#include <fmt/format.h>

#include "LevelSource.h"
#include "platform/io/XmlEscape.h"

// The level file, laid out as the game's own files are: one element to a line, one line of the field to a line, and
// attributes in a fixed order, so that the same level gives the same bytes.
namespace tovik::pack {
namespace {

std::string ball(const LevelCell& cell) {
    std::string out = "<ball";
    for (const auto& [name, value] : cell.attributes) {
        out += fmt::format(" {}=\"{}\"", name, xmlEscaped(value));
    }
    return out + "/>";
}

} // namespace

std::string levelXml(const Level& level) {
    std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<xml>\n  <config>\n";
    out += fmt::format("    <points pointsA=\"{}\" pointsB=\"{}\"/>\n", level.pointsA, level.pointsB);
    out += fmt::format("    <stars star1=\"{}\" star2=\"{}\" star3=\"{}\"/>\n", level.stars.at(0), level.stars.at(1),
                       level.stars.at(2));
    // The last three are kept as every level carries them, though nothing reads them.
    out +=
        fmt::format("    <flys maxNum=\"{}\" flyPoints1=\"{}\" flyPoints2=\"{}\" flyPoints3=\"{}\" superFlysNum=\"2\" "
                    "superFlysDoubleNum=\"12\" superFly=\"300\"/>\n",
                    level.flyMax, level.flyPoints.at(0), level.flyPoints.at(1), level.flyPoints.at(2));
    out += fmt::format("    <cannon balls=\"{}\"/>\n", level.shots);
    out += fmt::format("    <background ident=\"{}\"/>\n", xmlEscaped(level.background));
    out += fmt::format("    <music ident=\"{}\"/>\n", xmlEscaped(level.music));
    out += fmt::format("    <presents coins=\"{}\" bonuses=\"\"/>\n", xmlEscaped(level.coins));
    if (level.booster) {
        out += fmt::format("    <booster boosterId=\"{}\" bubbleAmount=\"{}\"/>\n", xmlEscaped(level.booster->id),
                           level.booster->bubbleAmount);
    }
    if (level.startFlies) {
        out += fmt::format("    <flyBooster value=\"{}\"/>\n", *level.startFlies);
    }
    out += "  </config>\n  <startballs>\n    <line>";
    for (std::size_t i = 0; i < 11; ++i) {
        out += i < level.start.size() ? fmt::format("<ball type=\"{}\"/>", level.start[i]) : "<ball/>";
    }
    out += "</line>\n  </startballs>\n  <balls>\n";
    for (const auto& row : level.rows) {
        out += "    <line>";
        for (const LevelCell& cell : row) {
            out += ball(cell);
        }
        out += "</line>\n";
    }
    return out + "  </balls>\n</xml>\n";
}

} // namespace tovik::pack
