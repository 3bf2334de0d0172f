/*
 * Runs one content build from plan to saved record. The planners fill a shared plan with tasks and
 * errors; tasks whose outputs clash are dropped, and the rest are stamped against the record,
 * which splits them into unchanged and pending. Leftover outputs are removed before the pending
 * tasks run, and the record is saved last, once the results are known. Faults found on the way are
 * gathered in the report, so one bad source does not stop the others.
 */
#include "ContentBuild.h"

#include <fmt/format.h>
#include <map>
#include <set>
#include <system_error>

#include "ContentError.h"
#include "DependencyRecord.h"
#include "Pipelines.h"
#include "WorkQueue.h"

namespace tovik::pack {
namespace {

/// Changes whenever a pipeline's outputs would change for the same inputs, so that everything is built again.
constexpr std::string_view toolVersion = "pack 1";

// Turns an exception from one planner into an error of the plan, so the planners after it still
// run. Tasks added before the throw stay in the plan.
template <class F>
void planning(Plan& plan, F&& plan_) {
    try {
        plan_();
    } catch (const std::exception& e) {
        plan.errors.emplace_back(e.what());
    }
}

void removeOutputs(const fs::path& output, const std::vector<std::string>& outputs) {
    std::error_code error;
    for (const std::string& out : outputs) {
        fs::remove(output / out, error);
    }
}

} // namespace

BuildReport buildContent(const BuildOptions& options) {
    BuildReport report;
    Plan plan;
    const fs::path source = fs::absolute(options.source).lexically_normal();
    // Returns before the record is read: an empty plan would make all recorded outputs look left
    // over, and they would be deleted.
    if (!fs::is_directory(source)) {
        report.errors.push_back(fmt::format("{}: the content folder is missing", options.source.string()));
        return report;
    }
    planning(plan, [&] { planPictures(source, plan); });
    planning(plan, [&] { planAnimations(source, plan); });
    planning(plan, [&] { planSounds(source, plan); });
    planning(plan, [&] { planCopies(source, plan); });
    planning(plan, [&] { planLevels(source, plan); });
    planning(plan, [&] { planLayouts(source, plan); });
    report.errors = plan.errors;

    // Two sources that write one file would make the result depend on which ran last.
    std::map<std::string, std::string> writers;
    std::vector<Task> tasks;
    for (Task& task : plan.tasks) {
        bool clash = false;
        for (const std::string& out : task.outputs) {
            // emplace keeps the first writer. If A and B both write x.json, A stays and B is
            // dropped whole, with its other outputs.
            const auto [at, added] = writers.emplace(out, task.id);
            if (!added) {
                report.errors.push_back(
                    fmt::format("{}: written by two sources, for {} and for {}", out, at->second, task.id));
                clash = true;
            }
        }
        if (!clash) {
            tasks.push_back(std::move(task));
        }
    }

    DependencyRecord record = DependencyRecord::load(options.record, source);
    // Points into tasks, which must not grow or be reordered from here on. stamps[i] belongs to
    // pending[i].
    std::vector<const Task*> pending;
    std::vector<TaskStamp> stamps;
    std::set<std::string> planned;
    for (const Task& task : tasks) {
        planned.insert(task.id);
        TaskStamp now = record.stamp(task, toolVersion);
        if (record.upToDate(task, now, options.output)) {
            ++report.unchanged;
            // Takes the fresh stamp though nothing is built: a touched file with the same hash
            // gets its new time recorded, so the next build need not read it.
            record.set(task.id, std::move(now));
            continue;
        }
        pending.push_back(&task);
        stamps.push_back(std::move(now));
    }

    // Outputs of sources that are gone, or of a task that now writes fewer files.
    std::set<std::string> written;
    for (const Task& task : tasks) {
        written.insert(task.outputs.begin(), task.outputs.end());
    }
    // Walks a copy, since erase changes the record's own map inside the loop. An output that moved
    // from one task to another is in written and so is kept.
    for (const auto& [id, stamp] : std::map<std::string, TaskStamp>(record.tasks())) {
        std::vector<std::string> gone;
        for (const std::string& out : stamp.outputs) {
            if (!written.contains(out)) {
                gone.push_back(out);
            }
        }
        removeOutputs(options.output, gone);
        report.removed += static_cast<int>(gone.size());
        if (!planned.contains(id)) {
            record.erase(id);
        }
    }

    const fs::path scratch = options.record.parent_path() / "pack-work";
    const auto results = runTasks(pending, options.output, scratch, options.jobs);
    for (std::size_t i = 0; i < pending.size(); ++i) {
        const Task& task = *pending[i];
        if (results[i]) {
            // A failed task leaves no output behind, so that the game never runs on a stale one.
            report.errors.push_back(*results[i]);
            removeOutputs(options.output, task.outputs);
            record.erase(task.id);
            continue;
        }
        if (options.verbose) {
            fmt::print("built {}\n", task.id);
        }
        ++report.built;
        // The stamp was taken before the task ran, so an input edited during the build differs
        // from it next time and the task runs again.
        record.set(task.id, std::move(stamps[i]));
    }
    std::error_code error;
    fs::remove_all(scratch, error);
    try {
        record.save(options.record);
    } catch (const std::exception& e) {
        report.errors.emplace_back(e.what());
    }
    return report;
}

} // namespace tovik::pack
