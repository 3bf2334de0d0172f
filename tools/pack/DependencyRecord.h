#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Task.h"

namespace tovik::pack {

/// How an input looked when a task was built from it. The size and time let an untouched file be passed without
/// reading it; the hash decides when they differ.
struct InputStamp {
    std::int64_t size = -1;
    std::int64_t time = 0;
    std::string hash;
};

/// What a task was last built from.
struct TaskStamp {
    std::string signature;
    std::map<std::string, InputStamp> inputs;
    std::vector<std::string> outputs;
};

/// The record of what every output was built from, kept between builds so that only what changed is built again.
///
/// The record is a JSON file: {"version": 1, "tasks": {ID: {"signature": HASH, "outputs": [PATH, ...],
/// "inputs": {PATH: [SIZE, TIME, HASH], ...}}, ...}}. A record that is missing, damaged or of another version is
/// taken as empty, which builds everything.
class DependencyRecord {
public:
    /// `source` is the content folder: inputs inside it are recorded by their paths relative to it.
    [[nodiscard]] static DependencyRecord load(const fs::path& file, fs::path source);
    void save(const fs::path& file) const;

    /// The task's stamp as things are now: its signature with `version`, and its inputs' hashes.
    [[nodiscard]] TaskStamp stamp(const Task& task, std::string_view version);
    /// Whether the task was last built from exactly `now` and its outputs are all there.
    [[nodiscard]] bool upToDate(const Task& task, const TaskStamp& now, const fs::path& output) const;

    void set(const std::string& id, TaskStamp stamp) { tasks_[id] = std::move(stamp); }
    void erase(const std::string& id) { tasks_.erase(id); }
    [[nodiscard]] const std::map<std::string, TaskStamp>& tasks() const { return tasks_; }

private:
    [[nodiscard]] std::string key(const fs::path& input) const;
    [[nodiscard]] InputStamp stampInput(const fs::path& input, const std::string& key);

    fs::path source_;
    std::map<std::string, TaskStamp> tasks_;
    /// Inputs stamped in this build, shared by the tasks that read them.
    std::map<std::string, InputStamp> seen_;
};

} // namespace tovik::pack
