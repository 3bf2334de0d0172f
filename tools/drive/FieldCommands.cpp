/*
 * Aims and fires the cannon of the running level from a script, and describes that level for the
 * state line. A shot takes the pointer's road: field coordinates become window ones, press and
 * drag get a frame each, and the release fires. Frames then run until the field is ready again or
 * something else needs attention. The same readiness test serves firing and waiting, and the waits
 * fetch the scene afresh on each check, since a level can end while frames run.
 */
#include "FieldCommands.h"

#include <charconv>
#include <cmath>
#include <string>

#include "Driver.h"
#include "OwnerCalls.h"
#include "field/FieldPhysics.h"
#include "field/GameScene.h"
#include "field/background/GameBackground.h"
#include "platform/device/Host.h"
#include "shell/panels/StarProgressbar.h"

namespace tovik {
namespace {

// The whole word must be a number: "12px" leaves end at the "p" and is refused. from_chars also
// reads "inf" and "nan", which isfinite turns away.
float coordinate(const std::string& word) {
    float value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
        throw DriveError("'" + word + "' is not a number");
    }
    return value;
}

/// Whether the level's picture is "shown", "loading", "waiting" or "cleared" (let go while the game is away).
Value backgroundState(GameScene& scene) {
    const GameBackground* background = nullptr;
    if (scene.BACKGROUND_LAYER) {
        for (const auto& child : scene.BACKGROUND_LAYER->children()) {
            if (const auto* found = dynamic_cast<const GameBackground*>(child.get())) {
                // With several backgrounds in the layer the last child wins, the one drawn on top.
                background = found;
            }
        }
    }
    if (background == nullptr) {
        return Value(nullptr);
    }
    switch (background->state()) {
    case GameBackground::State::Waiting:
        return Value("waiting");
    case GameBackground::State::Loading:
        return Value("loading");
    case GameBackground::State::Shown:
        return Value("shown");
    case GameBackground::State::Cleared:
        return Value("cleared");
    }
    // Reached only by a value that no case names; without a default, a compiler that checks enums
    // can point out a state added later.
    return Value(nullptr);
}

// Builds the whole state line to read one member, so it depends on the registered "dialogs"
// member; with the driver's built-in one the count is 0.
std::size_t openDialogs(const Driver& driver) {
    return driver.state()["dialogs"].size();
}

} // namespace

namespace drive_field {

// Null stands both for no scene and for a scene that is not running, so callers need a single
// test.
GameScene* running() {
    GameScene* scene = GameScene::current();
    return scene != nullptr && scene->isRunning() ? scene : nullptr;
}

// All conditions must hold at once: no outcome yet, cannon not blocked, no shot in flight, at
// least one shot left, and zones that exist and are active. fire() refuses to start without this.
bool armed(GameScene& scene) {
    const auto* zones = scene.userActionsController();
    return !scene.gameOverStatus && !scene.cannonBlocked() && !scene.shot().inFlight() &&
           scene.cannonBallsCounter() > 0 && zones != nullptr && zones->active();
}

// armed() is false once the level has an outcome, so that case is tested on its own. While play
// goes on, an armed cannon is not enough: no live object may be left either.
bool atRest(GameScene& scene) {
    return scene.gameOverStatus || (armed(scene) && scene.liveObjects().empty());
}

Point toWindow(Driver& driver, GameScene& scene, Point field) {
    // Two steps: the layer's own transform takes the field point to the stage, then the host's
    // geometry takes it to the window.
    return driver.host().geometry().stageToWindow(scene.MAIN_GAME_LAYER->localToGlobal(field));
}

// Returns with the button still down: fire() relies on that to release it, and after a script's
// own "aim" it also stays pressed.
void aim(Driver& driver, Point field) {
    GameScene* scene = running();
    if (scene == nullptr) {
        throw DriveError("no level is running");
    }
    const Point window = toWindow(driver, *scene, field);
    driver.pointerMove(window, false);
    driver.pointerButton(window, true);
    driver.runFrames(1);
    // The same point again, now with the button held and a frame of its own, so that the game gets
    // a drag after the press.
    driver.pointerMove(window, true);
    driver.runFrames(1);
}

void fire(Driver& driver, Point field) {
    GameScene* scene = running();
    if (scene == nullptr) {
        throw DriveError("no level is running");
    }
    if (!armed(*scene)) {
        throw DriveError("the cannon is not armed");
    }
    // The shot counter, the dialog count and the listener for calls are all set up before the aim,
    // because each is compared or asked after frames that the shot itself runs through.
    const std::uint64_t fired = scene->shot().shotsFired();
    const std::size_t dialogs = openDialogs(driver);
    const auto calls = make<OwnerCalls>(*scene);
    aim(driver, field);
    // Worked out again, since the layer may have moved during the frames of the aim.
    const Point window = toWindow(driver, *scene, field);
    driver.pointerButton(window, false);
    driver.runFrames(1);
    scene = running();
    // An unchanged counter shows that the release fired nothing, so the script fails here instead
    // of waiting for a shot that never left.
    if (scene == nullptr || scene->shot().shotsFired() == fired) {
        throw DriveError("no shot left the cannon: the point is outside the firing zones");
    }
    driver.runUntil(
        [&driver, &calls, dialogs] {
            GameScene* now = running();
            // The field waits for its owner once it has called, and once what falls has landed.
            const bool waits = calls->called() && now != nullptr && now->liveObjects().empty();
            // Whichever comes first ends the wait: the level is gone, it is at rest, its owner has
            // been called and nothing is live, or a dialog was added. One that was open before the
            // shot does not count: 1 before needs 2 now.
            return now == nullptr || atRest(*now) || waits || openDialogs(driver) > dialogs;
        },
        "rest after the shot");
}

Value state() {
    GameScene* scene = GameScene::current();
    if (scene == nullptr || !scene->isRunning()) {
        return Value(nullptr);
    }
    Value rows = Value::array();
    // Stays -1 on an empty grid, so the loop over rows does not run and "rows" is an empty list.
    int deepest = -1;
    for (const auto& body : scene->grid().bodies()) {
        deepest = std::max(deepest, BubbleGrid::rowOf(recordOf(*body).y));
    }
    // Rows run from 0 to the deepest occupied one, gaps included: bodies in rows 0 and 3 alone
    // give four rows, the middle two all null.
    for (int row = 0; row <= deepest; ++row) {
        Value cells = Value::array();
        for (int column = 0; column < BubbleGrid::cellsInRow(row); ++column) {
            PhysicsBody* body = scene->grid().bodyAt(BubbleGrid::cellAt(row, column));
            Bubble* bubble = body != nullptr ? scene->bubbleOf(*body) : nullptr;
            // Null means either an empty cell or a body that belongs to no bubble, so each row
            // keeps its full length and a cell's index is its column.
            cells.push(bubble != nullptr ? Value(bubble->data().type()) : Value(nullptr));
        }
        rows.push(cells);
    }
    Value queue = Value::array();
    for (std::size_t i = 0; i < scene->cannon().numBubbles(); ++i) {
        queue.push(scene->cannon().getBubbleAt(i)->data().type());
    }
    Value field = Value::object();
    field["rows"] = rows;
    field["queue"] = queue;
    field["shots"] = Value(scene->cannonBallsCounter());
    field["points"] = Value(scene->points());
    field["goal"] = Value(scene->state().topBubblesDone());
    Value thresholds = Value::array();
    for (double points : scene->state().starPoints()) {
        thresholds.push(Value(points));
    }
    field["stars"] = thresholds;
    field["status"] = scene->gameOverStatus ? Value(*scene->gameOverStatus) : Value(nullptr);
    field["background"] = backgroundState(*scene);
    return field;
}

Value starBar(const Driver& driver) {
    auto* bar = dynamic_cast<StarProgressbar*>(driver.find("starProgress"));
    // The length divides below, so a bar without one is answered like a missing bar.
    if (bar == nullptr || bar->lineSize() <= 0) {
        return Value(nullptr);
    }
    const double length = bar->lineSize();
    Value marks = Value::array();
    for (const auto& mark : bar->marks()) {
        Value one = Value::object();
        // y grows downward while the bar is measured from its bottom, in percent with one decimal:
        // length 200 and y 50 give 150 / 200 * 1000 = 750, then 75.
        one["at"] = Value(std::round((length - mark->y()) / length * 1000) / 10);
        one["lit"] = Value(mark->isActive());
        marks.push(one);
    }
    Value shown = Value::object();
    shown["fill"] = Value(std::round(bar->fill() / length * 1000) / 10);
    shown["marks"] = marks;
    return shown;
}

} // namespace drive_field

