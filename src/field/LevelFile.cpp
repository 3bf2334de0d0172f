/*
 * Turns the XML text of a level into a LevelFile, or throws a LevelFileError that names the file
 * and the fault. Loading from disk reads the whole file and hands its text to the parser, which
 * collects the settings first and the rows of balls last. Missing optional elements leave the
 * defaults in place, while a missing required element or a malformed number in a setting refuses
 * the level. Attributes of single balls are kept as raw text and converted when someone asks for
 * them.
 */
#include "field/LevelFile.h"

#include "platform/core/Log.h"
#include "platform/core/Loose.h"
#include "platform/io/XmlReading.h"

#include <pugixml.hpp>

#include <climits>
#include <cmath>
#include <fstream>
#include <sstream>

namespace tovik {

std::optional<std::string> BallSpec::get(std::string_view name) const {
    auto it = attributes_.find(name);
    if (it == attributes_.end()) {
        return std::nullopt;
    }
    return it->second;
}

// Trailing text is tolerated: "12abc" gives 12. Text with no leading digits, or a number too large
// for long, makes stol throw and ends in the fallback, as does a value that fits long but not int.
int BallSpec::integer(std::string_view name, int fallback) const {
    auto text = get(name);
    if (!text) {
        return fallback;
    }
    try {
        std::size_t used = 0;
        const long value = std::stol(*text, &used);
        return value >= INT_MIN && value <= INT_MAX ? static_cast<int>(value) : fallback;
    } catch (const std::exception&) {
        return fallback;
    }
}

std::optional<double> BallSpec::number(std::string_view name) const {
    auto text = get(name);
    if (!text) {
        return std::nullopt;
    }
    try {
        std::size_t used = 0;
        double value = std::stod(*text, &used);
        // Stricter than integer(): the whole text has to be consumed, so "12abc" gives none, and
        // so do "inf" and "nan", which stod accepts.
        if (used != text->size() || !std::isfinite(value)) {
            return std::nullopt;
        }
        return value;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Looks for index 1 rather than the first entry, because a star0 would sort ahead of it. The
// fallbacks matter for a LevelFile that did not come from parse(), which insists on star1.
double LevelFile::star1() const {
    for (const auto& [index, value] : stars) {
        if (index == 1) {
            return value;
        }
    }
    return stars.empty() ? 0.0 : stars.front().second;
}

namespace {

[[noreturn]] void refuse(const std::string& fileName, const std::string& fault) {
    throw LevelFileError("level file " + fileName + ": " + fault);
}

// An absent attribute gives none and leaves the decision to the caller, whereas one that is
// present but unreadable or beyond int refuses the whole level. Only the leading number counts, so
// "30x" reads as 30.
std::optional<int> intAttribute(const pugi::xml_node& node, const char* name, const std::string& fileName) {
    auto attribute = node.attribute(name);
    if (!attribute) {
        return std::nullopt;
    }
    std::string text = attribute.value();
    long value = 0;
    try {
        std::size_t used = 0;
        value = std::stol(text, &used);
    } catch (const std::exception&) {
        refuse(fileName, std::string("<") + node.name() + "> attribute " + name + " is not a number: \"" +
                             text.substr(0, 40) + "\"");
    }
    if (value < INT_MIN || value > INT_MAX) {
        refuse(fileName, std::string("<") + node.name() + "> attribute " + name + " is out of range: " + text);
    }
    return static_cast<int>(value);
}

BallSpec ballOf(const pugi::xml_node& node) {
    BallSpec ball;
    for (auto attribute : node.attributes()) {
        ball.set(attribute.name(), attribute.value());
    }
    return ball;
}

} // namespace

LevelFile LevelFile::parse(std::string_view text, const std::string& fileName) {
    pugi::xml_document document;
    if (const auto fault = xml::read(document, text)) {
        refuse(fileName, fault->message);
    }
    auto root = document.document_element();
    if (!root) {
        refuse(fileName, "no root element");
    }
    // Searches depth first below the root at any level, so a setting is found whether or not it
    // sits inside config.
    auto find = [&](const char* name) {
        return root.find_node([&](pugi::xml_node n) { return std::string_view(n.name()) == name; });
    };

    LevelFile level;
    level.fileName = fileName;

    if (auto points = find("points")) {
        level.pointsA = intAttribute(points, "pointsA", fileName);
        level.pointsB = intAttribute(points, "pointsB", fileName);
    }

    auto stars = find("stars");
    if (!stars) {
        refuse(fileName, "no <stars> element");
    }
    // Walking the indices instead of the attributes keeps the thresholds in index order however
    // the file orders them; gaps are skipped.
    for (int i = 0; i < 10; ++i) {
        std::string name = "star" + std::to_string(i);
        auto attribute = stars.attribute(name.c_str());
        if (!attribute) {
            continue;
        }
        // A throwaway BallSpec lends its strict number(), so a threshold such as "3000x" is
        // refused instead of being read as 3000.
        BallSpec holder;
        holder.set(name, attribute.value());
        auto value = holder.number(name);
        if (!value) {
            refuse(fileName, "<stars> attribute " + name + " is not a number: \"" + attribute.value() + "\"");
        }
        level.stars.emplace_back(i, *value);
    }
    // Presence is enough here, since a star1 that is not a number has already been refused in the
    // loop.
    if (!stars.attribute("star1")) {
        refuse(fileName, "<stars> has no star1");
    }

    auto cannon = find("cannon");
    if (!cannon) {
        refuse(fileName, "no <cannon> element");
    }
    auto shots = intAttribute(cannon, "balls", fileName);
    if (!shots) {
        refuse(fileName, "<cannon> has no balls");
    }
    if (*shots < 0) {
        refuse(fileName, "<cannon> balls is negative");
    }
    level.cannonBalls = *shots;

    if (auto background = find("background")) {
        level.background = background.attribute("ident").value();
    }
    if (auto flys = find("flys")) {
        // Each attribute becomes an entry under its own name, with no fixed set of keys; one that
        // is not a number refuses the level.
        for (auto attribute : flys.attributes()) {
            if (auto value = intAttribute(flys, attribute.name(), fileName)) {
                level.flys[attribute.name()] = *value;
            }
        }
    }
    // Looked up by its exact path, not with find(), so a booster element elsewhere is ignored.
    // Without a config element, child() returns an empty node and the block is skipped.
    if (auto booster = root.child("config").child("booster")) {
        level.boosterAmount = intAttribute(booster, "bubbleAmount", fileName);
        level.boosterId = booster.attribute("boosterId").value();
    }
    if (auto flyBooster = find("flyBooster")) {
        level.flyBooster = intAttribute(flyBooster, "value", fileName).value_or(0);
    }
    if (auto startballs = find("startballs")) {
        for (auto ball : startballs.select_nodes(".//ball")) {
            // Tested before adding, and only balls with a type are stored, so untyped ones do not
            // use up the limit.
            if (level.startBalls.size() == MAX_CELLS) {
                log::warn("level file {}: the cannon's first bubbles after the first {} are dropped", fileName,
                          MAX_CELLS);
                break;
            }
            if (auto type = ball.node().attribute("type")) {
                level.startBalls.emplace_back(type.value());
            }
        }
    }

    auto balls = find("balls");
    if (!balls) {
        refuse(fileName, "no <balls> element");
    }
    for (auto line : balls.children("line")) {
        if (level.rows.size() == MAX_ROWS) {
            log::warn("level file {}: the rows after the first {} are dropped", fileName, MAX_ROWS);
            break;
        }
        std::vector<BallSpec> row;
        for (auto ball : line.children("ball")) {
            if (row.size() == MAX_CELLS) {
                log::warn("level file {}: row {} is cut to its first {} cells", fileName, level.rows.size() + 1,
                          MAX_CELLS);
                break;
            }
            // A ball without a type is stored too: its place in the row is its column, and
            // skipping it would shift the cells after it to the left.
            row.push_back(ballOf(ball));
        }
        level.rows.push_back(std::move(row));
    }
    if (level.rows.empty()) {
        refuse(fileName, "<balls> has no <line>");
    }
    return level;
}

LevelFile LevelFile::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // The bare name is worked out before the stream is tested because the refusal needs it.
    auto slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (!in) {
        refuse(name, "cannot be read");
    }
    std::stringstream text;
    text << in.rdbuf();
    return parse(text.str(), name);
}

} // namespace tovik
