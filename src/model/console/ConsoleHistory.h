#pragma once

#include <string>
#include <vector>

namespace tovik {

class LocalStore;
class LocalStores;

/// The queries typed into the console, newest first and each once, with no limit. They are kept in the key/value
/// store "console" under "history" so that they outlive the run: read when the history is made and written after
/// every query. Without a store, or when it cannot be opened, they last for the run only.
class ConsoleHistory {
public:
    static constexpr const char* STORE_NAME = "console";
    static constexpr const char* KEY = "history";

    explicit ConsoleHistory(LocalStores* stores);

    [[nodiscard]] const std::vector<std::string>& entries() const { return entries_; }
    [[nodiscard]] bool empty() const { return entries_.empty(); }
    [[nodiscard]] int size() const { return static_cast<int>(entries_.size()); }

    /// Puts the query first, dropping an equal older entry, and writes the list to the store.
    void remember(const std::string& query);

private:
    LocalStore* store_ = nullptr;
    std::vector<std::string> entries_;
};

} // namespace tovik
