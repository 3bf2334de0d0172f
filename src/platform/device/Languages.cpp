/*
 * Builds the list of language tags, most wanted first: the caller's choice, then the entries of
 * $LANGUAGE, then the environment's locale. It may come out empty.
 */
#include "platform/device/Languages.h"

#include <algorithm>
#include <cstdlib>

namespace tovik {
namespace {

// Unset and empty look the same to callers; a null must not reach the string's constructor.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// A repeated tag keeps its earlier, more preferred place.
void addOnce(std::vector<std::string>& tags, std::string tag) {
    if (!tag.empty() && std::find(tags.begin(), tags.end(), tag) == tags.end()) {
        tags.push_back(std::move(tag));
    }
}

} // namespace

// "de_DE.UTF-8" becomes "de-DE"; "C.UTF-8" becomes empty, which `addOnce` ignores.
std::string languageTag(std::string_view locale) {
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale.empty() || locale == "C" || locale == "POSIX") {
        return {};
    }
    std::string tag(locale);
    std::replace(tag.begin(), tag.end(), '_', '-');
    return tag;
}

std::vector<std::string> preferredLanguages(const std::string& first) {
    std::vector<std::string> tags;
    addOnce(tags, languageTag(first));

    std::string messages = environment("LC_ALL");
    if (messages.empty()) {
        messages = environment("LC_MESSAGES");
    }
    if (messages.empty()) {
        messages = environment("LANG");
    }
    // As in the C library, $LANGUAGE counts only where some locale other than "C" is set.
    if (!languageTag(messages).empty()) {
        const std::string list = environment("LANGUAGE");
        std::size_t start = 0;
        // For "de:fr" the ends are 2 and 5; start then becomes 6, past the size, and the loop
        // stops.
        while (start <= list.size()) {
            const auto end = std::min(list.find(':', start), list.size());
            addOnce(tags, languageTag(std::string_view(list).substr(start, end - start)));
            start = end + 1;
        }
    }
    addOnce(tags, languageTag(messages));
    return tags;
}

} // namespace tovik
