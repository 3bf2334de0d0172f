#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/io/Database.h"

namespace tovik {

/// A database file worked on by a thread of its own, so that no statement holds up a frame: the file opens there,
/// statements run there one after another in the order given, and their results come back on the caller's thread
/// through `poll`, never inside the call that gave the statement. Ending it lets the statements already given run
/// to their end, unheard.
class SqlWorker {
public:
    using Opened = std::function<void(bool ok, const std::string& error)>;
    using Done = std::function<void(const SqlResult& result)>;

    /// Starts opening `file`; `opened` hears how it went.
    SqlWorker(std::filesystem::path file, Opened opened);
    ~SqlWorker();
    SqlWorker(const SqlWorker&) = delete;
    SqlWorker& operator=(const SqlWorker&) = delete;

    /// Gives a statement. The parameters are copied whole, so the caller may change its own at once.
    void run(std::string sql, const Value& parameters, Done done);
    /// Delivers what has ended since the last call.
    void poll();
    /// Whether anything is given and not yet delivered.
    [[nodiscard]] bool busy() const;

private:
    struct Job {
        std::string sql;
        std::string parameters; // as JSON text: nothing of the caller's values crosses the threads
        Done done;
        SqlResult result;
    };
    void work();

    std::filesystem::path file_;
    Opened opened_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<Job>> waiting_;
    std::deque<std::shared_ptr<Job>> ended_;
    std::optional<std::pair<bool, std::string>> openOutcome_;
    bool openReported_ = false;
    bool stopping_ = false;
    std::size_t given_ = 0;
    std::thread thread_;
};

} // namespace tovik
