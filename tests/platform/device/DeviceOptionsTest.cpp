/*
 * Checks how the command line is read into DeviceOptions and how a settings file becomes keys and
 * values. The command line tests go through one helper that captures both output streams, so they
 * can check the exit code together with what was printed and where. The settings tests look at the
 * entries that were kept and at the problems reported with their line numbers. A bad line costs
 * only itself, while a file that cannot be used gives no settings.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "platform/device/DeviceOptions.h"
#include "platform/device/Settings.h"

namespace tovik {
namespace {

struct Outcome {
    // Empty means the program should go on; a number means it should end with that code.
    std::optional<int> exit;
    std::string out;
    std::string err;
};

Outcome parse(std::vector<const char*> args, DeviceOptions& options) {
    // The parser expects the program's name first, as main receives it, so the callers pass only
    // the options.
    args.insert(args.begin(), "tovik");
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    Outcome o;
    o.exit = parseDeviceOptions(static_cast<int>(args.size()), args.data(), options);
    o.out = ::testing::internal::GetCapturedStdout();
    o.err = ::testing::internal::GetCapturedStderr();
    return o;
}

TEST(DeviceOptions, ReadsEveryOption) {
    const std::string folder = ::testing::TempDir();
    const std::string settings = folder + "/options-test.settings";
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the parser looks for it.
    std::ofstream(settings) << "server_url=http://localhost\n";
    DeviceOptions options;
    const Outcome o =
        parse({"--size", "720x1280", "--fullscreen", "--device", "tablet", "--lang", "pt-BR", "--content",
               folder.c_str(), "--storage", "/tmp/somewhere", "--settings", settings.c_str(), "--verbose"},
              options);
    EXPECT_FALSE(o.exit.has_value()) << o.err;
    EXPECT_EQ(options.size, (PixelSize{720, 1280}));
    EXPECT_TRUE(options.fullscreen);
    EXPECT_EQ(options.device, DeviceKind::Tablet);
    EXPECT_EQ(options.lang, "pt-BR");
    EXPECT_EQ(options.content, folder);
    EXPECT_EQ(options.storage, "/tmp/somewhere");
    EXPECT_EQ(options.settings, settings);
    EXPECT_TRUE(options.verbose);

    DeviceOptions defaults;
    // Options are written over what the struct already holds, so a caller can set its own defaults
    // before parsing.
    defaults.size = PixelSize{540, 960};
    EXPECT_FALSE(parse({}, defaults).exit.has_value());
    EXPECT_EQ(defaults.size, (PixelSize{540, 960})) << "a default given by the caller stays";
    EXPECT_EQ(defaults.device, DeviceKind::Phone);
}

TEST(DeviceOptions, WrongOptionGivesOneLineAndExitTwo) {
    // Covers unknown names, malformed and out of range sizes, a missing value, wrong values, paths
    // that do not exist, a value given to a plain switch, and an argument that is no option.
    const std::vector<std::vector<const char*>> wrong = {
        {"--bogus"},
        {"--size", "abc"},
        {"--size", "0x960"},
        {"--size", "540x99999"},
        {"--size"},
        {"--device", "laptop"},
        {"--lang", "1"},
        {"--content", "/no/such/folder"},
        {"--settings", "/no/such/file"},
        {"--verbose=maybe"},
        {"stray"},
    };
    for (const auto& args : wrong) {
        DeviceOptions options;
        const Outcome o = parse(args, options);
        ASSERT_EQ(o.exit, 2) << args[0];
        EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
        // rfind from position 0 can only match at the start, so this asks whether the line begins
        // with the program's name.
        EXPECT_EQ(o.err.rfind("tovik: ", 0), 0U) << o.err;
        EXPECT_TRUE(o.out.empty());
    }
}

TEST(DeviceOptions, HelpListsTheOptions) {
    DeviceOptions options;
    const Outcome o = parse({"--help"}, options);
    // Asking for help ends the program too, but with 0 and on standard output, unlike a wrong
    // option.
    EXPECT_EQ(o.exit, 0);
    for (const char* name : {"--size", "--fullscreen", "--device", "--lang", "--content", "--storage", "--settings",
                             "--verbose", "--help"}) {
        EXPECT_NE(o.out.find(name), std::string::npos) << name;
    }
    EXPECT_TRUE(o.err.empty());
}

TEST(Settings, ReadsKeyValueLinesAndReportsTheBadOnes) {
    std::vector<Settings::Problem> problems;
    // Holds a byte order mark, both kinds of line end, spaces around a key and its value, a second
    // = inside a value, a byte that never occurs in UTF-8, a zero byte and a last line without an
    // end.
    constexpr char raw[] = "\xEF\xBB\xBF# a deployment\r\n"
                           "server_url = http://localhost:8080/a=b \r\n"
                           "\n"
                           "just some words\n"
                           "=value without a key\n"
                           "skin.key=first\n"
                           "bad\xFFutf8=x\n"
                           "with\0nul=x\n"
                           "skin.key=second\n"
                           "empty=\n"
                           "last=no newline";
    // The length is given because of the zero byte inside, where a plain C string would end; the 1
    // leaves out the terminator.
    const Settings s = Settings::parse(std::string_view(raw, sizeof raw - 1), &problems);
    EXPECT_EQ(s.find("server_url"), "http://localhost:8080/a=b");
    EXPECT_EQ(s.find("skin.key"), "second");
    EXPECT_EQ(s.find("empty"), "");
    EXPECT_EQ(s.find("last"), "no newline");
    EXPECT_FALSE(s.has("just some words"));
    EXPECT_EQ(s.entries().size(), 4U);
    EXPECT_EQ(s.entries()[1].first, "skin.key") << "a key keeps the place of its first line";

    std::vector<int> lines;
    for (const auto& p : problems) {
        lines.push_back(p.line);
    }
    // Lines count from 1 and include comments and blank lines, which are no problems themselves.
    EXPECT_EQ(lines, (std::vector<int>{4, 5, 7, 8}));
}

TEST(Settings, FileThatCannotBeReadGivesNoSettings) {
    std::vector<Settings::Problem> problems;
    EXPECT_TRUE(Settings::read("/no/such/settings", &problems).empty());
    ASSERT_EQ(problems.size(), 1U);
    EXPECT_EQ(problems[0].line, 0);

    const std::string big = ::testing::TempDir() + "/big.settings";
    {
        std::ofstream out(big);
        const std::string line(1000, 'k');
        // Each line has 1003 bytes, so 1100 of them make 1103300, just over the 1048576 of 1 MiB.
        // Nothing is kept of such a file, not even its first lines.
        for (int i = 0; i < 1100; ++i) {
            out << line << "=v\n";
        }
    }
    problems.clear();
    EXPECT_TRUE(Settings::read(big, &problems).empty());
    ASSERT_EQ(problems.size(), 1U);
    EXPECT_NE(problems[0].text.find("1 MiB"), std::string::npos);
}

} // namespace
} // namespace tovik
