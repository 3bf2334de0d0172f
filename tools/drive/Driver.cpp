/*
 * Plays a script against the running program on a clock that the script's frames advance. Each
 * line loses its comment, is cut into words and is matched against the command table; commands
 * work through the frame, pointer and lookup helpers here, and the run stops at the first
 * exception. Frames all go through one private step that moves the clock, gives pending input and
 * output some real time, then steps the host. Pointer helpers only queue SDL events, so a frame
 * must run before the game can react. State members are functions, called when the state is asked
 * for.
 */
#include "Driver.h"

#include <SDL2/SDL.h>
#include <chrono>
#include <istream>
#include <ostream>
#include <sstream>
#include <thread>

#include "platform/core/Clock.h"
#include "platform/core/Errors.h"
#include "platform/core/Object.h"
#include "platform/device/Host.h"
#include "platform/device/Window.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/io/HttpClient.h"
#include "platform/io/IoPump.h"

namespace tovik {
namespace {

// A sixtieth of a second, rounded up to whole microseconds: the most real time that a frame spends
// waiting for input and output.
constexpr auto kFrameRealTime = std::chrono::microseconds(16667);

// Runs of blanks count as one separator, so no word is empty and a blank text gives no words.
std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

// Looks at the object's own flags only; findTopmost covers the ancestors by not descending into
// anything that fails this.
bool shows(const DisplayObject& object) {
    return object.visible() && object.alpha() > 0;
}

/// The last object in drawing order of that name whose whole chain of ancestors shows.
void findTopmost(DisplayObject& object, std::string_view name, DisplayObject*& found) {
    if (!shows(object)) {
        return;
    }
    if (object.name() == name) {
        // There is no early return: a later match is drawn above and overwrites an earlier one.
        // Children come after their parent, so a child of the same name wins over it.
        found = &object;
    }
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(&object)) {
        for (const auto& child : container->children()) {
            findTopmost(*child, name, found);
        }
    }
}

} // namespace

// Each round skips blanks, then one word. For "type  a b" with n = 1, the word ends at 4, one
// space is stepped over, and substr(5) gives " a b" with its second space kept. A line with no
// more than n words gives an empty string.
std::string Driver::Line::rest(std::size_t n) const {
    std::size_t at = 0;
    for (std::size_t i = 0; i < n; ++i) {
        at = text.find_first_not_of(" \t", at);
        at = at == std::string::npos ? text.size() : text.find_first_of(" \t", at);
        if (at == std::string::npos) {
            return {};
        }
    }
    // One space separates the words from the rest; more belong to it.
    if (at < text.size()) {
        ++at;
    }
    return text.substr(std::min(at, text.size()));
}

// The host, clock and stream are kept by reference and must outlive the driver. Some members
// capture this, so a driver must stay where it was built and not be copied.
Driver::Driver(Host& host, ManualClock& clock, std::ostream& out) : host_(host), clock_(clock), out_(out) {
    members_.emplace_back("frame", [this] { return Value(static_cast<double>(host_.frame())); });
    // Holds a place, as "dialogs" and "field" do: setStateMember swaps the function but not the
    // position, so the order of the line does not change when the game supplies its own.
    members_.emplace_back("screen", [] { return Value(nullptr); });
    members_.emplace_back("dialogs", [] { return Value::array(); });
    members_.emplace_back("errors", [this] {
        Value errors = Value::array();
        for (const std::string& message : host_.errors()) {
            errors.push(message);
        }
        return errors;
    });
    members_.emplace_back("drawCalls", [this] { return Value(host_.drawCalls()); });
    // The longest that one frame of the game itself has taken in real time since the last printed state, the waits
    // for replies left out.
    members_.emplace_back("slowestFrameMs",
                          [this] { return Value(static_cast<double>(slowestFrame_.count()) / 1000); });
    members_.emplace_back("liveObjects", [] { return Value(Object::liveCount()); });
    members_.emplace_back("field", [] { return Value(nullptr); });
}

void Driver::addCommand(const std::string& name, Command command) {
    commands_[name] = std::move(command);
}

void Driver::setStateMember(const std::string& name, std::function<Value()> member) {
    for (auto& [existing, get] : members_) {
        if (existing == name) {
            get = std::move(member);
            return;
        }
    }
    members_.emplace_back(name, std::move(member));
}

void Driver::addFinder(Finder finder) {
    finders_.push_back(std::move(finder));
}

int Driver::run(std::istream& script, std::ostream& err) {
    std::string text;
    for (int number = 1; std::getline(script, text); ++number) {
        try {
            runLine(text);
        } catch (const std::exception& e) {
            err << "drive: line " << number << ": " << text << ": " << e.what() << std::endl;
            return 1;
        }
        // Checked after the last line too, so a line that makes the program exit counts as a
        // failure.
        if (!host_.running()) {
            err << "drive: line " << number << ": " << text << ": the program has exited\n";
            return 1;
        }
    }
    return 0;
}

