#include "JourneySupport.h"

#include <gtest/gtest.h>

#include <fstream>

namespace tovik::testing {
namespace {

/// Runs a script of lines on a new player's game in a window of that size.
DriveRun driveLines(const TempFolder& folder, const std::string& name, const std::string& lines,
                    const std::string& size) {
    const fs::path script = folder.path() / (name + ".drive");
    std::ofstream(script) << lines;
    const fs::path storage = folder.path() / (name + "-storage");
    fs::remove_all(storage);
    return drive(script.string(), storage, "--size " + size);
}

int pressesOf(const Value& state, const std::string& action) {
    int count = 0;
    const Value& actions = state["actions"];
    for (std::size_t i = 0; i < actions.size(); ++i) {
        count += actions[i].textOr("") == action ? 1 : 0;
    }
    return count;
}

// A button answers a finger that lands a little beside it: its touch area is half as large again as what is drawn,
// a quarter of the button's size beyond each edge.
TEST_F(Journey, AButtonIsPressedByATapAFifthOfItsSizeBesideItAndNotByOneAThirdBeside) {
    const std::string size = "1080x1920";
    const std::string open = "wait startBtn\ndialog infoIconDialog\nframes 20\n";
    const DriveRun measured = driveLines(folder, "measure", open + "bounds btnClose\n", size);
    ASSERT_EQ(measured.exit, 0) << measured.errors;
    ASSERT_EQ(measured.states.size(), 1u);
    const Value& box = measured.states[0];
    const double x = box["x"].numberOr(0), y = box["y"].numberOr(0);
    const double w = box["width"].numberOr(0), h = box["height"].numberOr(0);
    ASSERT_GT(w, 60) << "a button large enough to tell a fifth from a third of it";
    struct Tap {
        const char* where;
        double x, y;
        bool presses;
    };
    const double cx = x + w / 2, cy = y + h / 2;
    const std::vector<Tap> taps{
        {"on it", cx, cy, true},
        {"a fifth right of it", x + w * 1.2, cy, true},
        {"three tenths right of it", x + w * 1.3, cy, false},
        {"a fifth left of it", x - w * 0.2, cy, true},
        {"three tenths left of it", x - w * 0.3, cy, false},
        {"a fifth below it", cx, y + h * 1.2, true},
        {"three tenths below it", cx, y + h * 1.3, false},
        {"a fifth right of it and below it", x + w * 1.2, y + h * 1.2, true},
    };
    std::string script = "wait startBtn\n";
    for (const Tap& tap : taps) {
        script += "dialog infoIconDialog\nframes 20\ntap " + std::to_string(static_cast<int>(tap.x)) + " " +
                  std::to_string(static_cast<int>(tap.y)) + "\nframes 20\nstate\n";
    }
    const DriveRun run = driveLines(folder, "taps", script, size);
    ASSERT_EQ(run.exit, 0) << run.errors;
    ASSERT_EQ(run.states.size(), taps.size());
    int before = 0;
    for (std::size_t i = 0; i < taps.size(); ++i) {
        SCOPED_TRACE(taps[i].where);
        const int now = pressesOf(run.states[i], "close:root");
        EXPECT_EQ(now - before, taps[i].presses ? 1 : 0);
        before = now;
    }
}

// Texts are drawn at twice the pixels that the window shows them at, so that they stay sharp on a stage scaled up,
// whatever the window's size.
TEST_F(Journey, TextsAreDrawnAtTwiceThePixelsOfTheWindowInEverySize) {
    for (const char* size : {"300x533", "540x960", "960x540", "1080x1920"}) {
        SCOPED_TRACE(size);
        const DriveRun run = driveLines(
            folder, "text",
            "wait startBtn\nframes 5\nshot " + (folder.path() / "text.png").string() + "\npixels startBtn\n", size);
        ASSERT_EQ(run.exit, 0) << run.errors;
        ASSERT_EQ(run.states.size(), 1u);
        const double pixels = run.states[0]["pixels"].numberOr(0);
        const double window = run.states[0]["window"].numberOr(0);
        ASSERT_GT(window, 10);
        EXPECT_NEAR(pixels / window, 2, 0.05);
    }
}

} // namespace
} // namespace tovik::testing
