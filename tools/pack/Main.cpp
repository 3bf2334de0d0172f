#include <CLI/CLI.hpp>
#include <exception>
#include <fmt/format.h>
#include <thread>

#include "ContentBuild.h"

// The content build links libraries that keep caches alive until exit (fonts, type systems); those are not leaks of
// ours.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the leak checker looks for this very name.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libglib\nleak:libgobject\nleak:librsvg\nleak:libpango\nleak:libcairo\n";
}

// A fault of the tool itself ends it with the runtime's message; the build's own errors are caught below.
int main(int argc, char** argv) { // NOLINT(bugprone-exception-escape)
    tovik::pack::BuildOptions options;
    options.jobs = std::max(1u, std::thread::hardware_concurrency());
    CLI::App app{"Builds the game's content: the sources under the content folder into the application folder."};
    app.add_option("--source", options.source, "the content folder")->required();
    app.add_option("--output", options.output, "the application folder")->required();
    app.add_option("--record", options.record, "the dependency record (default: beside the application folder)");
    app.add_option("--jobs", options.jobs, "tasks run at once (default: every core)")->check(CLI::Range(1u, 1024u));
    app.add_flag("--verbose", options.verbose, "say each output as it is built");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help answers 0; a wrong option gets its one line and 2.
        return app.exit(e) == 0 ? 0 : 2;
    }
    if (options.record.empty()) {
        options.record = options.output.parent_path() / (options.output.filename().string() + "-record.json");
    }

    tovik::pack::BuildReport report;
    try {
        report = tovik::pack::buildContent(options);
    } catch (const std::exception& e) {
        // Only the build's own files fail here (the record, the application folder), never a source.
        fmt::print(stderr, "error: {}\n", e.what());
        return 1;
    }
    for (const std::string& error : report.errors) {
        fmt::print(stderr, "error: {}\n", error);
    }
    if (options.verbose || report.built > 0 || report.removed > 0 || !report.errors.empty()) {
        fmt::print("content: {} built, {} unchanged, {} removed, {} failed\n", report.built, report.unchanged,
                   report.removed, report.errors.size());
    }
    return report.errors.empty() ? 0 : 1;
}
