// Plays shipped levels with the bot on many seeds and prints how each went: how often it was won, the stars, and
// the points and shots of the wins, to tune a level's shots and stars by. One line per level:
//
//     level_trial [--each] [--choices K] [--first-seed S] CONTENT_DIR FIRST [LAST] [SEEDS]
//
//     017 won 19/20 stars 1:3 2:9 3:7 points 9800 15200 24100 shots 14 22 31 of 32 first_win 2 lost no_shots:1
//
// The points and shots are the least, the median and the most over the won seeds; first_win is the lowest seed
// that won (0 when none did), for a test that replays one win of every level. With --each a second line follows,
// the shots and points of every seed in order, 0/0 for a loss and 0/points for a ceiling cleared below the first
// star (lost for points):
//
//     017 each 14/9800 22/15200 0/0 31/24100 0/2400 ...
//
// --choices K plays a player who aims less well: each shot drawn at random from the bot's K best. --first-seed S
// plays seeds S to S + SEEDS - 1 instead of 1 to SEEDS, to check a tuning on seeds that it was not made from.
#include "bot/LevelRun.h"
#include "field/LevelFile.h"
#include "field/bubbles/BubbleKinds.h"
#include "model/settings/ApplicationProperties.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

int median(std::vector<int> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

int number(const char* text, const char* what) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 1 || value > 999) {
        std::fprintf(stderr, "level_trial: %s must be a number from 1 to 999, not \"%s\"\n", what, text);
        std::exit(2);
    }
    return static_cast<int>(value);
}

} // namespace

int main(int argc, char** argv) {
    using namespace tovik;
    bool each = false;
    BotSettings settings;
    int firstSeed = 1;
    while (argc > 1 && std::string(argv[1]).starts_with("--")) {
        const std::string option = argv[1];
        if (option == "--each") {
            each = true;
        } else if (option == "--choices") {
            settings.choices = number(argc > 2 ? argv[2] : "", "--choices");
            --argc;
            ++argv;
        } else if (option == "--first-seed") {
            firstSeed = number(argc > 2 ? argv[2] : "", "--first-seed");
            --argc;
            ++argv;
        } else {
            std::fprintf(stderr, "level_trial: unknown option %s\n", option.c_str());
            return 2;
        }
        --argc;
        ++argv;
    }
    if (argc < 3 || argc > 5) {
        std::fprintf(stderr,
                     "usage: level_trial [--each] [--choices K] [--first-seed S] CONTENT_DIR FIRST [LAST] [SEEDS]\n");
        return 2;
    }
    const std::string content = argv[1];
    const int first = number(argv[2], "FIRST");
    const int last = argc > 3 ? number(argv[3], "LAST") : first;
    const int seeds = argc > 4 ? number(argv[4], "SEEDS") : 20;

    std::ifstream skinFile(content + "/embedded/skin.properties");
    if (!skinFile) {
        std::fprintf(stderr, "level_trial: %s holds no built content (embedded/skin.properties)\n", content.c_str());
        return 2;
    }
    std::stringstream skinText;
    skinText << skinFile.rdbuf();
    std::string skin = skinText.str();
    ApplicationProperties::setSkinSource([&skin] { return skin; });
    ApplicationProperties::resetSkinProperties();
    registerBubbleKinds();

    for (int level = first; level <= last; ++level) {
        char name[32];
        std::snprintf(name, sizeof name, "/data/levels/%03d.xml", level);
        LevelFile file;
        try {
            file = LevelFile::load(content + name);
        } catch (const std::exception& error) {
            std::printf("%03d unreadable: %s\n", level, error.what());
            continue;
        }
        int won = 0;
        std::map<int, int> stars;
        std::map<std::string, int> losses;
        std::vector<int> points;
        std::vector<int> shots;
        int firstWin = 0;
        std::string eachText;
        for (int seed = firstSeed; seed < firstSeed + seeds; ++seed) {
            const LevelOutcome outcome = playLevel(file, static_cast<std::uint64_t>(seed), settings);
            const bool cleared = outcome.won || outcome.status == "bad_no_stars";
            eachText += " " + std::to_string(outcome.won ? outcome.shotsUsed : 0) + "/" +
                        std::to_string(cleared ? outcome.points : 0);
            if (outcome.won) {
                ++won;
                if (firstWin == 0) {
                    firstWin = seed;
                }
                ++stars[outcome.stars];
                points.push_back(outcome.points);
                shots.push_back(outcome.shotsUsed);
            } else {
                ++losses[outcome.status];
            }
        }
        std::string starText;
        for (int s = 1; s <= 3; ++s) {
            starText += " " + std::to_string(s) + ":" + std::to_string(stars[s]);
        }
        std::string lossText;
        for (const auto& [status, count] : losses) {
            lossText += " " + status + ":" + std::to_string(count);
        }
        const auto least = [](const std::vector<int>& v) {
            return v.empty() ? 0 : *std::min_element(v.begin(), v.end());
        };
        const auto most = [](const std::vector<int>& v) {
            return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
        };
        std::printf("%03d won %d/%d stars%s points %d %d %d shots %d %d %d of %d first_win %d lost%s\n", level, won,
                    seeds, starText.c_str(), least(points), median(points), most(points), least(shots), median(shots),
                    most(shots), file.cannonBalls, firstWin, lossText.c_str());
        if (each) {
            std::printf("%03d each%s\n", level, eachText.c_str());
        }
        std::fflush(stdout);
    }
    unregisterBubbleKinds();
    return 0;
}
