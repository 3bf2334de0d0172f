/*
 * Builds a zip archive in a growing libzip memory buffer and copies the finished bytes out.
 * Entries are only registered in the loop; libzip reads and compresses their data when the archive
 * is closed, so the caller's files must stay unchanged until then.
 */
#include "platform/animation/ZipWriter.h"

#include <stdexcept>
#include <zip.h>

namespace tovik::zip_writer {
namespace {

// 2020-01-01: the archive's dates say nothing, and equal files must give equal archives.
constexpr time_t fixedDate = 1577836800;

std::string messageOf(zip_error_t& error) {
    std::string message = zip_error_strerror(&error);
    // The text belongs to the error object, so it is copied before the object is released.
    zip_error_fini(&error);
    return message;
}

bool endsWith(const std::string& text, const std::string& end) {
    // The length test keeps the subtraction from wrapping below zero. The match is case-sensitive:
    // "a.PNG" does not end with ".png".
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

} // namespace

std::vector<std::uint8_t> write(const Files& files) {
    zip_error_t zerror;
    zip_error_init(&zerror);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &zerror);
    if (target == nullptr) {
        throw std::runtime_error("zip: " + messageOf(zerror));
    }
    // Closing the archive gives up its reference to the buffer; this extra one keeps the written
    // bytes readable afterwards.
    zip_source_keep(target);
    zip_t* zip = zip_open_from_source(target, ZIP_TRUNCATE, &zerror);
    if (zip == nullptr) {
        zip_source_free(target);
        throw std::runtime_error("zip: " + messageOf(zerror));
    }
    const auto failWith = [&](const std::string& what) {
        // The message is read first, because discarding the archive destroys the error text with
        // it.
        const std::string message = what + ": " + zip_strerror(zip);
        zip_discard(zip);
        zip_source_free(target);
        throw std::runtime_error("zip: " + message);
    };
    for (const auto& [name, bytes] : files) {
        // The last argument 0 leaves the bytes owned by the map: libzip neither copies nor frees
        // them.
        zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
        if (source == nullptr) {
            failWith(name);
        }
        const zip_int64_t index = zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            // A successful add hands the source to the archive; after a failed one it still has to
            // be freed here.
            zip_source_free(source);
            failWith(name);
        }
        const auto at = static_cast<zip_uint64_t>(index);
        const zip_int32_t method = endsWith(name, ".png") ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
        if (zip_set_file_compression(zip, at, method, 0) != 0 || zip_file_set_mtime(zip, at, fixedDate, 0) != 0) {
            failWith(name);
        }
    }
    if (zip_close(zip) != 0) {
        // A failed close leaves the archive open, so discarding it in failWith is still valid.
        failWith("closing");
    }
    std::vector<std::uint8_t> out;
    if (zip_source_open(target) == 0) {
        zip_source_seek(target, 0, SEEK_END);
        const zip_int64_t size = zip_source_tell(target);
        zip_source_seek(target, 0, SEEK_SET);
        if (size > 0) {
            out.resize(static_cast<std::size_t>(size));
            const zip_int64_t got = zip_source_read(target, out.data(), out.size());
            out.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
        }
        zip_source_close(target);
    }
    zip_source_free(target);
    return out;
}

} // namespace tovik::zip_writer
