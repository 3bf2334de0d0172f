/*
 * Worker threads and the caller draw tasks from one shared atomic counter over a list sorted by
 * weight. Each outcome goes to the slot of the task's original position, and the results are
 * returned once every thread has joined.
 */
#include "WorkQueue.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <numeric>
#include <system_error>
#include <thread>

namespace tovik::pack {

std::vector<std::optional<std::string>> runTasks(const std::vector<const Task*>& tasks, const fs::path& output,
                                                 const fs::path& scratch, unsigned jobs) {
    std::vector<std::optional<std::string>> results(tasks.size());
    std::vector<std::size_t> order(tasks.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts positions, not tasks, so results keep the caller's order; equal weights stay in
    // sequence.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return tasks[a]->weight > tasks[b]->weight; });

    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        // The atomic increment hands each position to one thread only.
        for (std::size_t at = next++; at < order.size(); at = next++) {
            const std::size_t index = order[at];
            // The index keeps scratch folders of concurrent tasks apart.
            const TaskContext context{output, scratch / std::to_string(index)};
            std::error_code error;
            fs::remove_all(context.scratch, error);
            fs::create_directories(context.scratch, error);
            try {
                tasks[index]->run(context);
            } catch (const std::exception& e) {
                results[index] = e.what();
            } catch (...) {
                // An exception leaving a thread's function would end the whole program.
                results[index] = tasks[index]->id + ": failed";
            }
            fs::remove_all(context.scratch, error);
        }
    };
    // The caller counts as a worker: 8 jobs for 3 tasks start 2 threads, and 0 jobs still runs
    // everything here.
    const unsigned count = std::max(1u, std::min<unsigned>(jobs, static_cast<unsigned>(tasks.size())));
    std::vector<std::thread> threads;
    for (unsigned i = 1; i < count; ++i) {
        threads.emplace_back(work);
    }
    work();
    for (std::thread& thread : threads) {
        thread.join();
    }
    return results;
}

} // namespace tovik::pack
