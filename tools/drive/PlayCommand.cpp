// The driver's `play`: the bot takes the running level's shots through the pointer, as a player would, until a
// dialog opens or the level ends, or for a given number of shots.
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "Driver.h"
#include "FieldCommands.h"
#include "OwnerCalls.h"
#include "bot/Bot.h"
#include "bot/FieldSnapshot.h"
#include "bot/ShotPath.h"
#include "field/GameScene.h"
#include "platform/controls/Button.h"
#include "platform/device/Host.h"
#include "platform/display/Stage.h"

namespace tovik {
namespace {

/// Of the pixels round a point, the one that sends the bubble to the chosen cell, and the one that fires at all.
struct Fingers {
    std::optional<Point> best;
    std::optional<Point> firing;
};
Fingers fingerNear(Driver& driver, GameScene& scene, const FieldSnapshot& snapshot, const BotChoice& choice,
                   Point ideal, const std::function<Point(Point)>& fieldOf);

/// Whether a finger at that stage point would press a button (the frame's or a panel's, whose touch areas reach
/// beyond what they draw) rather than reach the field.
bool onAButton(Driver& driver, Point stagePoint) {
    for (DisplayObject* hit = driver.host().stage().hitTest(stagePoint); hit != nullptr; hit = hit->parent()) {
        if (dynamic_cast<const Button*>(hit) != nullptr) {
            return true;
        }
    }
    return false;
}

/// Where a finger goes, in the field's units, to aim along the bot's choice: the window only takes whole pixels, so
/// of the pixels around the ideal point the one whose aim still lands in the chosen cell and turns least from the
/// choice. Where a button would take the touch there, the finger goes nearer the cannon along the same line.
Point fingerAt(Driver& driver, GameScene& scene, const FieldSnapshot& snapshot, const BotChoice& choice) {
    const auto& g = snapshot.geometry;
    const auto ideal = g.touchPoint(choice.direction);
    if (!ideal) {
        throw DriveError("the bot aims where no finger can point");
    }
    const auto fieldOf = [&](Point pixel) {
        return scene.MAIN_GAME_LAYER->globalToLocal(driver.host().geometry().windowToStage(pixel));
    };
    std::optional<Point> firing;
    for (const float along : {1.0f, 0.85f, 0.7f, 0.55f, 0.4f}) {
        const Point towards = g.cannon + (*ideal - g.cannon) * along;
        const Fingers found = fingerNear(driver, scene, snapshot, choice, towards, fieldOf);
        if (found.best) {
            return *found.best;
        }
        if (!firing) {
            firing = found.firing;
        }
    }
    if (!firing) {
        throw DriveError("the bot aims where no finger can point");
    }
    return *firing;
}

Fingers fingerNear(Driver& driver, GameScene& scene, const FieldSnapshot& snapshot, const BotChoice& choice,
                   Point ideal, const std::function<Point(Point)>& fieldOf) {
    const auto& g = snapshot.geometry;
    const Point window = drive_field::toWindow(driver, scene, ideal);
    const Board board(snapshot);
    const ShotPath path(board);
    const Point base{std::floor(window.x), std::floor(window.y)};
    const auto turnOf = [&](Point aim) {
        return std::abs(std::atan2(aim.y, aim.x) - std::atan2(choice.direction.y, choice.direction.x));
    };
    // The pixel nearest the bot's direction that sends the bubble to its cell; failing that, the nearest that fires
    // at all. The middle of each pixel is what counts, as the way back from window units lands on it.
    // A pixel's middle a little inside the zone: on its very edge the game's own reading of the pointer may fall out.
    constexpr float margin = 1.5f;
    const Rect zone{g.aimZone.x + margin, g.aimZone.y + margin, g.aimZone.width - 2 * margin,
                    g.aimZone.height - 2 * margin};
    std::optional<Point> best, firing;
    double bestTurn = std::numeric_limits<double>::max(), firingTurn = bestTurn;
    for (const int reach : {2, 8}) {
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                const Point field =
                    fieldOf({base.x + static_cast<float>(dx) + 0.5f, base.y + static_cast<float>(dy) + 0.5f});
                if (!zone.contains(field) || onAButton(driver, scene.MAIN_GAME_LAYER->localToGlobal(field))) {
                    continue;
                }
                const Point aim = field - g.cannon;
                const double turn = turnOf(aim);
                if (turn < firingTurn) {
                    firingTurn = turn;
                    firing = field;
                }
                const auto landing = path.trace(aim);
                if (landing && landing->cell == choice.cell && turn < bestTurn) {
                    bestTurn = turn;
                    best = field;
                }
            }
        }
        if (best) {
            break;
        }
    }
    return {best, firing};
}

/// Taps the heroes at the cannon, who swap the next two bubbles.
void swapAtTheCannon(Driver& driver, GameScene& scene, const BotChoice& choice) {
    auto* heroes = scene.character();
    if (heroes == nullptr) {
        throw DriveError("the bot would swap, but there are no heroes to tap");
    }
    const Rect zone = heroes->bounds();
    const Point centre{zone.x + zone.width / 2, zone.y + zone.height / 2};
    driver.tap(driver.host().geometry().stageToWindow(scene.USER_CONTROLS_LAYER->localToGlobal(centre)));
    auto first = scene.cannon().first();
    if (!first || first->data().type() != choice.type) {
        throw DriveError("the tap on the heroes did not swap the bubbles");
    }
}

void play(Driver& driver, std::uint64_t seed, int most) {
    GameScene* scene = drive_field::running();
    if (scene == nullptr) {
        throw DriveError("no level is running");
    }
    const auto calls = make<OwnerCalls>(*scene);
    const Bot bot(seed);
    // A dialog over the field takes the touches: the bot stops at once, as it does when one opens.
    const auto over = [&] {
        GameScene* now = drive_field::running();
        return now == nullptr || now->gameOverStatus || calls->called() || driver.state()["dialogs"].size() > 0;
    };
    for (int shot = 1; shot <= most; ++shot) {
        driver.runUntil(
            [&] {
                GameScene* now = drive_field::running();
                return over() || (now != nullptr && drive_field::armed(*now));
            },
            shot == 1 ? std::string("armed cannon") : "armed cannon following shot " + std::to_string(shot - 1));
        if (over()) {
            return;
        }
        scene = drive_field::running();
        const FieldSnapshot snapshot = snapshotOf(*scene);
        const auto choice = bot.choose(snapshot);
        if (!choice) {
            throw DriveError("the bot finds no shot to take");
        }
        if (choice->swap) {
            swapAtTheCannon(driver, *scene, *choice);
        }
        drive_field::fire(driver, fingerAt(driver, *scene, snapshot, *choice));
    }
}

} // namespace

/// `play [N]`: the bot shoots until a dialog opens or the level ends, or N shots have come to rest.
void addPlayCommand(Driver& driver, std::uint64_t seed) {
    driver.addCommand("play", [seed](Driver& d, const Driver::Line& line) {
        int most = std::numeric_limits<int>::max();
        if (line.words.size() == 2) {
            const std::string& word = line.words[1];
            const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), most);
            if (error != std::errc() || end != word.data() + word.size() || most < 1) {
                throw DriveError("'" + word + "' is not a number of shots");
            }
        } else if (line.words.size() != 1) {
            throw DriveError("expected play or play N");
        }
        play(d, seed, most);
    });
}

} // namespace tovik
