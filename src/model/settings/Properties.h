#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tovik {

/// Key and value texts, as read from a properties file.
///
/// Format: the text is split at every carriage return and line feed. A line defines a property when it holds an "="
/// preceded by a run of key characters (ASCII letters, digits, "_" and "."), with any blanks allowed between the run
/// and the "="; the first such "=" counts. The key is the whole run, the value the rest of the line after the "=",
/// with leading blanks removed and trailing ones kept. Whatever stands before the key is ignored, and so is a line
/// without such an "=" ("#" headings drop out that way). A later line wins over an earlier one.
class Properties final {
public:
    Properties() = default;
    explicit Properties(std::map<std::string, std::string, std::less<>> values) : values_(std::move(values)) {}

    /// Parses UTF-8 text; a leading byte-order mark is skipped.
    [[nodiscard]] static Properties fromBytes(std::string_view bytes);

    [[nodiscard]] std::optional<std::string> getValueOrDefault(std::string_view key,
                                                               std::optional<std::string> fallback = {}) const;
    /// Throws "Property with key: <key> not found" for a missing key.
    [[nodiscard]] const std::string& getValueOrDie(std::string_view key) const;
    [[nodiscard]] bool has(std::string_view key) const { return values_.contains(key); }
    /// Sets or replaces a value (a deployment's settings over the packaged file).
    void set(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }
    [[nodiscard]] const std::map<std::string, std::string, std::less<>>& values() const { return values_; }

private:
    std::map<std::string, std::string, std::less<>> values_;
};

} // namespace tovik
