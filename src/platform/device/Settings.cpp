/*
 * Turns `key=value` text into an ordered list of pairs and answers lookups from it. `read` checks
 * that the file opens and is not too large, hands its bytes to `parse`, then logs what was
 * reported and appends it to the caller's list. `parse` does no logging itself, so a caller with
 * text in hand learns of bad lines through `problems` alone. Lookups scan the list from the front;
 * `parse` keeps the keys unique, so the first match is the sole one.
 */
#include "platform/device/Settings.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"

namespace tovik {
namespace {

constexpr std::uintmax_t kLargestFile = 1 << 20;

// Gives a view into `text`, so the result lives no longer than the characters behind it. A blank
// text has to return early: `first` is npos then, and `substr` throws on a start past the end.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\f\v");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\f\v");
    return text.substr(first, last - first + 1);
}

bool isUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        int follow = 0;
        if (c < 0x80) {
            follow = 0;
        } else if (c >= 0xC2 && c <= 0xDF) {
            follow = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            follow = 2;
        } else if (c >= 0xF0 && c <= 0xF4) {
            follow = 3;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text fails here, before the loop below could read
        // past the view: a two-byte lead at index 4 of 5 bytes gives 4 + 1 >= 5.
        if (i + follow >= text.size() && follow > 0) {
            return false;
        }
        for (int k = 1; k <= follow; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += follow + 1;
    }
    return true;
}

} // namespace

Settings Settings::parse(std::string_view text, std::vector<Problem>* problems) {
    auto problem = [&](int line, std::string what) {
        if (problems != nullptr) {
            problems->push_back({line, std::move(what)});
        }
    };
    // A byte order mark would otherwise become part of the first key, since `trimmed` does not
    // drop it.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        text.remove_prefix(3);
    }
    Settings settings;
    int number = 0;
    while (!text.empty()) {
        ++number;
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Lines may end in CRLF. `trimmed` leaves a carriage return in place, so it would end up
        // in the value.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        const std::string_view content = trimmed(line);
        if (content.empty() || content.front() == '#') {
            continue;
        }
        if (content.find('\0') != std::string_view::npos || !isUtf8(content)) {
            problem(number, "not a line of text");
            continue;
        }
        const auto equals = content.find('=');
        if (equals == std::string_view::npos) {
            problem(number, "expected key=value");
            continue;
        }
        const std::string key(trimmed(content.substr(0, equals)));
        if (key.empty()) {
            problem(number, "the key before '=' is empty");
            continue;
        }
        std::string value(trimmed(content.substr(equals + 1)));
        // A repeated key has its value replaced where it stands: `a=1`, `b=2`, `a=3` gives a=3 and
        // b=2, in that order.
        const auto same = std::find_if(settings.entries_.begin(), settings.entries_.end(),
                                       [&key](const auto& entry) { return entry.first == key; });
        if (same != settings.entries_.end()) {
            same->second = std::move(value);
        } else {
            settings.entries_.emplace_back(key, std::move(value));
        }
    }
    return settings;
}

Settings Settings::read(const std::filesystem::path& file, std::vector<Problem>* problems) {
    std::vector<Problem> found;
    Settings settings;
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    std::ifstream in(file, std::ios::binary);
    // The error is tested before the size, because a failed `file_size` returns the largest value
    // of its type, which would pass for an oversized file.
    if (error || !in) {
        found.push_back({0, "cannot be read"});
    } else if (size > kLargestFile) {
        found.push_back({0, "is larger than 1 MiB"});
    } else {
        std::ostringstream text;
        text << in.rdbuf();
        settings = parse(text.str(), &found);
    }
    for (const Problem& p : found) {
        if (p.line > 0) {
            log::warn("{}:{}: {}; the line is skipped", file.string(), p.line, p.text);
        } else {
            log::warn("{}: {}; no settings", file.string(), p.text);
        }
    }
    if (problems != nullptr) {
        problems->insert(problems->end(), found.begin(), found.end());
    }
    return settings;
}

std::optional<std::string> Settings::find(std::string_view key) const {
    for (const auto& [k, v] : entries_) {
        if (k == key) {
            return v;
        }
    }
    return std::nullopt;
}

std::string Settings::textOr(std::string_view key, std::string_view fallback) const {
    auto found = find(key);
    return found ? std::move(*found) : std::string(fallback);
}

} // namespace tovik
