// The driver's `play`: the bot takes the running level's shots through the pointer, as a player would, until a
// dialog opens or the level ends, or for a given number of shots.
#include <charconv>
#include <cmath>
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
#include "platform/device/Host.h"

namespace tovik {
namespace {

/// Where a finger goes, in the field's units, to aim along the bot's choice: the window only takes whole pixels, so
/// of the pixels around the ideal point the one whose aim still lands in the chosen cell and turns least from the
/// choice.
Point fingerAt(Driver& driver, GameScene& scene, const FieldSnapshot& snapshot, const BotChoice& choice) {
    const auto& g = snapshot.geometry;
    const auto ideal = g.touchPoint(choice.direction);
    if (!ideal) {
        throw DriveError("the bot aims where no finger can point");
    }
    const Point window = drive_field::toWindow(driver, scene, *ideal);
    const auto fieldOf = [&](Point pixel) {
        return scene.MAIN_GAME_LAYER->globalToLocal(driver.host().geometry().windowToStage(pixel));
    };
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
                if (!zone.contains(field)) {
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
            return *best;
        }
    }
    if (!firing) {
        throw DriveError("the bot aims where no finger can point");
    }
    return *firing;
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
