#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tovik {

/// The two folders the game knows: the application directory, with the packaged content, which is only read, and the
/// storage directory, with saves, stores and databases, the one place the game writes.
class Directories {
public:
    Directories(std::filesystem::path application, std::filesystem::path storage);

    [[nodiscard]] const std::filesystem::path& application() const { return application_; }
    [[nodiscard]] const std::filesystem::path& storage() const { return storage_; }

    /// The packaged file that an address without a scheme names; none, with `error`, for a web address or a path
    /// that leaves the application directory.
    [[nodiscard]] std::optional<std::filesystem::path> packaged(std::string_view address,
                                                                std::string* error = nullptr) const;
    /// A file of the storage directory by its relative path ("data/state.json"); none for a path that leaves it.
    [[nodiscard]] std::optional<std::filesystem::path> stored(std::string_view relative,
                                                              std::string* error = nullptr) const;

private:
    std::filesystem::path application_;
    std::filesystem::path storage_;
};

} // namespace tovik
