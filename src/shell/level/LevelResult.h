#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shell/level/EndLevelInfo.h"

namespace tovik {

class IShellAnalytics;
class ILocalizationController;
class LevelPrototypeData;
class UserData;

/// The outcome of one play of a level, as the field reports it.
struct LevelPlay {
    std::string ident;
    /// "good", "bad_no_stars", "bad_quit"; none when the player gave up in the loss window.
    std::optional<std::string> status;
    int points = 0;
    int litStars = 0;
    int topBubblesDone = 0;
    /// The obstacle kinds placed during the play, each once, in order of first appearance.
    std::vector<std::string> obstacles;
    /// Seconds from the field's load to its end.
    double seconds = 0;
};

/// Writes a play into the player's progress: on a win the best points and stars, new obstacles met, the next
/// level's start booster on a first pass; on a loss one more attempt and one life less (never below 0). It reports
/// the level's end and the stories, clears the open-level mark and saves through `save`.
class LevelResult {
public:
    [[nodiscard]] static bool isWin(const LevelPlay& play) { return play.status && *play.status == "good"; }

    /// The end-level dialog's record of a win (before anything is written), with the friends passed; none for a loss.
    [[nodiscard]] static std::optional<EndLevelInfo> winInfo(UserData& god, const LevelPlay& play);
    /// `beatByLevel` and `beatByScore` of a win.
    static void checkBrag(EndLevelInfo& info);
    /// A friend whose points on the level are not 0, at least `prevScore` and below `nextScore`.
    [[nodiscard]] static bool isBeat(const UserData& friendUser, const LevelPrototypeData& level, int prevScore,
                                     int nextScore);
    /// Steps 2 to 6 of leaving a level: write, report, save.
    static void write(UserData& god, const LevelPlay& play, IShellAnalytics& analytics,
                      const ILocalizationController* locale, const std::function<void()>& save);
};

} // namespace tovik
