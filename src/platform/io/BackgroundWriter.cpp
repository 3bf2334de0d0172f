/*
 * Moves file writes from the caller to one worker thread through a queue, and brings the outcomes
 * back through a second list. One mutex guards both lists and the flags; the worker lets go of it
 * just for the disk work. A write adds or updates a job, the worker turns it into an ended entry,
 * and poll takes the entries and runs their callbacks.
 */
#include "platform/io/BackgroundWriter.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/OwnerLink.h"
#include "platform/io/Files.h"

namespace tovik {

namespace {
struct Waiter {
    BackgroundWriter::Done done;
    OwnerLink owner;
};
struct Job {
    std::filesystem::path file;
    Bytes bytes;
    std::vector<Waiter> waiters;
};
struct Ended {
    BackgroundWriter::Outcome outcome;
    std::vector<Waiter> waiters;
    bool logged = false;
};
} // namespace

struct BackgroundWriter::State {
    mutable std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<Job> queue;
    std::vector<Ended> ended;
    bool running = false;
    bool stopping = false;
    // Set by the worker and cleared by flush alone, so a failure that poll has already delivered
    // still makes the next flush return false.
    bool failedSinceFlush = false;
    std::thread worker;

    void work() {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [&] { return stopping || !queue.empty(); });
            // An empty queue here means that stopping is set. Jobs left at that moment are still
            // written before the thread returns.
            if (queue.empty()) {
                return;
            }
            Job job = std::move(queue.front());
            queue.pop_front();
            // Set under the same lock as the pop, so that flush and pending never miss a job that
            // has left the queue but not yet ended.
            running = true;
            lock.unlock();
            Outcome outcome{job.file, false, {}};
            outcome.ok = files::writeAtomicallyQuietly(job.file, job.bytes, &outcome.error);
            lock.lock();
            running = false;
            failedSinceFlush = failedSinceFlush || !outcome.ok;
            ended.push_back(Ended{std::move(outcome), std::move(job.waiters)});
            if (queue.empty()) {
                idle.notify_all();
            }
        }
    }

    /// Logs each failure once, on the main thread: the log is not safe to write from the worker.
    void logFailures(std::vector<Ended>& list) {
        // The logged mark travels with the entry, so a failure logged by flush is not logged again
        // by poll.
        for (auto& entry : list) {
            if (!entry.outcome.ok && !entry.logged) {
                log::warn("{}", entry.outcome.error);
                entry.logged = true;
            }
        }
    }
};

BackgroundWriter::BackgroundWriter() : state_(std::make_unique<State>()) {}

BackgroundWriter::~BackgroundWriter() {
    flush();
    {
        std::lock_guard lock(state_->mutex);
        state_->stopping = true;
    }
    state_->wake.notify_all();
    if (state_->worker.joinable()) {
        state_->worker.join();
    }
}

void BackgroundWriter::write(std::filesystem::path file, Bytes bytes, Done done, const Object* owner) {
    std::lock_guard lock(state_->mutex);
    Job* target = nullptr;
    // A job being written has already left the queue, so new bytes for its file make a new job. A
    // waiting job keeps its place: A, B, then A again writes the new A before B.
    for (auto& job : state_->queue) {
        if (job.file == file) {
            target = &job;
        }
    }
    if (target != nullptr) {
        target->bytes = std::move(bytes);
    } else {
        state_->queue.push_back(Job{std::move(file), std::move(bytes), {}});
        target = &state_->queue.back();
    }
    if (done) {
        target->waiters.push_back(Waiter{std::move(done), OwnerLink(owner)});
    }
    // The thread starts with the first write. It needs the mutex held here, so it sees the
    // finished job.
    if (!state_->worker.joinable()) {
        state_->worker = std::thread([state = state_.get()] { state->work(); });
    }
    state_->wake.notify_one();
}

void BackgroundWriter::poll() {
    std::vector<Ended> ended;
    {
        std::lock_guard lock(state_->mutex);
        // Taking the list out lets the callbacks run without the mutex, so they may call write or
        // pending without a deadlock.
        ended.swap(state_->ended);
    }
    state_->logFailures(ended);
    for (auto& entry : ended) {
        for (auto& waiter : entry.waiters) {
            if (waiter.owner.alive()) {
                uncaught::guard("file write", [&] { waiter.done(entry.outcome); });
            }
        }
    }
}

bool BackgroundWriter::flush() {
    std::unique_lock lock(state_->mutex);
    // Without a worker the queue is empty and nothing runs, so this returns at once.
    state_->idle.wait(lock, [&] { return state_->queue.empty() && !state_->running; });
    state_->logFailures(state_->ended);
    const bool ok = !state_->failedSinceFlush;
    state_->failedSinceFlush = false;
    return ok;
}

std::size_t BackgroundWriter::pending() const {
    std::lock_guard lock(state_->mutex);
    return state_->queue.size() + (state_->running ? 1 : 0) + state_->ended.size();
}

} // namespace tovik
