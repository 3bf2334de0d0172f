#include "model/console/ConsoleHistory.h"

#include <algorithm>

#include "platform/io/LocalStores.h"

namespace tovik {

ConsoleHistory::ConsoleHistory(LocalStores* stores) {
    if (stores != nullptr) {
        store_ = stores->open(STORE_NAME);
    }
    if (store_ == nullptr) {
        return;
    }
    // A list written by hand or by another build may hold anything: keep its texts, each once.
    for (const Value& item : store_->get(KEY).items()) {
        if (const std::string* text = item.text();
            text != nullptr && std::find(entries_.begin(), entries_.end(), *text) == entries_.end()) {
            entries_.push_back(*text);
        }
    }
}

void ConsoleHistory::remember(const std::string& query) {
    std::erase(entries_, query);
    entries_.insert(entries_.begin(), query);
    if (store_ == nullptr) {
        return;
    }
    Value list = Value::array();
    for (const std::string& entry : entries_) {
        list.push(entry);
    }
    store_->set(KEY, std::move(list));
    store_->flush(); // a failed write is logged by the writer; the console goes on without it
}

} // namespace tovik
