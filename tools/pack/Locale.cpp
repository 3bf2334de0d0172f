#include "Locale.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "ContentError.h"

namespace tovik::pack {
namespace {

std::set<std::string> placeholders(const std::string& text) {
    static const std::regex argument("=([0-9]+)[=|]");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), argument); it != std::sregex_iterator(); ++it) {
        found.insert((*it)[1].str());
    }
    return found;
}

std::string listed(const std::set<std::string>& numbers) {
    std::string out;
    for (const std::string& n : numbers) {
        out += (out.empty() ? "=" : ", =") + n + "=";
    }
    return out.empty() ? "none" : out;
}

void checkShape(const Json& locale, const std::string& shown) {
    if (!locale.is_object()) {
        throw ContentError(shown, "", "a locale file is an object of branches");
    }
    for (const auto& [branch, texts] : locale.items()) {
        if (!texts.is_object()) {
            throw ContentError(shown, branch, "a branch is an object of texts by key");
        }
    }
}

} // namespace

void checkLocale(const Json& locale, const std::string& shown, const Json* reference,
                 const std::string& referenceName) {
    checkShape(locale, shown);
    if (reference == nullptr) {
        return;
    }
    checkShape(*reference, referenceName);
    for (const auto& [branch, texts] : reference->items()) {
        for (const auto& [key, text] : texts.items()) {
            const std::string name = branch + "::" + key;
            if (!locale.contains(branch) || !locale[branch].contains(key)) {
                throw ContentError(shown, name, fmt::format("missing text, which {} has", referenceName));
            }
            const Json& own = locale[branch][key];
            if (text.is_string() != own.is_string()) {
                throw ContentError(shown, name,
                                   fmt::format("must be a text as in {}, or a record as there", referenceName));
            }
            if (text.is_string()) {
                const auto want = placeholders(text.get<std::string>());
                const auto have = placeholders(own.get<std::string>());
                if (want != have) {
                    throw ContentError(shown, name,
                                       fmt::format("has the placeholders {}, and {} has {}", listed(have),
                                                   referenceName, listed(want)));
                }
            }
        }
    }
    for (const auto& [branch, texts] : locale.items()) {
        for (const auto& [key, text] : texts.items()) {
            if (!reference->contains(branch) || !(*reference)[branch].contains(key)) {
                throw ContentError(shown, branch + "::" + key, fmt::format("a text that {} lacks", referenceName));
            }
        }
    }
}

} // namespace tovik::pack
