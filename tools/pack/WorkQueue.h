#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Task.h"

namespace tovik::pack {

/// Runs tasks on a number of threads, the heaviest first. A task that throws fails alone; the rest go on.
/// Gives, for each task in the order given, none when it succeeded or its error message.
[[nodiscard]] std::vector<std::optional<std::string>>
runTasks(const std::vector<const Task*>& tasks, const fs::path& output, const fs::path& scratch, unsigned jobs);

} // namespace tovik::pack
