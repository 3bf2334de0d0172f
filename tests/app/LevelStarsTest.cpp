// The star bar puts each mark where its star lights, at the threshold's share of the top one: every shipped level's
// thresholds stand far enough apart that no two marks overlap on the shortest bar of the layouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "field/GameSceneState.h"
#include "field/LevelFile.h"
#include "platform/core/Json.h"
#include "platform/core/Object.h"
#include "shell/panels/StarProgressbar.h"

namespace tovik {
namespace {

/// The lengths of every star bar that a layout places.
void barLengths(const Value& element, std::vector<double>& out) {
    if (element.isObject()) {
        if (element["target_ident"].textOr("") == "hardcode_starProgress") {
            const double size = element["properties"]["lineSize"].numberOr(0);
            out.push_back(size > 0 ? size : StarProgressbar::DEFAULT_LINE_SIZE);
        }
        for (const auto& [name, value] : element.members()) {
            barLengths(value, out);
        }
    } else if (element.isArray()) {
        for (const auto& item : element.items()) {
            barLengths(item, out);
        }
    }
}

TEST(LevelStars, NoTwoMarksOfAShippedLevelOverlapOnTheShortestStarBar) {
    std::ifstream file(std::string(TOVIK_TEST_DATA) + "/../../content/layouts/screen_layout.json");
    std::stringstream text;
    text << file.rdbuf();
    const auto layouts = json::parse(text.str());
    ASSERT_TRUE(layouts.has_value()) << "the screen layouts do not read as JSON";
    std::vector<double> lengths;
    barLengths(*layouts, lengths);
    ASSERT_FALSE(lengths.empty()) << "no layout places a star bar";
    // In percent of the top threshold: a mark is a star wide along the bar, whichever way it is turned.
    const double apart = 100 * StarProgressbarStar::STAR_SIZE / *std::min_element(lengths.begin(), lengths.end());

    int levels = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(TOVIK_CONTENT_DIR) + "/data/levels")) {
        if (entry.path().extension() != ".xml") {
            continue;
        }
        ++levels;
        const auto state = make<GameSceneState>(LevelFile::load(entry.path().string()), GameSceneState::Broadcast{});
        const auto& marks = state->starPercentages();
        for (std::size_t i = 1; i < marks.size(); ++i) {
            EXPECT_GE(marks[i] - marks[i - 1], apart - 1e-9)
                << entry.path().filename() << ": marks " << i << " and " << i + 1 << " at " << marks[i - 1] << " % and "
                << marks[i] << " % of the bar overlap";
        }
    }
    EXPECT_GT(levels, 0);
}

} // namespace
} // namespace tovik
