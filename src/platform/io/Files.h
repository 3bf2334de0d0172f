#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/io/Bytes.h"

/// Whole-file reads, and the one way the game stores a file: written beside the old one, checked, synced and renamed
/// over it, so that a crash or a full disk leaves either the old file or the new one, never a mix.
namespace tovik::files {

/// Files larger than this are refused by the readers unless a caller asks for more (bytes).
inline constexpr std::size_t defaultReadLimit = 256u << 20;

/// The file's bytes, or none with `error` naming the file and the reason.
[[nodiscard]] std::optional<Bytes> readBytes(const std::filesystem::path& file, std::string* error = nullptr,
                                             std::size_t limit = defaultReadLimit);
[[nodiscard]] std::optional<std::string> readText(const std::filesystem::path& file, std::string* error = nullptr,
                                                  std::size_t limit = defaultReadLimit);

/// Stores `bytes` as `file`, creating its folders. On failure the old file, if any, stays as it was, no temporary
/// file is left behind, a warning is logged and false is returned with `error` set.
bool writeAtomically(const std::filesystem::path& file, ByteView bytes, std::string* error = nullptr);

/// The same without the log line, for writes made off the main thread, whose caller logs on the main thread.
bool writeAtomicallyQuietly(const std::filesystem::path& file, ByteView bytes, std::string* error = nullptr);

/// Makes a write past the process's file-size limit fail with EFBIG, as one onto a full disk fails, instead of
/// ending the process with SIGXFSZ. Called once at start-up.
void failWritesPastSizeLimit();

[[nodiscard]] bool isFile(const std::filesystem::path& file);

/// Removes the temporary files that writes of `file` by other processes left beside it when they were killed in the
/// middle; this process's own stay. Only for a file that no other running process writes.
void removeLeftovers(const std::filesystem::path& file);

} // namespace tovik::files
