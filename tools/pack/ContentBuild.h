#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tovik::pack {

namespace fs = std::filesystem;

struct BuildOptions {
    /// The content sources.
    fs::path source;
    /// The application folder.
    fs::path output;
    /// The dependency record; its folder also holds the tasks' intermediate files.
    fs::path record;
    unsigned jobs = 1;
    /// Says each output as it is built.
    bool verbose = false;
};

struct BuildReport {
    int built = 0;
    int unchanged = 0;
    int removed = 0;
    /// One message per failing input, naming its file and, where there is one, the key.
    std::vector<std::string> errors;
};

/// Builds the application folder from the content sources: reads every pipeline's manifests, builds the outputs
/// whose inputs changed since the record was written, and removes the outputs whose sources are gone.
[[nodiscard]] BuildReport buildContent(const BuildOptions& options);

} // namespace tovik::pack
