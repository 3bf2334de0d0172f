/*
 * Reads files whole, replaces them in one step, hashes bytes and lists folders for the content
 * build. The text versions pass through the byte versions, so both give the same files and hashes.
 * Failed reads throw `ContentError` under the name shown to authors, failed writes a plain runtime
 * error with the real path.
 */
#include "PackFiles.h"

#include <algorithm>
#include <atomic>
#include <fmt/format.h>
#include <fstream>
#include <system_error>
#include <unistd.h>

#include "ContentError.h"

namespace tovik::pack::files {

std::vector<std::uint8_t> readBytes(const fs::path& file, const std::string& shown) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw ContentError(shown, "", "cannot be read");
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        throw ContentError(shown, "", "cannot be read");
    }
    return bytes;
}

std::string readText(const fs::path& file, const std::string& shown) {
    const auto bytes = readBytes(file, shown);
    return {bytes.begin(), bytes.end()};
}

void write(const fs::path& file, std::span<const std::uint8_t> bytes) {
    static std::atomic<unsigned> counter{0};
    std::error_code error;
    // An error here is not tested, since the open below then fails and reports it.
    fs::create_directories(file.parent_path(), error);
    // The process id and the counter keep parallel writers, in this process or another, off each
    // other's temporary file. It lies in the target's folder, so the rename stays within one file
    // system.
    const fs::path temporary = file.string() + fmt::format(".part{}-{}", ::getpid(), counter++);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closed before the test, because buffered bytes may reach the disk only now and a full
        // disk shows up here.
        out.close();
        if (!out) {
            fs::remove(temporary, error);
            throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
        }
    }
    fs::rename(temporary, file, error);
    if (error) {
        fs::remove(temporary, error);
        throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
    }
}

void write(const fs::path& file, std::string_view text) {
    write(file, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::string hash(std::span<const std::uint8_t> bytes) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (const std::uint8_t b : bytes) {
        // The product wraps at 64 bits by design. Empty input returns the starting value.
        h = (h ^ b) * 0x100000001b3ull;
    }
    return fmt::format("{:016x}", h);
}

std::string hash(std::string_view text) {
    return hash(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// A folder that does not exist gives an empty list.
std::vector<std::string> listFiles(const fs::path& folder, std::string_view suffix) {
    std::vector<std::string> found;
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        return found;
    }
    for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        // Files with a leading dot are left out, though folders with one are still entered. An
        // unfinished write such as 007.xml.part12-0 does not end in .xml and is not listed as one.
        if (it->is_regular_file(error) && name.size() > suffix.size() && name.ends_with(suffix) && name[0] != '.') {
            found.push_back(fs::relative(it->path(), folder).generic_string());
        }
    }
    // Directory order is unspecified, so sorting makes the result repeatable.
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace tovik::pack::files
