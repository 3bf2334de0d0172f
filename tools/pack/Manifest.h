#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace tovik::pack {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

/// How a content file is named in messages: its path from the folder that holds the content folder.
[[nodiscard]] std::string shownName(const fs::path& source, const fs::path& file);

/// Reads a JSON file (a byte-order mark allowed); throws `ContentError` naming `shown` when it does not parse.
[[nodiscard]] Json readJson(const fs::path& file, const std::string& shown);
[[nodiscard]] Json parseJson(std::string_view text, const std::string& shown);

/// Reads the members of one object of a manifest, naming the file and the entry in its errors.
class Fields {
public:
    Fields(const Json& object, std::string file, std::string key);

    [[nodiscard]] bool has(const char* name) const;
    [[nodiscard]] std::string text(const char* name) const;
    [[nodiscard]] std::string text(const char* name, std::string fallback) const;
    [[nodiscard]] double number(const char* name, double fallback) const;
    [[nodiscard]] std::optional<double> number(const char* name) const;
    [[nodiscard]] int integer(const char* name, int fallback, int low, int high) const;
    [[nodiscard]] bool flag(const char* name, bool fallback) const;
    [[nodiscard]] const Json& raw(const char* name) const;
    [[noreturn]] void fail(const std::string& problem) const;

    [[nodiscard]] const std::string& file() const { return file_; }
    [[nodiscard]] const std::string& key() const { return key_; }

private:
    const Json& object_;
    std::string file_;
    std::string key_;
};

} // namespace tovik::pack
