#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace tovik::pack {

namespace fs = std::filesystem;

/// What a task may touch while it runs.
struct TaskContext {
    /// The application folder that the outputs go to.
    fs::path output;
    /// A folder of the task's own for intermediate files; empty at the start and removed afterwards.
    fs::path scratch;
};

/// One unit of the content build: some outputs made from some inputs. A task reads nothing but its inputs, so that
/// it can be skipped when they and its signature are unchanged, and run beside any other task.
struct Task {
    /// Its first output, relative to the application folder: the name it goes by in messages and in the record.
    std::string id;
    /// Every file it writes, relative to the application folder.
    std::vector<std::string> outputs;
    /// Every file it reads.
    std::vector<fs::path> inputs;
    /// Whatever else its result depends on (settings, names known from other sources), as text.
    std::string signature;
    /// A rough cost, so that the slowest tasks start first.
    int weight = 1;
    /// Makes the outputs; throws `ContentError` (or any `std::exception`) when the inputs are at fault.
    std::function<void(const TaskContext&)> run;
};

/// Names that one pipeline makes and another checks against, known before any task runs.
struct Catalogue {
    /// Texture names: atlas regions, and loose pictures by file name without folder and extension.
    std::set<std::string> textures;
    /// The keys of the sound table.
    std::set<std::string> sounds;
};

/// The tasks of every pipeline, and the faults found while reading the manifests.
struct Plan {
    std::vector<Task> tasks;
    std::vector<std::string> errors;
    Catalogue catalogue;
};

} // namespace tovik::pack
