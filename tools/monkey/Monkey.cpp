/*
 * Plays the game through a Driver with steps drawn from one seeded generator, and judges the
 * game's state as frames pass. The loop in run() picks a step, the step becomes pointer calls or
 * driver command lines, and check() reads the host, the dialogs and the user's data and folds them
 * into a digest. The first failed check fills the report's breach text, which is also the stop
 * flag that the loop and the steps look at. A draw from the generator shifts those after it, so
 * adding, removing or reordering draws changes what a seed plays.
 */
#include "Monkey.h"

#include <algorithm>

#include "Driver.h"
#include "map/elements/MapLevelButton.h"
#include "model/boosters/UserBoosterCollection.h"
#include "model/boosters/UserBoosterData.h"
#include "model/levels/UserLevelCollection.h"
#include "model/levels/UserLevelData.h"
#include "model/user/MoneyData.h"
#include "model/user/UserData.h"
#include "platform/controls/Button.h"
#include "platform/controls/TextInput.h"
#include "platform/core/Object.h"
#include "platform/device/Host.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "shell/Application.h"
#include "shell/dialog/Dialog.h"
#include "shell/dialog/DialogManager.h"
#include "ui/data/UIButtonData.h"
#include "ui/view/UIButton.h"

namespace tovik {
namespace {

constexpr std::size_t kTrailLength = 12;

/// The owner of the monkey's listener on the stage.
class FrameWatch final : public Object {};

/// Sizes of the window, portrait and turned; the first is where every run starts.
constexpr PixelSize kWindows[] = {{540, 960}, {720, 1280}, {960, 540}, {1280, 720}, {600, 800}, {1024, 768}};

/// What a player might type into any field that has the keyboard: plain words, digits, marks and other scripts.
const char* const kTexts[] = {"Tovik",
                              "zabble 42",
                              "!@#$%^&*()",
                              "\xd0\x97\xd0\xb0\xd0\xb1",
                              "\xe3\x81\x82\xe3\x81\x84",
                              "two  spaces",
                              "a very long name that does not fit any field of the game at all",
                              "0",
                              "-1"};

// Empty when there is no application: step() then matches neither the map nor the scene, and
// check() counts the frame under "(none)".
std::string screenState() {
    Application* application = Application::current();
    return application != nullptr ? application->state().current() : std::string();
}

// Looks at the object's own flags only. Children of a hidden object are left out because collect()
// does not go below it.
bool shows(const DisplayObject& object) {
    return object.visible() && object.alpha() > 0;
}

// Takes the low byte first by shifting, so the digest does not depend on the machine's byte order.
std::uint64_t fold(std::uint64_t digest, std::uint64_t value) {
    // FNV-1a over the value's bytes.
    for (int i = 0; i < 8; ++i) {
        digest ^= (value >> (i * 8)) & 0xff;
        digest *= 1'099'511'628'211ULL;
    }
    return digest;
}

// The length goes in after the characters so that strings folded in a row cannot run together:
// "ab" then "c" feeds other bytes than "a" then "bc".
std::uint64_t fold(std::uint64_t digest, const std::string& text) {
    for (unsigned char c : text) {
        digest ^= c;
        digest *= 1'099'511'628'211ULL;
    }
    return fold(digest, text.size());
}

} // namespace

Monkey::Monkey(Driver& driver, const Options& options)
    : driver_(driver), options_(options), random_(options.seed), window_(options.window) {
    report_.digest = 14'695'981'039'346'656'037ULL;
}

Monkey::Report Monkey::run() {
    firstFrame_ = driver_.host().frame();
    sameSince_ = firstFrame_;
    // Steps of the driver that run many frames (the bot's play, a level's opening) are checked on each of them too.
    auto watch = make<FrameWatch>();
    driver_.host().stage().addEventListener(display_events::ENTER_FRAME, watch.get(), [this](Event&) { check(); });
    // Judges the state before any input; a breach found here comes with an empty trail.
    check();
    std::int64_t told = 0;
    // The limit is tested between steps only, so a long step may pass it: with 1000 frames asked
    // for and 990 done, an idle of 900 ends the run at 1890. The report holds the count really
    // run.
    while (!stopped() && driver_.host().frame() - firstFrame_ < options_.frames) {
        step();
        const std::int64_t done = driver_.host().frame() - firstFrame_;
        if (options_.progress && done - told >= options_.progressFrames) {
            // Moves to the count reached, not to a multiple of the interval: with an interval of
            // 50000 and a step ending at 50300, the next call comes at 100300 or later.
            told = done;
            options_.progress(done);
        }
    }
    // The listener captures this, so it has to go before run() returns: the stage belongs to the
    // host and may outlive the monkey.
    driver_.host().stage().removeEventListenersOf(watch.get());
    report_.frames = driver_.host().frame() - firstFrame_;
    if (UserData* god = UserData::current()) {
        report_.openLevels = god->levels().amount();
    }
    report_.lastSteps.assign(trail_.begin(), trail_.end());
    return report_;
}

// The breach text itself is the flag, so fail() needs a message that is not empty.
bool Monkey::stopped() const {
    return !report_.breach.empty();
}

void Monkey::step() {
    // Now and then the run goes where a player goes on purpose: into an open level, and through it with the bot.
    const bool bare = DialogManager::openedKeys().empty();
    // Since && stops early, chance() draws a number only on a map without dialogs. Moving it
    // forward would change the sequence of draws.
    if (bare && screenState() == "map" && chance(0.08)) {
        const UserData* god = UserData::current();
        const int open = god != nullptr ? std::max(1, god->levels().amount()) : 1;
        // Mostly the highest open level, otherwise one from 1 to one past it: with 5 open, level 6
        // may be asked for. If the driver refuses, command() lets it pass.
        command("level " + std::to_string(chance(0.7) ? open : between(1, open + 1)), "level");
        return;
    }
    if (bare && screenState() == "scene" && chance(0.05)) {
        command("play", "play");
        return;
    }
    // One roll is split by upper bounds, so a step's share is the gap to the bound before it: 420
    // of 1000 for buttons, 560 - 420 = 140 for blind taps, down to 1000 - 960 = 40 for the
    // network. Moving a bound changes two shares.
    const int roll = between(0, 999);
    if (roll < 420) {
        tapButton();
    } else if (roll < 560) {
        tapAt(randomPoint(), "point");
    } else if (roll < 640) {
        drag();
    } else if (roll < 800) {
        idle(between(1, 30));
    } else if (roll < 815) {
        idle(between(60, 900));
    } else if (roll < 850) {
        typeText();
    } else if (roll < 870) {
        resize();
    } else if (roll < 890) {
        backgroundAndBack();
    } else if (roll < 960) {
        moveClock();
    } else {
        switchNetwork();
    }
}

void Monkey::tapButton() {
    const std::vector<Target> found = targets();
    if (found.empty()) {
        tapAt(randomPoint(), "point");
        return;
    }
    // between() needs least <= most, which the return above ensures: an empty list would ask for 0
    // to -1.
    const Target& target = found[static_cast<std::size_t>(between(0, static_cast<int>(found.size()) - 1))];
    tapAt(target.window, target.name);
}

void Monkey::tapAt(Point window, const std::string& name) {
    note("tap " + name + " at " + std::to_string(static_cast<int>(window.x)) + " " +
         std::to_string(static_cast<int>(window.y)));
    ++report_.steps["tap"];
    driver_.pointerMove(window, false);
    driver_.pointerButton(window, true);
    // Press and release are a frame apart, so the game runs once with the button down.
    if (!frame()) {
        return;
    }
    driver_.pointerButton(window, false);
    frame();
}

void Monkey::drag() {
    const Point from = randomPoint();
    const Point to = randomPoint();
    const int frames = between(2, 24);
    note("drag " + std::to_string(static_cast<int>(from.x)) + " " + std::to_string(static_cast<int>(from.y)) + " " +
         std::to_string(static_cast<int>(to.x)) + " " + std::to_string(static_cast<int>(to.y)) + " " +
         std::to_string(frames));
    ++report_.steps["drag"];
    driver_.pointerMove(from, false);
    driver_.pointerButton(from, true);
    if (!frame()) {
        return;
    }
    for (int i = 1; i <= frames; ++i) {
        // Runs from 1/frames to exactly 1: with 4 frames the pointer stands at 0.25, 0.5, 0.75 and
        // 1 of the way, so it has arrived before the release.
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        driver_.pointerMove(from + (to - from) * t, true);
        if (!frame()) {
            return;
        }
    }
    driver_.pointerButton(to, false);
    frame();
}

void Monkey::typeText() {
    const std::string text = kTexts[between(0, static_cast<int>(std::size(kTexts)) - 1)];
    command("type " + text, "type");
    // Half the texts are followed by a key, so backspace and enter each come after about a quarter
    // of them.
    if (!stopped() && chance(0.5)) {
        command(chance(0.5) ? "key backspace" : "key enter", "key");
    }
}

void Monkey::resize() {
    // Has to follow the real window, since randomPoint() draws inside it and collect() drops
    // targets outside it. The draw may pick the size already in use.
    window_ = kWindows[between(0, static_cast<int>(std::size(kWindows)) - 1)];
    command("resize " + std::to_string(window_.width) + " " + std::to_string(window_.height), "resize");
    if (!stopped()) {
        frame();
    }
}

void Monkey::backgroundAndBack() {
    command("deactivate", "deactivate");
    // Frames go on being run and checked while the game is deactivated; a draw of 0 brings it back
    // at once.
    idle(between(0, 120));
    if (!stopped()) {
        command("activate", "activate");
    }
}

void Monkey::moveClock() {
    // Mostly forwards, by seconds to days; now and then back, as a player who sets the phone's clock does.
    constexpr long long kScales[] = {1'000, 60'000, 3'600'000, 86'400'000};
    const long long scale = kScales[between(0, 3)];
    // A scale of 60000 times 7 gives 420000 ms, seven minutes. The largest product, thirty days,
    // is 2592000000 ms and would not fit in 32 bits.
    long long ms = scale * between(1, 30);
    if (chance(0.2)) {
        ms = -ms;
    }
    command("skip " + std::to_string(ms), "skip");
}

void Monkey::switchNetwork() {
    const char* const kinds[] = {"none", "mobile", "wifi"};
    command(std::string("network ") + kinds[between(0, 2)], "network");
    if (!stopped()) {
        frame();
    }
}

// Counts as one step however many frames it runs, and ends early once a check fails.
void Monkey::idle(int frames) {
    note("frames " + std::to_string(frames));
    ++report_.steps["frames"];
    for (int i = 0; i < frames && frame(); ++i) {
    }
}

void Monkey::command(const std::string& line, const std::string& kind) {
    // Noted before it runs, so a breach that the frame listener finds inside the command already
    // has this step in the trail.
    note(line);
    ++report_.steps[kind];
    try {
        driver_.runLine(line);
    } catch (const std::exception& e) {
        // The bot may find nothing to shoot at, or the map no such level: no fault of the game.
        if (kind != "play" && kind != "level") {
            fail("'" + line + "' could not be carried out: " + e.what());
            return;
        }
    }
    // Also reached after a refused play or level, and needed for commands that run no frame but
    // may still leave an error or end the game.
    check();
}

bool Monkey::frame() {
    driver_.runFrames(1);
    // The listener has checked during the frame; this call also sees errors raised later in it.
    check();
    return !stopped();
}

void Monkey::check() {
    if (stopped()) {
        return;
    }
    Host& host = driver_.host();
    // This test and the next stand before the frame number guard, so they also work after a step
    // that ran no frame.
    if (!host.errors().empty()) {
        fail("uncaught error: " + host.errors().front());
        return;
    }
    if (!host.running()) {
        fail("the game has exited");
        return;
    }
    const std::string screen = screenState();
    // The screen followed by the open dialogs in order, such as "map a b" for dialogs a and b over
    // the map. Opening, closing or reordering dialogs therefore restarts the stuck count.
    std::string signature = screen;
    for (const std::string& key : DialogManager::openedKeys()) {
        signature += " " + key;
        report_.dialogsSeen.insert(key);
    }
    // A step that runs no frame of its own is checked again; only new frames count.
    if (host.frame() == lastChecked_) {
        return;
    }
    lastChecked_ = host.frame();
    ++report_.framesOnScreen[screen.empty() ? "(none)" : screen];
    report_.digest = fold(report_.digest, signature);
    if (signature != signature_) {
        signature_ = signature;
        sameSince_ = host.frame();
    } else if (host.frame() - sameSince_ >= options_.stuckFrames) {
        fail("the screen and dialogs have stayed '" + signature + "' for " + std::to_string(options_.stuckFrames) +
             " frames of input");
        return;
    }
    UserData* god = UserData::current();
    if (god == nullptr) {
        return;
    }
    report_.digest = fold(report_.digest, static_cast<std::uint64_t>(god->lives()));
    if (god->lives() < 0) {
        fail("lives below 0: " + std::to_string(god->lives()));
        return;
    }
    if (const MoneyData* cash = god->getMoneyDataByType("cash")) {
        report_.digest = fold(report_.digest, static_cast<std::uint64_t>(cash->value()));
        if (cash->value() < 0) {
            fail("diamonds below 0: " + std::to_string(cash->value()));
            return;
        }
    }
    for (const UserBoosterData* booster : god->boosters().list()) {
        if (booster->num() < 0) {
            fail("stock of booster " + booster->ident() + " below 0: " + std::to_string(booster->num()));
            return;
        }
    }
    // Ends the whole check for online runs, so a rule that must hold there too belongs above this
    // line.
    if (options_.online) {
        return;
    }
    for (const UserLevelData* level : god->levels().unlocked()) {
        const std::string& ident = level->proto().ident();
        // Stores the points at first sight and leaves an existing entry alone. A level first seen
        // at 300 and later at 450 has its mark raised to 450; a reading of 400 after that is a
        // breach.
        auto [best, fresh] = bestPoints_.try_emplace(ident, level->points());
        if (!fresh && level->points() < best->second) {
            fail("best score of level " + ident + " fell from " + std::to_string(best->second) + " to " +
                 std::to_string(level->points()));
            return;
        }
        best->second = std::max(best->second, level->points());
    }
}

// Later messages are dropped, so the text and the frame both belong to the first failure.
void Monkey::fail(const std::string& message) {
    if (stopped()) {
        return;
    }
    report_.breach = message;
    report_.breachFrame = driver_.host().frame();
}

std::vector<Monkey::Target> Monkey::targets() {
    std::vector<Target> found;
    // The store's own sheet stands over every dialog until it is answered.
    if (DisplayObject* sheet = driver_.find("standInSheet"); sheet != nullptr && random_() % 10 < 8) {
        collect(*sheet, found);
        if (!found.empty()) {
            return found;
        }
    }
    // A player mostly answers the dialog on top; the rest of the screen is under its shade.
    const auto& opened = DialogManager::opened();
    if (!opened.empty() && opened.back()->container() != nullptr && random_() % 10 < 8) {
        collect(*opened.back()->container(), found);
    }
    // Reached when no dialog is open, when the draw passed it over, or when it offered nothing to
    // tap.
    if (found.empty()) {
        collect(driver_.host().stage(), found);
    }
    return found;
}

// Walks the tree depth first and lists the window position of the centre of each control found, a
// parent before its children.
void Monkey::collect(DisplayObject& object, std::vector<Target>& found) const {
    if (!shows(object)) {
        return;
    }
    // Doubles as the mark of a target: while it is empty the object is only walked through, not
    // listed.
    std::string name;
    if (auto* button = dynamic_cast<UIButton*>(&object); button != nullptr && button->isEnabled()) {
        // The cast is unchecked and relies on the config of a UIButton being a UIButtonData.
        const auto* config = static_cast<const UIButtonData*>(button->config());
        name = config != nullptr && !config->action.empty() ? config->action : "button";
    } else if (auto* control = dynamic_cast<Button*>(&object); control != nullptr && control->isEnabled()) {
        name = "control";
    } else if (dynamic_cast<TextInput*>(&object) != nullptr) {
        name = "input";
    } else if (dynamic_cast<MapLevelButton*>(&object) != nullptr) {
        name = "level";
    }
    if (!name.empty()) {
        const Rect r = object.bounds(nullptr);
        if (r.width > 0 && r.height > 0) {
            const Point window = driver_.host().geometry().stageToWindow({r.x + r.width / 2, r.y + r.height / 2});
            // Only the centre counts, so a control that reaches into the window with its edge
            // alone is left out. The far edges are exclusive: in a window 540 wide, x = 540 is
            // already outside.
            if (window.x >= 0 && window.y >= 0 && window.x < static_cast<float>(window_.width) &&
                window.y < static_cast<float>(window_.height)) {
                found.push_back({window, name});
            }
        }
    }
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(&object)) {
        for (const auto& child : container->children()) {
            collect(*child, found);
        }
    }
}

Point Monkey::randomPoint() {
    // Braces evaluate from left to right, so x is drawn before y. As plain function arguments the
    // order would be open, and a seed could play differently.
    return {static_cast<float>(between(0, window_.width - 1)), static_cast<float>(between(0, window_.height - 1))};
}

// Both ends are included. The standard leaves the distribution's algorithm open, so a seed may
// play differently with another standard library.
int Monkey::between(int least, int most) {
    return std::uniform_int_distribution<int>(least, most)(random_);
}

// Uses up a draw whatever the answer, so a call behind a condition makes the sequence depend on
// the game's state.
bool Monkey::chance(double p) {
    return std::uniform_real_distribution<double>(0, 1)(random_) < p;
}

void Monkey::note(const std::string& step) {
    // The frame is the one at which the step begins. The thirteenth note pushes out the first.
    trail_.push_back("frame " + std::to_string(driver_.host().frame()) + ": " + step);
    if (trail_.size() > kTrailLength) {
        trail_.pop_front();
    }
}

} // namespace tovik
