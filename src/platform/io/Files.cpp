/*
 * Reads whole files under a size limit and replaces files by way of a temporary one in the same
 * folder. A write goes through fixed steps: create the folder, write the temporary file, sync it,
 * check its size, close it, rename it over the target and sync the folder. The order matters,
 * since the rename must not expose contents that have not yet reached the disk. Temporary names
 * carry the process id, which lets a later run tell its own files from those left by another
 * process.
 */
#include "platform/io/Files.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/Log.h"

namespace tovik::files {
namespace {

std::string reason(int code) {
    return std::strerror(code);
}

void setError(std::string* error, std::string message) {
    if (error != nullptr) {
        *error = std::move(message);
    }
}

/// Closes a descriptor when it goes out of scope.
struct Descriptor {
    int fd = -1;
    explicit Descriptor(int opened) : fd(opened) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    /// Closes now and tells whether the close went well: a failed close can lose written data.
    bool close() {
        const int result = ::close(fd);
        // Cleared after a failed close too, so that the destructor does not close the number
        // again: by then another open may have been given it.
        fd = -1;
        return result == 0;
    }
};

// A write may take fewer bytes than it was offered, so the loop goes on from `done`. Of 10000
// bytes, a first write of 4096 leaves 5904 to offer from offset 4096. On failure errno holds the
// cause for the caller.
bool writeAll(int fd, ByteView bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        // A write of nothing sets no errno, so one is supplied; without progress the loop would
        // not end.
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// For "data/state.json" in process 4242 the first name is "data/.state.json.tmp-4242-1". It stays
// in the target's folder because a rename cannot cross file systems, and the counter keeps writes
// of one process apart. `removeLeftovers` relies on this pattern.
std::filesystem::path temporaryBeside(const std::filesystem::path& file) {
    static std::atomic<unsigned> counter{0};
    std::string name = ".";
    name += file.filename().string();
    name += ".tmp-";
    name += std::to_string(::getpid());
    name += '-';
    name += std::to_string(++counter);
    return file.parent_path() / name;
}

// A rename is an entry in the folder, so the folder needs a sync of its own. EINVAL counts as
// success, as it means that the file system cannot sync a folder.
bool syncFolder(const std::filesystem::path& folder) {
    Descriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.fd < 0) {
        return false;
    }
    return ::fsync(dir.fd) == 0 || errno == EINVAL;
}

} // namespace

std::optional<Bytes> readBytes(const std::filesystem::path& file, std::string* error, std::size_t limit) {
    // Not blocking: a pipe or a device in place of a file must not hang the reader; regular files ignore the flag.
    Descriptor in(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (in.fd < 0) {
        setError(error, "Could not open " + file.string() + ": " + reason(errno));
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(in.fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        setError(error, "Could not read " + file.string() + ": not a regular file");
        return std::nullopt;
    }
    // Checked before the reserve below, so that a huge file is refused without claiming memory for
    // it.
    if (static_cast<std::uint64_t>(info.st_size) > limit) {
        setError(error, "Could not read " + file.string() + ": " + std::to_string(info.st_size) +
                            " bytes, more than the limit of " + std::to_string(limit));
        return std::nullopt;
    }
    // Read to the end rather than trusting the size: a file may change while it is read.
    Bytes bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t chunk[65536];
    for (;;) {
        const ssize_t got = ::read(in.fd, chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            setError(error, "Could not read " + file.string() + ": " + reason(errno));
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        // The limit is checked again on the bytes read, as the file may have grown since its size
        // was taken. A file of exactly `limit` bytes passes.
        if (bytes.size() + static_cast<std::size_t>(got) > limit) {
            setError(error, "Could not read " + file.string() + ": larger than the limit of " + std::to_string(limit) +
                                " bytes");
            return std::nullopt;
        }
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    return bytes;
}

std::optional<std::string> readText(const std::filesystem::path& file, std::string* error, std::size_t limit) {
    auto bytes = readBytes(file, error, limit);
    if (!bytes) {
        return std::nullopt;
    }
    return textOf(*bytes);
}

bool writeAtomicallyQuietly(const std::filesystem::path& file, ByteView bytes, std::string* error) {
    const std::filesystem::path folder = file.parent_path();
    std::error_code code;
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, code);
        if (code) {
            setError(error, "Could not store " + file.string() + ": " + code.message());
            return false;
        }
    }
    const std::filesystem::path temporary = temporaryBeside(file);
    // O_EXCL makes the open fail if the name exists, so the write cannot end up in another file or
    // follow a link.
    Descriptor out(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (out.fd < 0) {
        setError(error, "Could not store " + file.string() + ": " + reason(errno));
        return false;
    }
    // Takes the cause by value because the close and the unlink may change errno before the
    // message is built.
    auto fail = [&](int cause) {
        if (out.fd >= 0) {
            out.close();
        }
        ::unlink(temporary.c_str());
        setError(error, "Could not store " + file.string() + ": " + reason(cause));
        return false;
    };
    if (!writeAll(out.fd, bytes)) {
        return fail(errno);
    }
    if (::fsync(out.fd) != 0) {
        return fail(errno);
    }
    struct stat info {};
    if (::fstat(out.fd, &info) != 0) {
        return fail(errno);
    }
    if (static_cast<std::uint64_t>(info.st_size) != bytes.size()) {
        return fail(EIO);
    }
    if (!out.close()) {
        return fail(errno);
    }
    // Replaces the target in one step: a reader opening the path gets the old file or the new one
    // whole.
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        return fail(errno);
    }
    if (!syncFolder(folder)) {
        // The new file is in place; only its survival of a power cut is in doubt.
        setError(error, "Stored " + file.string() + " but could not sync its folder: " + reason(errno));
        return false;
    }
    return true;
}

bool writeAtomically(const std::filesystem::path& file, ByteView bytes, std::string* error) {
    // Collected even when the caller passed no `error`, as the log line needs it.
    std::string message;
    const bool stored = writeAtomicallyQuietly(file, bytes, &message);
    if (!stored) {
        log::warn("{}", message);
        setError(error, message);
    }
    return stored;
}

void failWritesPastSizeLimit() {
    std::signal(SIGXFSZ, SIG_IGN);
}

bool isFile(const std::filesystem::path& file) {
    std::error_code code;
    return std::filesystem::is_regular_file(file, code);
}

void removeLeftovers(const std::filesystem::path& file) {
    const std::string prefix = "." + file.filename().string() + ".tmp-";
    // The dash after the id matters: without it, process 12 would take the files of process 123
    // for its own and leave them.
    const std::string own = prefix + std::to_string(::getpid()) + "-";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && !name.starts_with(own) && entry.is_regular_file(error)) {
            std::filesystem::remove(entry.path(), error);
        }
    }
}

} // namespace tovik::files
