#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tovik {

/// A deployment's settings: the server's address, the analytics and social addresses, the skin properties.
///
/// The file holds one `key=value` a line. Spaces around the key and the value are dropped, and the value runs to the
/// end of the line, `=` signs included. Empty lines and lines that begin with `#` are skipped. A line without `=` or
/// with an empty key, and a line that is not UTF-8, is a problem: it is reported with its number and skipped. When a
/// key comes again the later line counts.
class Settings {
public:
    struct Problem {
        int line = 0;
        std::string text;
    };

    Settings() = default;

    /// Reads settings from text; what is wrong goes to `problems`.
    [[nodiscard]] static Settings parse(std::string_view text, std::vector<Problem>* problems = nullptr);
    /// Reads a file, writing each problem to the log as "FILE:LINE: what". A file that cannot be read, or one larger
    /// than 1 MiB, gives no settings and one problem with line 0.
    [[nodiscard]] static Settings read(const std::filesystem::path& file, std::vector<Problem>* problems = nullptr);

    [[nodiscard]] std::optional<std::string> find(std::string_view key) const;
    [[nodiscard]] std::string textOr(std::string_view key, std::string_view fallback) const;
    [[nodiscard]] bool has(std::string_view key) const { return find(key).has_value(); }
    /// In the order of their first appearance.
    [[nodiscard]] const std::vector<std::pair<std::string, std::string>>& entries() const { return entries_; }
    [[nodiscard]] bool empty() const { return entries_.empty(); }

private:
    std::vector<std::pair<std::string, std::string>> entries_;
};

} // namespace tovik
