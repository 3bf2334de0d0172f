#include "platform/io/InstanceLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>

namespace tovik {

InstanceLock::InstanceLock(InstanceLock&& other) noexcept : fd_(other.fd_) {
    other.fd_ = -1;
}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

std::unique_ptr<InstanceLock> InstanceLock::acquire(const std::filesystem::path& storage, std::string* error) {
    auto fail = [&](std::string message) -> std::unique_ptr<InstanceLock> {
        if (error != nullptr) {
            *error = std::move(message);
        }
        return nullptr;
    };
    std::error_code code;
    std::filesystem::create_directories(storage, code);
    if (code) {
        return fail("Could not make the storage folder " + storage.string() + ": " + code.message());
    }
    const std::filesystem::path file = storage / fileName;
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0 && (errno == EROFS || errno == EACCES)) {
        // A folder that takes no write (a read-only medium) is still held, on the lock file left there before; the
        // game then runs on what it has and warns as each save fails.
        const int cause = errno;
        fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        errno = fd < 0 ? cause : errno;
    }
    if (fd < 0) {
        return fail("Could not open " + file.string() + ": " + std::strerror(errno));
    }
    // A lock of the open file, not of the process: it is released by the kernel however the holder ends.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int cause = errno;
        ::close(fd);
        if (cause == EWOULDBLOCK) {
            return fail("Another copy of the game is already using the storage folder " + storage.string());
        }
        return fail("Could not lock " + file.string() + ": " + std::strerror(cause));
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const ssize_t ignored = ::pwrite(fd, pid.data(), pid.size(), 0);
    }
    return std::unique_ptr<InstanceLock>(new InstanceLock(fd));
}

} // namespace tovik
