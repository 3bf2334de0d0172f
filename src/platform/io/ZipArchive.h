#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/Bytes.h"

namespace tovik {

/// A zip archive in memory, as animation bundles come: its entries listed and read one by one. A damaged archive or
/// entry gives a message that names the archive, never a crash.
class ZipArchive {
public:
    struct Entry {
        std::string name;
        std::uint64_t size = 0;
        std::uint64_t compressedSize = 0;
    };

    /// What one entry may give at most unless the caller asks for more (bytes).
    static constexpr std::size_t defaultLimit = 64u << 20;

    /// The archive of those bytes; `name` stands in the messages. None, with `error`, when it is no zip archive.
    [[nodiscard]] static std::unique_ptr<ZipArchive> open(Bytes data, std::string name, std::string* error = nullptr);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    [[nodiscard]] const std::string& name() const { return name_; }
    /// The entries in the archive's order.
    [[nodiscard]] const std::vector<Entry>& entries() const { return entries_; }
    [[nodiscard]] const Entry* find(std::string_view entry) const;

    /// The entry's bytes, or none with `error`: no such entry, damaged data, or more than `limit` bytes.
    [[nodiscard]] std::optional<Bytes> read(std::string_view entry, std::string* error = nullptr,
                                            std::size_t limit = defaultLimit) const;

private:
    struct Handle;
    ZipArchive(std::string name, Bytes data);
    std::string name_;
    Bytes data_;
    std::unique_ptr<Handle> handle_;
    std::vector<Entry> entries_;
};

} // namespace tovik
