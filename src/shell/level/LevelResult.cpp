/*
 * Turns a finished play into lasting progress and into the facts the end-level dialog shows.
 * `winInfo` has to run before `write`, because it reads the previous stars and points from the
 * same record that `write` updates. `write` takes a win or a loss branch, changing the player's
 * data and reporting events as it goes. Each of its paths then clears the open-level mark before
 * calling `save`, if one was given.
 */
#include "shell/level/LevelResult.h"

#include <algorithm>
#include <cmath>

#include "assets/localization/ILocalizationController.h"
#include "model/boosters/BoosterPrototype.h"
#include "model/boosters/UserBoosterCollection.h"
#include "model/boosters/UserBoosterData.h"
#include "model/levels/LevelPrototypeData.h"
#include "model/levels/UserLevelCollection.h"
#include "model/levels/UserLevelData.h"
#include "model/settings/ConfigBubbles.h"
#include "model/user/MoneyData.h"
#include "model/user/UserData.h"
#include "platform/core/Log.h"
#include "shell/ShellAnalytics.h"

namespace tovik {
namespace {

// Reads the number at the start of the text, so "12" and "12a" both give 12. Text without one, or
// a number out of range, gives NAN instead of an exception.
double wholeNumber(const std::string& text) {
    try {
        return std::stod(text);
    } catch (const std::exception&) {
        return NAN;
    }
}

// Without a localization controller the result is the branch and key joined by a bar, so a caller
// always gets some text.
std::string text(const ILocalizationController* locale, const std::string& branch, const std::string& key) {
    return locale != nullptr ? locale->getLocaleInURLEncode(branch, key) : branch + "|" + key;
}

} // namespace

std::optional<EndLevelInfo> LevelResult::winInfo(UserData& god, const LevelPlay& play) {
    if (!isWin(play)) {
        return std::nullopt;
    }
    EndLevelInfo info("good");
    info.level = god.levels().getLevelByIdent(play.ident);
    // For a level outside the collection the previous stars and score keep their defaults, and
    // `checkBrag` returns without naming a friend.
    if (info.level != nullptr) {
        info.prevStars = info.level->starsNum();
        info.prevScore = info.level->points();
    }
    info.stars = play.litStars;
    info.score = play.points;
    checkBrag(info);
    return info;
}

bool LevelResult::isBeat(const UserData& friendUser, const LevelPrototypeData& level, int prevScore, int nextScore) {
    UserLevelData* record = friendUser.levels().getLevelByIdent(level.ident());
    const int points = record != nullptr ? record->points() : 0;
    // With a score going from 300 to 500, friends at 300 and 499 are passed now; one at 299 was
    // already behind, and one at 500 is only equalled. Points of 0 stand for no result, including
    // a missing record.
    return points != 0 && points >= prevScore && points < nextScore;
}

void LevelResult::checkBrag(EndLevelInfo& info) {
    if (info.level == nullptr || info.reason != "good") {
        return;
    }
    // Stuck friends matter only on a first pass, when the player had no stars here; the first in
    // the list is taken.
    if (info.prevStars == 0) {
        const auto stuck = info.level->getFriendsStuckOnThisLevel();
        if (!stuck.empty()) {
            info.beatByLevel = stuck.front();
        }
    }
    // The search stops at the first friend passed, so the order of the list decides who is named.
    for (UserData* passed : info.level->getFriendsPassThisLevel()) {
        if (isBeat(*passed, info.level->proto(), info.prevScore, info.score)) {
            info.beatByScore = passed;
            break;
        }
    }
}

void LevelResult::write(UserData& god, const LevelPlay& play, IShellAnalytics& analytics,
                        const ILocalizationController* locale, const std::function<void()>& save) {
    UserLevelData* record = god.levels().getLevelByIdent(play.ident);
    if (record == nullptr) {
        // A level that the catalogue lacks has no record to write, but its play is over: the open-level mark goes,
        // or the next start would take a life for it.
        log::warn("WARNING! The level {} is not in the catalogue; its result is not written", play.ident);
        god.readExternal(Value::object({{"hasOpenedLevel", false}}));
        if (save) {
            save();
        }
        return;
    }
    // Taken before `writePass` changes the record; the start booster and the balance events below
    // depend on whether this was the first pass.
    const int oldStars = record->starsNum();
    const bool won = isWin(play);
    const double levelNumber = wholeNumber(play.ident);
    if (won) {
        record->writePass(play.points, play.litStars);
        analytics.saveScore(god.stars());
        for (const std::string& kind : play.obstacles) {
            // A value that is not an array counts as no obstacles met. The list is read again for
            // each kind, after any addition made by the previous round.
            const Value& known = god.familiarObstacles();
            const bool met = known.isArray() && std::any_of(known.items().begin(), known.items().end(),
                                                            [&](const Value& v) { return v.textOr("") == kind; });
            if (!met) {
                god.addFamiliarObstacle(kind);
                analytics.postNewObstacle(text(locale, "opengraph_obstacles", "title_" + kind),
                                          text(locale, "opengraph_obstacles", "image_" + kind),
                                          text(locale, "opengraph_obstacles", "description_" + kind), false);
            }
        }
        Value changes = Value::object();
        const LevelPrototypeData* next = record->proto().next();
        if (next != nullptr && oldStars == 0) {
            const auto reward = next->startRewardBooster();
            if (reward && next->startRewardBoosterCount() != 0) {
                const int held = god.boosters().getBoosterByIdent(reward->ident()).num();
                // `num` carries the new total, not the increase: holding 2 with a reward of 3
                // writes 5.
                Value entry = Value::object(
                    {{"ident", reward->ident()}, {"num", static_cast<double>(held + next->startRewardBoosterCount())}});
                Value boosters = Value::array();
                boosters.push(entry);
                changes["boosters"] = boosters;
                const std::string ident = reward->ident();
                // The booster is granted either way; only the story depends on a localized
                // description.
                if (locale != nullptr && locale->hasLocale("opengraph_boosters", "description_" + ident)) {
                    analytics.postNewBooster(text(locale, "opengraph_boosters", ident + "_title"),
                                             text(locale, "opengraph_boosters", "image_" + ident),
                                             text(locale, "opengraph_boosters", "description_" + ident), false);
                }
            }
        }
        god.readExternal(changes);
        // These balances are read after the pass and the reward have been applied.
        if (oldStars == 0 && play.litStars > 0) {
            const double amount = god.levels().amount();
            const MoneyData* cash = god.getMoneyDataByType("cash");
            analytics.trackEvent("cash", amount, cash != nullptr ? cash->value() : 0, "Balance");
            analytics.trackEvent("stars", amount, god.levels().starsNum(), "Balance");
        }
        // The score is reported in whole thousands: 12750 points give 12.
        analytics.trackEvent("Level_Complete", std::trunc(play.points / 1000.0), play.seconds, "Level", play.ident);
        analytics.trackEvent("Level_Win", levelNumber, NAN, "Level", "TimeLine");
    } else {
        record->writeLose();
        // The check keeps lives from going below 0: 1 becomes 0, and 0 stays 0.
        if (god.lives() >= 1) {
            god.readExternal(Value::object({{"lives", static_cast<double>(god.lives() - 1)}}));
        }
        // Reports how many top bubbles were still missing: with 10 needed and 7 done, 3.
        analytics.trackEvent("Level_Fail", ConfigBubbles::ballLine_winBubbleCount().value() - play.topBubblesDone, NAN,
                             "Level", play.ident);
        analytics.trackEvent("Level_Loose", levelNumber, NAN, "Level", "TimeLine");
    }
    // The mark must be cleared before `save`, or the saved record would still show the level as
    // open.
    god.readExternal(Value::object({{"hasOpenedLevel", false}}));
    if (save) {
        save();
    }
}

} // namespace tovik
