#pragma once

#include <stdexcept>
#include <string>

namespace tovik::pack {

/// A fault in a content source, told as the author needs it: the file, the key within it, and what is wrong.
class ContentError : public std::runtime_error {
public:
    ContentError(std::string file, std::string key, const std::string& problem)
        : std::runtime_error(compose(file, key, problem)), file_(std::move(file)), key_(std::move(key)) {}

    [[nodiscard]] const std::string& file() const { return file_; }
    [[nodiscard]] const std::string& key() const { return key_; }

private:
    static std::string compose(const std::string& file, const std::string& key, const std::string& problem) {
        return key.empty() ? file + ": " + problem : file + ": key \"" + key + "\": " + problem;
    }

    std::string file_;
    std::string key_;
};

} // namespace tovik::pack