void addFieldCommands(Driver& driver) {
    driver.addCommand("fire", [](Driver& d, const Driver::Line& line) {
        if (line.words.size() != 3) {
            throw DriveError("expected fire X Y");
        }
        drive_field::fire(d, {coordinate(line.words[1]), coordinate(line.words[2])});
    });
    driver.addCommand("aim", [](Driver& d, const Driver::Line& line) {
        if (line.words.size() != 3) {
            throw DriveError("expected aim X Y");
        }
        drive_field::aim(d, {coordinate(line.words[1]), coordinate(line.words[2])});
    });
    // Leaves the running level that many shots, as if the rest had been fired; the next shot past the last one meets
    // the level's offer of more.
    driver.addCommand("shots", [](Driver& d, const Driver::Line& line) {
        if (line.words.size() != 2) {
            throw DriveError("expected shots N");
        }
        const float count = coordinate(line.words[1]);
        GameScene* scene = drive_field::running();
        // The count is read as a float, so the floor test turns away 2.5; whole numbers up to 999
        // are exact in a float, and the later cast loses nothing.
        if (scene == nullptr || count < 1 || count > 999 || count != std::floor(count)) {
            throw DriveError("expected a running level and a count of 1 to 999");
        }
        scene->setCannonBallsCounter(static_cast<int>(count));
        d.runFrames(1);
    });
    // "wait armed or NAME" also ends when that element or dialog shows: a level that fails to start.
    driver.addCommand("wait armed", [](Driver& d, const Driver::Line& line) {
        // The words of the command's name count too: the plain form has two and the form with a
        // name four, so "wait armed NAME" without the "or" is refused.
        if (line.words.size() != 2 && (line.words.size() != 4 || line.words[2] != "or")) {
            throw DriveError("expected wait armed, or wait armed or NAME");
        }
        const std::string other = line.words.size() == 4 ? line.words[3] : std::string();
        d.runUntil(
            [&] {
                GameScene* scene = drive_field::running();
                // find() also asks the finders, so NAME may be the key of an open dialog.
                return (scene != nullptr && drive_field::armed(*scene)) || (!other.empty() && d.find(other));
            },
            other.empty() ? std::string("armed cannon") : "armed cannon or visible " + other);
    });
    // Replaces the driver's built-in null in its place, while "starBar" is new and goes to the end
    // of the line.
    driver.setStateMember("field", [] { return drive_field::state(); });
    driver.setStateMember("starBar", [&driver] { return drive_field::starBar(driver); });
}

} // namespace tovik
