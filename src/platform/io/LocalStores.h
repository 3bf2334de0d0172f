#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Value.h"
#include "platform/io/BackgroundWriter.h"

namespace tovik {

/// One named store of values that outlives the run ("console", "tovik_uid"): an object whose members are kept as a
/// JSON file in the storage folder. Changes stay in memory until `flush`.
class LocalStore {
public:
    LocalStore(std::string name, std::filesystem::path file, Value data, BackgroundWriter& writer);

    [[nodiscard]] const std::string& name() const { return name_; }
    /// The store's members; always an object.
    [[nodiscard]] const Value& data() const { return data_; }

    /// A member, undefined when absent.
    [[nodiscard]] const Value& get(std::string_view key) const { return data_[key]; }
    void set(std::string_view key, Value value);
    void erase(std::string_view key);
    void clear();

    /// Whether there are changes that `flush` has not yet handed to the writer.
    [[nodiscard]] bool isDirty() const { return dirty_; }

    /// Hands the present content to the background writer; the file holds it once the write has ended. `done` hears
    /// the outcome in a later poll of the writer, unless `owner` has gone by then.
    void flush(BackgroundWriter::Done done = {}, const Object* owner = nullptr);

private:
    std::string name_;
    std::filesystem::path file_;
    Value data_;
    BackgroundWriter& writer_;
    bool dirty_ = false;
};

/// The named stores of the storage folder, each read from its file when first opened. A damaged file is set aside
/// under a new name, logged, and its store starts empty.
class LocalStores {
public:
    LocalStores(std::filesystem::path folder, BackgroundWriter& writer);

    /// The store of that name; the same one on every call. None, with `error`, for a name other than letters, digits,
    /// "_", "-" and "." (it names a file).
    [[nodiscard]] LocalStore* open(std::string_view name, std::string* error = nullptr);

    /// Flushes every store with changes and waits for all writes, as before exit; false when a write failed.
    bool flushAll();

    [[nodiscard]] const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    BackgroundWriter& writer_;
    std::map<std::string, std::unique_ptr<LocalStore>, std::less<>> stores_;
};

} // namespace tovik
