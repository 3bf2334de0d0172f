#pragma once

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include "ContentBuild.h"
#include "platform/io/TempFolder.h"

namespace tovik::pack::testing {

/// A content folder of the test's own, the application folder built from it, and small sources to fill it with.
class PackFixture : public ::testing::Test {
protected:
    [[nodiscard]] std::filesystem::path source() const { return folder_.path() / "content"; }
    [[nodiscard]] std::filesystem::path output() const { return folder_.path() / "app"; }

    void write(const std::string& path, const std::string& text) const {
        const auto file = source() / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    [[nodiscard]] std::string read(const std::string& path) const {
        std::ifstream in(output() / path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    [[nodiscard]] bool built(const std::string& path) const { return std::filesystem::exists(output() / path); }

    BuildReport build() const {
        BuildOptions options;
        options.source = source();
        options.output = output();
        options.record = folder_.path() / "record.json";
        options.jobs = 4;
        return buildContent(options);
    }

    /// A square SVG document of one colour with a transparent border of `margin` units.
    static std::string square(int side, const std::string& color, int margin = 0) {
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(side) + "\" height=\"" +
               std::to_string(side) + "\"><rect x=\"" + std::to_string(margin) + "\" y=\"" + std::to_string(margin) +
               "\" width=\"" + std::to_string(side - 2 * margin) + "\" height=\"" + std::to_string(side - 2 * margin) +
               "\" fill=\"" + color + "\"/></svg>";
    }

private:
    tovik::testing::TempFolder folder_;
};

/// The one error of a build that should fail, or a test failure.
inline std::string onlyError(const BuildReport& report) {
    EXPECT_EQ(report.errors.size(), 1u);
    return report.errors.empty() ? std::string() : report.errors.front();
}

} // namespace tovik::pack::testing
