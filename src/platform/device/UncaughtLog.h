#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Errors.h"

namespace tovik {

/// Keeps the uncaught errors of a run, for the driver's `errors` and for the game's report. While it lives it is the
/// handler of `uncaught::report`; every report is also handed on to the handler that was installed before it, or to
/// the log when there was none.
class UncaughtLog {
public:
    UncaughtLog();
    ~UncaughtLog();
    UncaughtLog(const UncaughtLog&) = delete;
    UncaughtLog& operator=(const UncaughtLog&) = delete;

    /// The messages so far, oldest first.
    [[nodiscard]] const std::vector<std::string>& messages() const { return messages_; }
    /// Hears each report after it was recorded; an exception it throws is logged and dropped.
    void setListener(std::function<void(const std::string& message, const std::string& where)> listener);

private:
    void record(const std::string& message, const std::string& where);

    std::vector<std::string> messages_;
    uncaught::Handler previous_;
    std::function<void(const std::string&, const std::string&)> listener_;
    bool reporting_ = false;
};

} // namespace tovik
