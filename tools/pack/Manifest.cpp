/*
 * Reads JSON manifests and turns whatever is wrong with them into `ContentError`s that name the
 * file and entry. `Fields` wraps one object of a parsed manifest, and its typed getters share
 * `raw` for lookup and `fail` for errors. A fallback stands in for an absent member only; one that
 * is present with the wrong type is an error.
 */
#include "Manifest.h"

#include <cmath>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "ContentError.h"
#include "PackFiles.h"

namespace tovik::pack {

// A trailing slash leaves the source without a file name, so one more step up is needed: both
// /a/content and /a/content/ give the base /a, and a level shows as content/levels/007.lvl. The
// comparison works on the path text alone. A file outside the base keeps its full path.
std::string shownName(const fs::path& source, const fs::path& file) {
    const fs::path base = source.has_filename() ? source.parent_path() : source.parent_path().parent_path();
    const fs::path relative = file.lexically_relative(base);
    return relative.empty() || *relative.begin() == ".." ? file.generic_string() : relative.generic_string();
}

Json parseJson(std::string_view text, const std::string& shown) {
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    try {
        return Json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        std::string why = e.what();
        // The library's own prefix says nothing to an author.
        if (const auto at = why.find("parse error "); at != std::string::npos) {
            why = why.substr(at);
        }
        throw ContentError(shown, "", "not valid JSON: " + why);
    }
}

Json readJson(const fs::path& file, const std::string& shown) {
    return parseJson(files::readText(file, shown), shown);
}

// Holds a reference to the object, not a copy, so the JSON must outlive this reader.
Fields::Fields(const Json& object, std::string file, std::string key)
    : object_(object), file_(std::move(file)), key_(std::move(key)) {
    if (!object.is_object()) {
        fail("must be an object");
    }
}

void Fields::fail(const std::string& problem) const {
    throw ContentError(file_, key_, problem);
}

bool Fields::has(const char* name) const {
    return object_.contains(name);
}

// A missing member reads as null, from a static value so that the returned reference stays valid.
// An explicit null looks the same here, but `has` tells them apart.
const Json& Fields::raw(const char* name) const {
    static const Json none;
    const auto found = object_.find(name);
    return found == object_.end() ? none : *found;
}

std::string Fields::text(const char* name) const {
    const Json& value = raw(name);
    if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
        fail(fmt::format("\"{}\" must be a text that is not empty", name));
    }
    return value.get<std::string>();
}

std::string Fields::text(const char* name, std::string fallback) const {
    return has(name) ? text(name) : std::move(fallback);
}

std::optional<double> Fields::number(const char* name) const {
    if (!has(name)) {
        return std::nullopt;
    }
    const Json& value = raw(name);
    if (!value.is_number() || !std::isfinite(value.get<double>())) {
        fail(fmt::format("\"{}\" must be a number", name));
    }
    return value.get<double>();
}

double Fields::number(const char* name, double fallback) const {
    return number(name).value_or(fallback);
}

// Goes through double, so 3.0 is accepted as 3 and 3.5 is refused. The range test comes before the
// cast, which is undefined for a value that does not fit an int. The fallback is not held to the
// range.
int Fields::integer(const char* name, int fallback, int low, int high) const {
    const auto value = number(name);
    if (!value) {
        return fallback;
    }
    if (std::floor(*value) != *value || *value < low || *value > high) {
        fail(fmt::format("\"{}\" must be a whole number from {} to {}", name, low, high));
    }
    return static_cast<int>(*value);
}

bool Fields::flag(const char* name, bool fallback) const {
    if (!has(name)) {
        return fallback;
    }
    if (!raw(name).is_boolean()) {
        fail(fmt::format("\"{}\" must be true or false", name));
    }
    return raw(name).get<bool>();
}

} // namespace tovik::pack
