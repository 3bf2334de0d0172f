#pragma once

#include <functional>
#include <future>
#include <memory>
#include <type_traits>
#include <utility>

namespace tovik {

/// A few threads for pure work that the frame thread hands off and collects later through a future: decoding
/// pictures, unpacking archives. A job touches only what it was given; it never reaches the display list, the
/// graphics context or an object's events. The threads live as long as the program, so that what the libraries
/// keep for each thread (an error text, a decoder's tables) is made once and never left behind by a thread that
/// ended.
class WorkerPool {
public:
    /// The pool that the whole program shares.
    [[nodiscard]] static WorkerPool& shared();

    /// Runs `job` on a worker; its result, or what it threw, comes out of the future.
    template <class Job>
    [[nodiscard]] std::future<std::invoke_result_t<Job>> run(Job job) {
        return submit(std::move(job), false);
    }
    /// The same, ahead of every job still waiting: for work that a frame waits for (what the first screen shows),
    /// which should not queue behind work that nothing waits for yet (the animations decoded at start).
    template <class Job>
    [[nodiscard]] std::future<std::invoke_result_t<Job>> runFirst(Job job) {
        return submit(std::move(job), true);
    }

private:
    struct State;
    WorkerPool();
    template <class Job>
    std::future<std::invoke_result_t<Job>> submit(Job job, bool first) {
        auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Job>()>>(std::move(job));
        std::future<std::invoke_result_t<Job>> result = task->get_future();
        post([task] { (*task)(); }, first);
        return result;
    }
    void post(std::function<void()> job, bool first);

    State* state_;
};

} // namespace tovik
