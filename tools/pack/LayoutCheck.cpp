/*
 * Checks that the names a layout document uses exist elsewhere in the content. checkLayoutDocument
 * sends the prototype and then each overrider through one Checker, whose walk goes depth first: a
 * member is tested by its key, a string by its form. Problems are collected rather than thrown,
 * with the path to the value, so one pass can report many.
 */
#include "LayoutCheck.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace tovik::pack {
namespace {

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Keeps a reference to the names, which must outlive it. The list of problems grows over
// successive walks.
class Checker {
public:
    explicit Checker(const LayoutNames& names) : names_(names) {}

    // Builds the path as it goes down: "asset_key" in the second item of "children" in "shop" is
    // at "shop.children[1].asset_key". An empty path gets no leading dot.
    void walk(const Json& value, const std::string& where, const std::string& member) {
        if (value.is_object()) {
            for (const auto& [key, child] : value.items()) {
                check(key, child, where);
                walk(child, where + (where.empty() ? "" : ".") + key, key);
            }
        } else if (value.is_array()) {
            for (std::size_t i = 0; i < value.size(); ++i) {
                walk(value[i], fmt::format("{}[{}]", where, i), member);
            }
        } else if (value.is_string()) {
            text(value.get<std::string>(), where);
        }
    }

    std::vector<LayoutProblem> problems;

private:
    void element(const Json& value, const std::string& where) {
        if (value.is_string() && !value.get_ref<const std::string&>().empty() &&
            !names_.elements.contains(value.get<std::string>())) {
            problems.push_back(
                {value.get<std::string>(), fmt::format("names no layout element or registered type (at {})", where)});
        }
    }

    // Goes by the key alone, at whatever depth it stands. A value of another type than the key
    // calls for passes without a problem.
    void check(const std::string& key, const Json& value, const std::string& where) {
        const std::string at = where + (where.empty() ? "" : ".") + key;
        if (key == "target_ident" || key == "fragmentFilter") {
            element(value, at);
        } else if (key == "nativeFilters" && value.is_array()) {
            for (const Json& filter : value) {
                element(filter, at);
            }
        } else if (key == "asset_key" && value.is_string() && !names_.textures.contains(value.get<std::string>())) {
            problems.push_back(
                {value.get<std::string>(), fmt::format("names no texture of an atlas or a loose picture (at {})", at)});
        } else if (key == "sounds" && value.is_object()) {
            for (const auto& [state, sound] : value.items()) {
                if (sound.is_string() && !names_.sounds.contains(sound.get<std::string>())) {
                    problems.push_back({sound.get<std::string>(),
                                        fmt::format("names no key of the sound table (at {}.{})", at, state)});
                }
            }
        }
    }

    // A text reference is "T_", a branch, "::" and a key. "T_Shop::Title" is looked up as "title"
    // in "shop", so the locale's own names must be in lower case. Strings without "T_" at the
    // start or without "::" are taken as plain text.
    void text(const std::string& value, const std::string& where) {
        if (!value.starts_with("T_")) {
            return;
        }
        const auto split = value.find("::");
        if (split == std::string::npos) {
            return;
        }
        const std::string branch = lower(value.substr(2, split - 2));
        const std::string key = lower(value.substr(split + 2));
        const Json* texts = names_.texts;
        // Each contains comes before the matching [], which on a constant object needs the key to
        // be there. With no locale at all, every reference is a problem.
        const bool found = texts != nullptr && texts->contains(branch) && (*texts)[branch].is_object() &&
                           (*texts)[branch].contains(key) && (*texts)[branch][key].is_string();
        if (!found) {
            problems.push_back(
                {value, fmt::format("the English locale has no text {}::{} (at {})", branch, key, where)});
        }
    }

    const LayoutNames& names_;
};

} // namespace

std::vector<LayoutProblem> checkLayoutDocument(const Json& document, const LayoutNames& names) {
    Checker checker(names);
    const Json& prototype = document["PROTOTYPE"];
    const std::string ident = prototype.value("ident", "");
    checker.walk(prototype, ident, "");
    if (document.contains("OVERRIDERS")) {
        for (const Json& overrider : document["OVERRIDERS"]) {
            // Overrider "small" of prototype "shop" reports its paths from "shop^small".
            checker.walk(overrider, ident + "^" + overrider.value("ident", ""), "");
        }
    }
    return std::move(checker.problems);
}

} // namespace tovik::pack
