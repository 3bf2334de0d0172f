#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace tovik {

/// Holds the storage folder for this copy of the game, so that a second copy started on the same folder can tell and
/// say so instead of both writing the same saves. The hold ends with the object or with the process.
class InstanceLock {
public:
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    InstanceLock(InstanceLock&& other) noexcept;
    InstanceLock& operator=(InstanceLock&& other) noexcept;
    ~InstanceLock();

    /// Takes the folder, creating it when missing; none, with `error` naming the folder, when another copy holds it
    /// or the lock file cannot be made.
    [[nodiscard]] static std::unique_ptr<InstanceLock> acquire(const std::filesystem::path& storage,
                                                               std::string* error = nullptr);

    /// The file the hold is kept on, inside the storage folder.
    static constexpr const char* fileName = "instance.lock";

private:
    explicit InstanceLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

} // namespace tovik