void Driver::runLine(const std::string& raw) {
    std::string text = raw;
    // getline leaves the carriage return of a file with Windows line ends, and it would otherwise
    // stick to the last argument in rest().
    if (!text.empty() && text.back() == '\r') {
        text.pop_back();
    }
    // A word that begins with '#' begins a comment, which runs to the end of the line.
    for (std::size_t at = text.find('#'); at != std::string::npos; at = text.find('#', at + 1)) {
        // A "#" inside a word stays: "tap a#b #c" is cut only before "#c".
        if (at == 0 || text[at - 1] == ' ' || text[at - 1] == '\t') {
            text.erase(at);
            break;
        }
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.pop_back();
    }
    Line line{text, wordsOf(text)};
    if (line.words.empty()) {
        return;
    }
    if (line.words.size() >= 2) {
        const auto two = commands_.find(line.words[0] + " " + line.words[1]);
        if (two != commands_.end()) {
            // The command receives the whole line, so after a name of two words its arguments
            // start at words[2].
            two->second(*this, line);
            return;
        }
    }
    const auto one = commands_.find(line.words[0]);
    if (one == commands_.end()) {
        throw DriveError("no such command");
    }
    one->second(*this, line);
}

void Driver::printText(const std::string& text) {
    std::string line;
    for (char c : text) {
        if (c == '\n') {
            line += "\\n";
        } else if (c != '\r') {
            line += c;
        }
    }
    // endl flushes, so whoever reads the output has the line before the next command runs.
    out_ << line << std::endl;
}

void Driver::runFrame() {
    // Whole milliseconds go to the clock and the remainder is carried: the first three frames
    // advance it by 16, 17 and 17 ms, with 40, 20 and 0 sixtieths left, which makes exactly 50 ms.
    carry_ += 1000;
    clock_.advance(carry_ / 60);
    carry_ %= 60;
    // Replies and disk writes take real time: the script's time may not run ahead of them.
    const auto started = std::chrono::steady_clock::now();
    // Ends as soon as the work is done, or once a frame's length of real time has passed; the
    // frame then runs with the work still pending.
    while (host_.io().busy()) {
        const auto left = kFrameRealTime - (std::chrono::steady_clock::now() - started);
        if (left <= std::chrono::microseconds(0)) {
            break;
        }
        if (host_.io().http().inFlight() > 0) {
            // The cast cuts fractions, so 0.4 ms left would become a wait of 0 and the loop would
            // spin; the extra millisecond prevents that.
            host_.io().http().wait(std::chrono::duration_cast<std::chrono::milliseconds>(left) +
                                   std::chrono::milliseconds(1));
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    const auto frameStarted = std::chrono::steady_clock::now();
    host_.runFrame();
    slowestFrame_ = std::max(slowestFrame_, std::chrono::duration_cast<std::chrono::microseconds>(
                                                std::chrono::steady_clock::now() - frameStarted));
}

void Driver::runFrames(int count) {
    for (int i = 0; i < count && host_.running(); ++i) {
        runFrame();
    }
}

void Driver::runUntil(const std::function<bool()>& done, const std::string& what) {
    for (int frame = 0; frame < kWaitLimit; ++frame) {
        if (done()) {
            return;
        }
        runFrame();
        if (!host_.running()) {
            throw DriveError("the program exited while waiting for " + what);
        }
    }
    // Asked once more, because the loop checks before each frame: a condition that comes true in
    // the last allowed frame still counts.
    if (!done()) {
        throw DriveError("no " + what + " after " + std::to_string(kWaitLimit) + " frames");
    }
}

DisplayObject* Driver::find(std::string_view name) const {
    // The first finder with an answer wins, even over a visible object of the same name, and its
    // answer is not tested for visibility.
    for (auto it = finders_.rbegin(); it != finders_.rend(); ++it) {
        if (DisplayObject* found = (*it)(name)) {
            return found;
        }
    }
    DisplayObject* found = nullptr;
    findTopmost(host_.stage(), name, found);
    return found;
}

DisplayObject& Driver::require(std::string_view name) const {
    DisplayObject* found = find(name);
    if (found == nullptr) {
        throw DriveError("nothing visible is named " + std::string(name));
    }
    return *found;
}

Point Driver::windowPointOf(const DisplayObject& object) const {
    const Rect r = object.bounds(nullptr);
    return host_.geometry().stageToWindow({r.x + r.width / 2, r.y + r.height / 2});
}

void Driver::pointerMove(Point window, bool pressed) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = host_.window().id();
    e.motion.x = static_cast<Sint32>(window.x);
    e.motion.y = static_cast<Sint32>(window.y);
    // The held button travels with the motion, so that the move reads as a drag and not as
    // hovering.
    e.motion.state = pressed ? SDL_BUTTON_LMASK : 0;
    SDL_PushEvent(&e);
}

void Driver::pointerButton(Point window, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = host_.window().id();
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<Sint32>(window.x);
    e.button.y = static_cast<Sint32>(window.y);
    SDL_PushEvent(&e);
}

void Driver::tap(Point window) {
    pointerMove(window, false);
    pointerButton(window, true);
    // Press and release get separate frames, so the game steps once with the button down.
    runFrames(1);
    pointerButton(window, false);
    runFrames(1);
}

// Calls every member's function each time, so a member must not call state() itself, or it would
// recurse without end.
Value Driver::state() const {
    Value line = Value::object();
    for (const auto& [name, get] : members_) {
        line[name] = get();
    }
    return line;
}

} // namespace tovik
