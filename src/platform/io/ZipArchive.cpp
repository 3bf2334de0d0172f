/*
 * Opens a zip archive held in memory through libzip, lists its entries once, and unpacks single
 * entries on request. open() moves the bytes into the object before libzip sees them, because
 * libzip goes on reading them there. It fills entries_ in libzip's index order, which read()
 * relies on to get from a located index to the listed size. Failures come back as an empty result,
 * with a message when the caller passed a string for it.
 */
#include "platform/io/ZipArchive.h"

#include <zip.h>

namespace tovik {

struct ZipArchive::Handle {
    zip_t* archive = nullptr;
    // zip_discard closes without writing anything and also frees the source that the archive took
    // over. data_ is declared before handle_, so the bytes are destroyed only after this has run.
    ~Handle() {
        if (archive != nullptr) {
            zip_discard(archive);
        }
    }
};

namespace {
void setError(std::string* error, std::string message) {
    if (error != nullptr) {
        *error = std::move(message);
    }
}

// Turns a bare libzip error code, as zip_fclose returns it, into text. The text is copied before
// zip_error_fini, which may free it.
std::string describe(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}
} // namespace

ZipArchive::ZipArchive(std::string name, Bytes data)
    : name_(std::move(name)), data_(std::move(data)), handle_(std::make_unique<Handle>()) {}

// Defined here because unique_ptr can delete a Handle only where that type is complete.
ZipArchive::~ZipArchive() = default;

std::unique_ptr<ZipArchive> ZipArchive::open(Bytes data, std::string name, std::string* error) {
    // The smallest archive is its end record alone; libzip would take empty data as an empty archive.
    if (data.size() < 22) {
        setError(error, name + ": not a zip archive (" + std::to_string(data.size()) + " bytes)");
        return nullptr;
    }
    // From here on the name and the bytes have moved into `made`, hence made->name_ in the
    // messages below.
    std::unique_ptr<ZipArchive> made(new ZipArchive(std::move(name), std::move(data)));
    zip_error_t sourceError;
    zip_error_init(&sourceError);
    // The archive reads the bytes in place; they live as long as the archive does.
    zip_source_t* source = zip_source_buffer_create(made->data_.data(), made->data_.size(), 0, &sourceError);
    if (source == nullptr) {
        setError(error, made->name_ + ": " + zip_error_strerror(&sourceError));
        zip_error_fini(&sourceError);
        return nullptr;
    }
    zip_error_fini(&sourceError);
    zip_error_t openError;
    zip_error_init(&openError);
    made->handle_->archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &openError);
    if (made->handle_->archive == nullptr) {
        setError(error, made->name_ + ": not a readable zip archive (" + zip_error_strerror(&openError) + ")");
        zip_error_fini(&openError);
        // libzip takes over the source only when opening succeeds; after a failure it is still
        // ours to free.
        zip_source_free(source);
        return nullptr;
    }
    zip_error_fini(&openError);

    const zip_int64_t count = zip_get_num_entries(made->handle_->archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t info;
        zip_stat_init(&info);
        if (zip_stat_index(made->handle_->archive, static_cast<zip_uint64_t>(i), 0, &info) != 0 ||
            info.name == nullptr) {
            setError(error, made->name_ + ": entry " + std::to_string(i) + " cannot be read");
            return nullptr;
        }
        // One push per index, with no gaps: entries_[i] must stay libzip's entry i.
        made->entries_.push_back(Entry{info.name, info.size, info.comp_size});
    }
    return made;
}

const ZipArchive::Entry* ZipArchive::find(std::string_view entry) const {
    for (const auto& candidate : entries_) {
        if (candidate.name == entry) {
            return &candidate;
        }
    }
    return nullptr;
}

std::optional<Bytes> ZipArchive::read(std::string_view entry, std::string* error, std::size_t limit) const {
    const std::string entryName(entry);
    const zip_int64_t index = zip_name_locate(handle_->archive, entryName.c_str(), 0);
    if (index < 0) {
        setError(error, name_ + ": no entry \"" + entryName + "\"");
        return std::nullopt;
    }
    const Entry& listed = entries_[static_cast<std::size_t>(index)];
    if (listed.size > limit) {
        setError(error, name_ + ": the entry \"" + entryName + "\" holds " + std::to_string(listed.size) +
                            " bytes, more than the limit of " + std::to_string(limit));
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen_index(handle_->archive, static_cast<zip_uint64_t>(index), 0);
    if (file == nullptr) {
        setError(error,
                 name_ + ": the entry \"" + entryName + "\" cannot be opened (" + zip_strerror(handle_->archive) + ")");
        return std::nullopt;
    }
    Bytes out;
    // listed.size is at most `limit` here, so a false size cannot reserve more than that.
    out.reserve(static_cast<std::size_t>(listed.size));
    std::uint8_t chunk[65536];
    std::optional<std::string> problem;
    for (;;) {
        const zip_int64_t got = zip_fread(file, chunk, sizeof chunk);
        if (got < 0) {
            problem = std::string("damaged data (") + zip_file_strerror(file) + ")";
            break;
        }
        if (got == 0) {
            break;
        }
        // The listed size may lie in a damaged archive: the limit holds for what actually comes out.
        if (out.size() + static_cast<std::size_t>(got) > limit) {
            // With a limit of 100000, a first chunk of 65536 bytes fits; 40000 more would make
            // 105536, so nothing of the entry is returned.
            problem = "more than the limit of " + std::to_string(limit) + " bytes";
            break;
        }
        out.insert(out.end(), chunk, chunk + got);
    }
    // Every way out of the loop comes through here, so the file is closed once. The text of a read
    // error was built earlier, since zip_file_strerror needs the open file.
    const int closed = zip_fclose(file);
    if (!problem && closed != 0) {
        problem = "damaged data (" + describe(closed) + ")";
    }
    if (problem) {
        setError(error, name_ + ": the entry \"" + entryName + "\": " + *problem);
        return std::nullopt;
    }
    return out;
}

} // namespace tovik
