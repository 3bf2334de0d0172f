/*
 * Runs the driver program as a child process on one dialog script, at three screen sizes, and
 * checks what it printed and the picture it left behind. `drive` sends both output streams to
 * files in a temporary folder and gives back the exit code, the printed lines and the error text.
 * The test reads the lines by position: JSON states go through `json::parse` and `texts`, plain
 * texts are compared as they are. Its asserts on the exit code and the line count come first,
 * because the later checks index into those lines.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/io/TempFolder.h"
#include "platform/render/PictureFile.h"

namespace tovik::testing {
namespace {

namespace fs = std::filesystem;

std::string read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct DriveRun {
    // Stays -1 unless the child ended by a normal exit, so a run cut short by a signal can't pass
    // for exit code 0.
    int exit = -1;
    std::vector<std::string> lines;
    std::string errors;
};

/// Runs the whole game in the driver on a script, in `folder` (where `shot` writes), at a screen size.
DriveRun drive(const fs::path& script, const fs::path& folder, const std::string& size) {
    const fs::path out = folder / "out.txt";
    const fs::path err = folder / "err.txt";
    // The `cd` makes files named without a folder land in `folder`, and `&&` keeps the driver from
    // starting if that fails. Single quotes keep spaces in paths whole, so no path may hold a
    // single quote itself.
    const std::string command = "cd '" + folder.string() + "' && '" + std::string(TOVIK_DRIVE) + "' --content '" +
                                std::string(TOVIK_CONTENT_DIR) + "' --size " + size + " < '" + script.string() +
                                "' > '" + out.string() + "' 2> '" + err.string() + "'";
    DriveRun run;
    // `std::system` returns a wait status rather than the exit code, which is why the next line
    // unpacks it.
    const int status = std::system(command.c_str());
    run.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(read(out));
    for (std::string line; std::getline(lines, line);) {
        run.lines.push_back(line);
    }
    run.errors = read(err);
    return run;
}

std::vector<std::string> texts(const Value& list) {
    std::vector<std::string> found;
    for (const Value& item : list.items()) {
        // An item that is not text becomes an empty string instead of being dropped, so counts and
        // positions match the list.
        found.push_back(item.textOr(""));
    }
    return found;
}

TEST(SampleDialogJourney, OpensByKeyWithItsTextsAndItsButtonsRaiseTheirActionsOnEveryScreen) {
    // Null when the variable is unset; the pictures are then checked but not copied anywhere.
    const char* keep = std::getenv("TOVIK_SCREENSHOTS");
    TempFolder temp;
    // From the tests' data folder, whose path the build gives whole (`__FILE__` may be relative to the build folder).
    const fs::path script = fs::path(TOVIK_TEST_DATA).parent_path() / "dialogs" / "sample_dialog.drive";
    for (const char* size : {"540x960", "1080x1920", "1024x768"}) {
        const DriveRun run = drive(script, temp.path(), size);
        ASSERT_EQ(run.exit, 0) << size << ": " << run.errors;
        // Three states and two texts, in the script's order.
        ASSERT_EQ(run.lines.size(), 5U) << size << ": " << run.errors;
        const auto opened = json::parse(run.lines[0]);
        ASSERT_TRUE(opened) << run.lines[0];
        EXPECT_EQ(texts((*opened)["dialogs"]).back(), "sampleDialog") << size;
        EXPECT_TRUE((*opened)["errors"].empty()) << run.lines[0];
        EXPECT_EQ(run.lines[1], "Well done!") << size;
        EXPECT_EQ(run.lines[2], "12 480") << size;

        const auto afterOk = json::parse(run.lines[3]);
        ASSERT_TRUE(afterOk) << run.lines[3];
        const auto keys = texts((*afterOk)["dialogs"]);
        EXPECT_EQ(std::count(keys.begin(), keys.end(), "sampleDialog"), 0) << size;
        EXPECT_EQ(texts((*afterOk)["actions"]).back(), "close:root") << size;

        const auto afterClose = json::parse(run.lines[4]);
        ASSERT_TRUE(afterClose) << run.lines[4];
        const auto closeKeys = texts((*afterClose)["dialogs"]);
        EXPECT_EQ(std::count(closeKeys.begin(), closeKeys.end(), "sampleDialog"), 0) << size;
        // The list of actions keeps growing through the run, so closing must add exactly one: a
        // button that raised its action twice, or not at all, fails here.
        EXPECT_EQ(texts((*afterClose)["actions"]).size(), texts((*afterOk)["actions"]).size() + 1) << size;
        EXPECT_TRUE((*afterClose)["errors"].empty()) << run.lines[4];

        const fs::path shot = temp.path() / "sample_dialog.png";
        ASSERT_TRUE(fs::exists(shot)) << size;
        const PixelImage picture = loadPicture(shot.string());
        // The three runs share one folder, so a picture left over from 540x960 would be caught
        // here during the 1080x1920 run.
        EXPECT_EQ(std::to_string(picture.width) + "x" + std::to_string(picture.height), size);
        if (keep != nullptr) {
            fs::copy_file(shot, fs::path(keep) / ("sample_dialog_drive_" + std::string(size) + ".png"),
                          fs::copy_options::overwrite_existing);
        }
    }
}

} // namespace
} // namespace tovik::testing
