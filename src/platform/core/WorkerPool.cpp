/*
 * Keeps one queue of jobs under a mutex and two to eight detached threads that take from its
 * front. `post` adds a job at either end and wakes one worker. The worker moves the job out under
 * the lock but runs it after the lock is released, so that jobs run side by side and may post
 * more.
 */
#include "platform/core/WorkerPool.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace tovik {

struct WorkerPool::State {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
};

WorkerPool::WorkerPool() : state_(new State) {
    // `hardware_concurrency` may answer 0 for "unknown"; the clamp makes that 2.
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, 8u);
    for (unsigned i = 0; i < count; ++i) {
        std::thread([state = state_] {
            for (;;) {
                std::function<void()> job;
                {
                    std::unique_lock lock(state->mutex);
                    state->wake.wait(lock, [state] { return !state->jobs.empty(); });
                    job = std::move(state->jobs.front());
                    state->jobs.pop_front();
                }
                // A packaged task keeps what its job throws for the future.
                job();
            }
        }).detach();
    }
}

WorkerPool& WorkerPool::shared() {
    // Never destroyed: the workers wait on its state until the process ends.
    static WorkerPool* pool = new WorkerPool;
    return *pool;
}

void WorkerPool::post(std::function<void()> job, bool first) {
    {
        const std::lock_guard lock(state_->mutex);
        // Of two jobs posted first that both still wait, the later one runs earlier.
        if (first) {
            state_->jobs.push_front(std::move(job));
        } else {
            state_->jobs.push_back(std::move(job));
        }
    }
    state_->wake.notify_one();
}

} // namespace tovik
