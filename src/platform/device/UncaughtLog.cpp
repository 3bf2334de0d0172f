/*
 * Puts itself in the chain of uncaught-error handlers at construction and gives the earlier
 * handler back at destruction. The installed handler captures `this`, so the object must stay at
 * its address, and logs whose lifetimes overlap must be destroyed in the reverse order of their
 * creation.
 */
#include "platform/device/UncaughtLog.h"

#include "platform/core/Log.h"

namespace tovik {

UncaughtLog::UncaughtLog() {
    previous_ =
        uncaught::setHandler([this](const std::string& message, const std::string& where) { record(message, where); });
}

UncaughtLog::~UncaughtLog() {
    uncaught::setHandler(std::move(previous_));
}

void UncaughtLog::setListener(std::function<void(const std::string&, const std::string&)> listener) {
    listener_ = std::move(listener);
}

void UncaughtLog::record(const std::string& message, const std::string& where) {
    messages_.push_back(message);
    if (previous_) {
        previous_(message, where);
    } else {
        log::error("Uncaught error in {}: {}", where, message);
    }
    // A report made while the listener handles one is recorded, but not handed to the listener again.
    if (listener_ && !reporting_) {
        reporting_ = true;
        // Exceptions end here, so `reporting_` is reset after a failed listener too and the next
        // report reaches it again.
        try {
            listener_(message, where);
        } catch (const std::exception& e) {
            log::error("The uncaught-error listener failed: {}", e.what());
        } catch (...) {
            log::error("The uncaught-error listener failed");
        }
        reporting_ = false;
    }
}

} // namespace tovik
