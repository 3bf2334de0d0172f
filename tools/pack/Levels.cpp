/*
 * Turns the level folder into build tasks at planning time, and leaves the reading and writing of
 * a level to its task when that runs. A misnamed file adds an error to the plan and the walk goes
 * on, so one pass reports every bad name.
 */
#include <algorithm>
#include <fmt/format.h>

#include "ContentError.h"
#include "LevelSource.h"
#include "Manifest.h"
#include "PackFiles.h"
#include "Pipelines.h"

// Every levels/NNN.lvl (see LevelSource.cpp) becomes the level file data/levels/NNN.xml. A level kept as XML goes
// through copies.json unchanged; the two may not both give one number.
namespace tovik::pack {
namespace {

constexpr std::string_view levelsVersion = "levels 1";

// Three digits other than 000: "007" passes, "7" and "0007" do not.
bool numbered(const std::string& stem) {
    return stem.size() == 3 && std::all_of(stem.begin(), stem.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
           stem != "000";
}

} // namespace

void planLevels(const fs::path& source, Plan& plan) {
    const fs::path folder = source / "levels";
    if (!fs::is_directory(folder)) {
        return;
    }
    for (const std::string& name : files::listFiles(folder, ".lvl")) {
        const fs::path file = folder / name;
        const std::string shown = shownName(source, file);
        const std::string stem = fs::path(name).stem().string();
        // The listing goes into subfolders, so extra/007.lvl has a good stem too; the slash test
        // keeps it from claiming the same output as levels/007.lvl.
        if (name.find('/') != std::string::npos || !numbered(stem)) {
            plan.errors.push_back(
                ContentError(shown, "", "a level is named by its number in three digits, such as levels/007.lvl")
                    .what());
            continue;
        }
        Task task;
        task.id = "data/levels/" + stem + ".xml";
        task.outputs = {task.id};
        task.inputs = {file};
        task.signature = std::string(levelsVersion);
        // Captured by value, since the loop's locals are gone by the time the task runs.
        task.run = [file, shown, id = task.id](const TaskContext& context) {
            const Level level = readLevel(files::readText(file, shown), shown);
            files::write(context.output / id, levelXml(level));
        };
        plan.tasks.push_back(std::move(task));
    }
}

} // namespace tovik::pack
