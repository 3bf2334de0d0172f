/*
 * Decides which tasks can be skipped by comparing stamps of their inputs with those of the last
 * build. load reads the recorded stamps, stamp takes the present ones, upToDate compares the two,
 * and save writes what the caller has set since. Paths become keys through one function, so a
 * stamp taken now meets the recorded one. Within a build, stamps are shared through seen_, so an
 * input is hashed at most once.
 */
#include "DependencyRecord.h"

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "PackFiles.h"

namespace tovik::pack {
namespace {

// Raise it when the layout of the file changes; records with another number load as empty.
constexpr int recordVersion = 1;

// The count is good for telling equal times from different ones. On an error the value means
// nothing, so the caller tests the error.
std::int64_t modificationTime(const fs::path& file, std::error_code& error) {
    const auto time = fs::last_write_time(file, error);
    return std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
}

} // namespace

DependencyRecord DependencyRecord::load(const fs::path& file, fs::path source) {
    DependencyRecord record;
    record.source_ = std::move(source);
    std::ifstream in(file);
    if (!in) {
        return record;
    }
    // With exceptions off, broken JSON gives a discarded value, which is no object and so ends in
    // the empty record.
    const auto data = nlohmann::json::parse(in, nullptr, false);
    if (!data.is_object() || data.value("version", 0) != recordVersion || !data["tasks"].is_object()) {
        return record;
    }
    try {
        for (const auto& [id, entry] : data["tasks"].items()) {
            TaskStamp stamp;
            stamp.signature = entry.at("signature").get<std::string>();
            stamp.outputs = entry.at("outputs").get<std::vector<std::string>>();
            for (const auto& [path, input] : entry.at("inputs").items()) {
                // Read by position: size, time, hash, in the order save writes them.
                stamp.inputs[path] = {input.at(0).get<std::int64_t>(), input.at(1).get<std::int64_t>(),
                                      input.at(2).get<std::string>()};
            }
            record.tasks_[id] = std::move(stamp);
        }
    } catch (const nlohmann::json::exception&) {
        // One bad entry drops the tasks read before it too, so a half-read record is not used.
        record.tasks_.clear();
    }
    return record;
}

void DependencyRecord::save(const fs::path& file) const {
    nlohmann::json tasks = nlohmann::json::object();
    for (const auto& [id, stamp] : tasks_) {
        nlohmann::json inputs = nlohmann::json::object();
        for (const auto& [path, input] : stamp.inputs) {
            inputs[path] = {input.size, input.time, input.hash};
        }
        tasks[id] = {{"signature", stamp.signature}, {"outputs", stamp.outputs}, {"inputs", std::move(inputs)}};
    }
    const nlohmann::json data = {{"version", recordVersion}, {"tasks", std::move(tasks)}};
    files::write(file, data.dump(1) + "\n");
}

// An input outside the content folder keeps its full path. With source_ "/c", "/c/levels/a.xml"
// becomes "levels/a.xml", while "/usr/a.otf" would be "../usr/a.otf" and so stays as it is.
std::string DependencyRecord::key(const fs::path& input) const {
    const fs::path relative = input.lexically_relative(source_);
    if (!relative.empty() && *relative.begin() != "..") {
        return relative.generic_string();
    }
    return input.generic_string();
}

InputStamp DependencyRecord::stampInput(const fs::path& input, const std::string& key) {
    if (auto found = seen_.find(key); found != seen_.end()) {
        return found->second;
    }
    InputStamp stamp;
    std::error_code error;
    const auto size = fs::file_size(input, error);
    if (!error) {
        stamp.size = static_cast<std::int64_t>(size);
        stamp.time = modificationTime(input, error);
    }
    if (error) {
        stamp = {-1, 0, "missing"};
    } else {
        // An input whose size and time are as recorded for any task is taken as unchanged without reading it.
        const InputStamp* known = nullptr;
        for (const auto& [id, task] : tasks_) {
            if (auto found = task.inputs.find(key); found != task.inputs.end()) {
                known = &found->second;
                break;
            }
        }
        if (known != nullptr && known->size == stamp.size && known->time == stamp.time) {
            stamp.hash = known->hash;
        }
        if (stamp.hash.empty()) {
            std::ifstream in(input, std::ios::binary);
            const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                                  std::istreambuf_iterator<char>());
            stamp.hash = in.bad() ? "unreadable" : files::hash(bytes);
        }
    }
    seen_[key] = stamp;
    return stamp;
}

TaskStamp DependencyRecord::stamp(const Task& task, std::string_view version) {
    TaskStamp now;
    // Hashing the version in makes a new version change the signature of all tasks at once.
    now.signature = files::hash(std::string(version) + "\n" + task.signature);
    now.outputs = task.outputs;
    for (const fs::path& input : task.inputs) {
        const std::string k = key(input);
        now.inputs[k] = stampInput(input, k);
    }
    return now;
}

bool DependencyRecord::upToDate(const Task& task, const TaskStamp& now, const fs::path& output) const {
    const auto found = tasks_.find(task.id);
    if (found == tasks_.end()) {
        return false;
    }
    const TaskStamp& was = found->second;
    // With equal counts, finding each present input in the old stamp below proves the two sets of
    // paths the same.
    if (was.signature != now.signature || was.outputs != now.outputs || was.inputs.size() != now.inputs.size()) {
        return false;
    }
    for (const auto& [path, input] : now.inputs) {
        const auto before = was.inputs.find(path);
        // Size and time are not compared: a touched file with the same bytes counts as unchanged.
        // The test for a negative size is needed because two missing inputs share the hash
        // "missing" and would match.
        if (before == was.inputs.end() || before->second.hash != input.hash || input.size < 0) {
            return false;
        }
    }
    std::error_code error;
    // Presence is enough here; the content of an output is not compared.
    for (const std::string& out : task.outputs) {
        if (!fs::is_regular_file(output / out, error)) {
            return false;
        }
    }
    return true;
}

} // namespace tovik::pack
