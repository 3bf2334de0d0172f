/*
 * Passes jobs between the caller's thread and a database thread through two lists under one mutex.
 * `run` fills `waiting_`, `work` executes each job and moves it to `ended_`, and `poll` hands the
 * results back on the thread that calls it.
 */
#include "online/queue/SqlWorker.h"

#include "platform/core/Json.h"

namespace tovik {

// The thread starts during construction and uses the mutex, the lists and the flags at once, so
// `thread_` must stay the last member declared.
SqlWorker::SqlWorker(std::filesystem::path file, Opened opened)
    : file_(std::move(file)), opened_(std::move(opened)), thread_([this] { work(); }) {}

SqlWorker::~SqlWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void SqlWorker::run(std::string sql, const Value& parameters, Done done) {
    auto job = std::make_shared<Job>();
    job->sql = std::move(sql);
    job->parameters = parameters.isObject() || parameters.isArray() ? json::stringify(parameters) : "";
    job->done = std::move(done);
    {
        std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(job));
        ++given_;
    }
    wake_.notify_all();
}

void SqlWorker::poll() {
    std::optional<std::pair<bool, std::string>> outcome;
    std::deque<std::shared_ptr<Job>> ended;
    {
        std::lock_guard lock(mutex_);
        if (openOutcome_ && !openReported_) {
            openReported_ = true;
            outcome = openOutcome_;
        }
        // Taken out under the lock but called after it is released, since a callback may call
        // `run`, which locks the same mutex.
        ended.swap(ended_);
        given_ -= ended.size();
    }
    if (outcome && opened_) {
        opened_(outcome->first, outcome->second);
    }
    for (const auto& job : ended) {
        if (job->done) {
            job->done(job->result);
        }
    }
}

bool SqlWorker::busy() const {
    std::lock_guard lock(mutex_);
    return given_ > 0 || !openReported_;
}

void SqlWorker::work() {
    std::string error;
    std::unique_ptr<Database> database = Database::open(file_, &error);
    {
        std::lock_guard lock(mutex_);
        openOutcome_ = std::make_pair(database != nullptr, error);
    }
    while (true) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
            // Stopping alone does not end the loop: waiting jobs are run first, and the
            // destructor's join waits for them.
            if (waiting_.empty()) {
                return; // stopping, with nothing left to run
            }
            job = waiting_.front();
            waiting_.pop_front();
        }
        if (database) {
            const auto parameters =
                job->parameters.empty() ? std::optional<Value>(Value()) : json::parse(job->parameters);
            // Runs without the lock, so a slow statement does not block `run` or `poll`.
            job->result = database->execute(job->sql, parameters.value_or(Value()));
        } else {
            job->result.error = "the database is not open";
        }
        std::lock_guard lock(mutex_);
        ended_.push_back(std::move(job));
    }
}

} // namespace tovik
