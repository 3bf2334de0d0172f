#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Value.h"
#include "platform/display/Geometry.h"

namespace tovik {

class DisplayObject;
class Host;
class ManualClock;

/// Why a command of a script could not be carried out.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs a test script against the whole program: one command a line; a word that begins with `#` begins a comment
/// that runs to the end of the line. Time
/// moves only as the script says, 1000/60 ms a frame; input takes the road of the window's own events, so that the
/// program cannot tell a script from a player. Standard output gets only what `text` and `state` print.
///
/// The table of commands is open: the game adds its own, and members of the `state` line, without touching these.
class Driver {
public:
    /// How many frames a `wait` runs before it gives up.
    static constexpr int kWaitLimit = 7200;

    /// One line of a script, cut into words at spaces.
    struct Line {
        std::string text;
        std::vector<std::string> words;
        /// The text after the first `n` words, as written.
        [[nodiscard]] std::string rest(std::size_t n) const;
    };
    using Command = std::function<void(Driver&, const Line&)>;
    /// Finds a named thing that the display list cannot name by itself (a dialog by its key); none when it does not
    /// know the name.
    using Finder = std::function<DisplayObject*(std::string_view name)>;

    Driver(Host& host, ManualClock& clock, std::ostream& out);

    /// Adds or replaces a command. A name of two words ("wait screen") takes the lines that begin with both before
    /// the command of the first word alone.
    void addCommand(const std::string& name, Command command);
    /// Adds or replaces a member of the `state` line; new members follow the built-in ones.
    void setStateMember(const std::string& name, std::function<Value()> member);
    /// Asked before the display list, latest first.
    void addFinder(Finder finder);

    /// Runs a script to its end or to its first failure, which goes to `err` as its line number, its text and the
    /// reason. Returns the exit code: 0, or 1 after a failure.
    int run(std::istream& script, std::ostream& err);
    /// Runs one line; throws `DriveError` when it cannot be carried out.
    void runLine(const std::string& raw);

    // The parts that commands are made of.

    /// Runs frames: the clock moves 1000/60 ms, the window's events are read, the game steps. While a file or a
    /// request is under way, a frame waits for it up to its own length in real time.
    void runFrames(int count);
    /// Runs frames until `done` answers true, checked before each; throws after `kWaitLimit` frames.
    void runUntil(const std::function<bool()>& done, const std::string& what);
    /// The topmost visible object of that name, or one that a finder knows; none when there is none.
    [[nodiscard]] DisplayObject* find(std::string_view name) const;
    /// The same, or a `DriveError`.
    [[nodiscard]] DisplayObject& require(std::string_view name) const;
    /// The middle of an object's bounds, in window units.
    [[nodiscard]] Point windowPointOf(const DisplayObject& object) const;

    /// The pointer's road: window units, as the window reports them.
    void pointerMove(Point window, bool pressed);
    void pointerButton(Point window, bool down);
    /// Presses, runs a frame, lets go and runs a frame.
    void tap(Point window);

    /// The `state` line's value.
    [[nodiscard]] Value state() const;
    /// Starts the measure of the slowest frame anew, as each printed state does.
    void resetSlowestFrame() { slowestFrame_ = {}; }

    [[nodiscard]] Host& host() { return host_; }
    [[nodiscard]] ManualClock& clock() { return clock_; }
    /// Standard output, for commands that print.
    [[nodiscard]] std::ostream& out() { return out_; }
    /// Prints a shown text as one line of standard output: its line breaks written "\n", carriage returns dropped.
    void printText(const std::string& text);

private:
    void runFrame();

    Host& host_;
    ManualClock& clock_;
    std::ostream& out_;
    std::map<std::string, Command, std::less<>> commands_;
    std::vector<std::pair<std::string, std::function<Value()>>> members_;
    std::vector<Finder> finders_;
    /// Sixtieths of a millisecond carried from frame to frame, so that 60 frames make exactly 1000 ms.
    std::int64_t carry_ = 0;
    std::chrono::microseconds slowestFrame_{0};
};

/// The commands that need no game: frames, skip, wait, tap, drag, wheel, key, type, resize, deactivate, activate,
/// network, text, shot and state.
void addPlatformCommands(Driver& driver);

} // namespace tovik
