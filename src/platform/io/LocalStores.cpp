/*
 * Keeps named JSON objects in memory and saves them through a shared background writer. Opening a
 * name for the first time checks it, reads its file and caches the store, so later calls return
 * the same pointer without touching the disk. Edits only mark a store dirty; a flush hands its
 * whole content to the writer, which is held by reference and must outlive the stores.
 */
#include "platform/io/LocalStores.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Clock.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/io/Files.h"

namespace tovik {
namespace {

// The name becomes part of a path, so separators are refused, and so is a leading dot, which rules
// out "..": "tovik_uid" passes, "a/b" and ".x" do not.
bool isUsableName(std::string_view name) {
    return !name.empty() && name.size() <= 128 && name.front() != '.' &&
           std::all_of(name.begin(), name.end(), [](char c) {
               // The cast matters because `isalnum` is undefined for negative values, which a
               // plain char can hold for bytes above 127.
               return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-' || c == '.';
           });
}

/// Moves a damaged file out of the way so that the next flush cannot overwrite what may still be rescued by hand.
void setAside(const std::filesystem::path& file, const std::string& why) {
    std::filesystem::path aside = file;
    // The time in the name keeps files that were set aside at different moments from replacing
    // each other.
    aside += ".damaged-" + std::to_string(Clock::shared().unixMs());
    std::error_code code;
    std::filesystem::rename(file, aside, code);
    if (code) {
        log::warn("The store file {} is damaged ({}) and could not be set aside: {}", file.string(), why,
                  code.message());
    } else {
        log::warn("The store file {} is damaged ({}); it was set aside as {} and the store starts empty", file.string(),
                  why, aside.filename().string());
    }
}

Value readStore(const std::filesystem::path& file) {
    if (!files::isFile(file)) {
        return Value::object();
    }
    std::string error;
    auto text = files::readText(file, &error);
    if (!text) {
        log::warn("The store file could not be read, the store starts empty: {}", error);
        return Value::object();
    }
    auto parsed = json::parse(*text, &error);
    if (!parsed) {
        setAside(file, error);
        return Value::object();
    }
    if (!parsed->isObject()) {
        setAside(file, "it holds no object");
        return Value::object();
    }
    return *parsed;
}

} // namespace

LocalStore::LocalStore(std::string name, std::filesystem::path file, Value data, BackgroundWriter& writer)
    : name_(std::move(name)), file_(std::move(file)), data_(std::move(data)), writer_(writer) {}

void LocalStore::set(std::string_view key, Value value) {
    data_[key] = std::move(value);
    dirty_ = true;
}

void LocalStore::erase(std::string_view key) {
    // The erase stands on the left so that it runs even when the store is already dirty; the other
    // way round, `||` would skip it.
    dirty_ = data_.erase(key) || dirty_;
}

void LocalStore::clear() {
    data_ = Value::object();
    dirty_ = true;
}

void LocalStore::flush(BackgroundWriter::Done done, const Object* owner) {
    // The content is turned into bytes here, so edits made after this call are not in this write
    // and mark the store dirty again.
    writer_.write(file_, bytesOf(json::stringify(data_)), std::move(done), owner);
    dirty_ = false;
}

LocalStores::LocalStores(std::filesystem::path folder, BackgroundWriter& writer)
    : folder_(std::move(folder)), writer_(writer) {}

LocalStore* LocalStores::open(std::string_view name, std::string* error) {
    if (auto found = stores_.find(name); found != stores_.end()) {
        return found->second.get();
    }
    if (!isUsableName(name)) {
        if (error != nullptr) {
            *error = fmt::format("\"{}\" cannot name a store", name);
        }
        return nullptr;
    }
    const std::filesystem::path file = folder_ / (std::string(name) + ".json");
    auto store = std::make_unique<LocalStore>(std::string(name), file, readStore(file), writer_);
    // Nothing removes entries from the map, so the pointer stays good for as long as this object
    // lives.
    return stores_.emplace(std::string(name), std::move(store)).first->second.get();
}

bool LocalStores::flushAll() {
    for (auto& [name, store] : stores_) {
        if (store->isDirty()) {
            store->flush();
        }
    }
    // Called even when no store was dirty, since writes handed over earlier may still be pending.
    return writer_.flush();
}

} // namespace tovik
