/*
 * Checks the map's records as plain data, without drawing anything. SetUp runs before every test:
 * it reads the records, checks their keys, sorts them by type into blocks, tiles, buttons and
 * bubbles, and derives the map's left, right and bottom edges from the background blocks. The
 * tests then compare rectangles in map units, where y grows downwards, so the top of the map is a
 * large negative value. The sizes of buttons and cloud are plain numbers here and have to follow
 * when those pictures change.
 */
#include <algorithm>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

// The shipped level map's records: every key the map reads is there, the tiles cover the map from the bottom to the
// cloud, and the 180 level buttons stand clear of each other, inside the map and below the cloud.
namespace tovik::pack::testing {
namespace {

using Json = nlohmann::json;

constexpr double mapTop = -30924;    // where the map screen puts the cloud's top edge
// The width doubles from 1440 to 2880, so the height doubles from 700 to 1400, and the cloud ends
// at -30924 + 1400 = -29524.
constexpr double cloudHeight = 1400; // the cloud picture, 1440 x 700, stretched to the map's width of 2880

Json readJson(const std::string& path) {
    // A file that does not open leaves nothing to read, and parse throws on that, so the test
    // fails instead of working on no data.
    std::ifstream in(std::string(TOVIK_CONTENT_DIR) + "/" + path);
    return Json::parse(in);
}

struct Box {
    double left, top, right, bottom;
};

// Strict comparisons let boxes touch: one that ends at 153 and one that starts at 153 do not
// overlap.
bool overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// What a button needs around its origin (skin properties and picture sizes): the face of 306 x 284 about its pivot,
// the stars of 280 x 200 on y -125 with the bear's head among them, and a friend's avatar frame of 262 x 250
// centred 300 to the left on y -20.
struct Button {
    std::string ident;
    double x, y;
    [[nodiscard]] Box face() const { return {x - 153, y - 142, x + 153, y + 142}; }
    // At 300 x 245 this is somewhat larger than the stars alone. Its lower edge at y - 125 lies
    // inside the button's own face, which begins at y - 142; that does not matter, as a button is
    // not compared with itself.
    [[nodiscard]] Box crown() const { return {x - 150, y - 370, x + 150, y - 125}; }
    // The centre is x - 300, y - 20: half the width, 131, gives x - 431 to x - 169, and half the
    // height, 125, gives y - 145 to y + 105.
    [[nodiscard]] Box avatar() const { return {x - 431, y - 145, x - 169, y + 105}; }
};

// A background record as a rectangle on the map; step is the side of one tile after scaling.
struct Block {
    double x, y, width, height, step;
    int rows;
};

class MapRecordsTest : public ::testing::Test {
protected:
    // Uses ASSERT because the tests rely on complete records: a fatal failure here keeps the test
    // body from running.
    void SetUp() override {
        records_ = readJson("data/main_config.json").at("level_protos");
        // The kinds select one of the checks below and are not exact JSON types. A type listed
        // without keys, such as "limiter", needs nothing but its type.
        const std::map<std::string, std::vector<std::pair<std::string, Json::value_t>>> keys = {
            {"background",
             {{"tileSize", Json::value_t::number_unsigned},
              {"tileColumns", Json::value_t::number_unsigned},
              {"tileRows", Json::value_t::number_unsigned},
              {"x", Json::value_t::number_integer},
              {"y", Json::value_t::number_integer},
              {"tileScale", Json::value_t::number_float},
              {"width", Json::value_t::number_float},
              {"height", Json::value_t::number_float},
              {"tileAsset", Json::value_t::string}}},
            {"level",
             {{"ident", Json::value_t::string},
              {"x", Json::value_t::number_float},
              {"y", Json::value_t::number_float}}},
            {"bubble", {{"x", Json::value_t::number_float}, {"y", Json::value_t::number_float}}},
            {"limiter", {}},
        };
        for (const Json& r : records_) {
            ASSERT_TRUE(r.is_object() && r.contains("type") && r["type"].is_string()) << r;
            const auto found = keys.find(r["type"].get<std::string>());
            ASSERT_NE(found, keys.end()) << "a type the map does not build: " << r;
            for (const auto& [key, kind] : found->second) {
                ASSERT_TRUE(r.contains(key)) << key << " missing in " << r;
                const bool number = r[key].is_number();
                // number_float takes any number, so a width written as a whole number passes;
                // number_unsigned asks for a whole number above 0; the last branch takes negative
                // ones too. The parser stores a positive whole number as unsigned, so comparing
                // exact types would turn down a positive x where number_integer is listed.
                const bool fits = kind == Json::value_t::string            ? r[key].is_string()
                                  : kind == Json::value_t::number_float    ? number
                                  : kind == Json::value_t::number_unsigned ? r[key].is_number_integer() && r[key] > 0
                                                                           : r[key].is_number_integer();
                ASSERT_TRUE(fits) << key << " of the wrong kind in " << r;
            }
            const std::string type = found->first;
            if (type == "background") {
                const double step = r["tileSize"].get<double>() * r["tileScale"].get<double>();
                blocks_.push_back({r["x"].get<double>(), r["y"].get<double>(), r["width"].get<double>(),
                                   r["height"].get<double>(), step, r["tileRows"].get<int>()});
                // The whole record is kept as well, since a Block drops the asset name and the
                // number of columns.
                tiles_.push_back(r);
            } else if (type == "level") {
                buttons_.push_back({r["ident"], r["x"], r["y"]});
            } else if (type == "bubble") {
                bubbles_.emplace_back(r["x"].get<double>(), r["y"].get<double>());
            }
        }
        ASSERT_FALSE(blocks_.empty());
        // The first block sets the sides of the map. The tile test holds the other blocks to the
        // same x and width, so it does not matter which one comes first.
        left_ = blocks_.front().x;
        right_ = left_ + blocks_.front().width;
        for (const Block& b : blocks_) {
            // The lowest edge is the largest y. bottom_ starts at -1e9 so that even a block wholly
            // in negative coordinates raises it.
            bottom_ = std::max(bottom_, b.y + b.height);
        }
    }

    Json records_;
    std::vector<Block> blocks_;
    std::vector<Json> tiles_;
    std::vector<Button> buttons_;
    std::vector<std::pair<double, double>> bubbles_;
    double left_ = 0, right_ = 0, bottom_ = -1e9;
};

TEST_F(MapRecordsTest, TheLevelsAreOneToOneHundredAndEightyInOrderFromTheBottomUp) {
    ASSERT_EQ(buttons_.size(), 180u);
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        // The records themselves have to be in order, not just complete: index 0 must be level
        // "1".
        EXPECT_EQ(buttons_[i].ident, std::to_string(i + 1));
    }
    EXPECT_GT(buttons_.front().y, buttons_.back().y) << "level 1 at the bottom";
    for (std::size_t i = 1; i < buttons_.size(); ++i) {
        // The straight distance to the level before. The road may run sideways or dip between two
        // levels, since heights are compared just for the first and the last.
        const double apart = std::hypot(buttons_[i].x - buttons_[i - 1].x, buttons_[i].y - buttons_[i - 1].y);
        EXPECT_LT(apart, 1000) << "level " << buttons_[i].ident << " strays from the road";
    }
}

TEST_F(MapRecordsTest, TheTileBlocksCoverTheMapFromItsBottomToTheCloudAndOverlapOnlyInTheirLastRows) {
    std::vector<Block> order = blocks_;
    // Sorting by the top edge makes neighbours in the list neighbours on the map; the copy leaves
    // blocks_ in the order of the records.
    std::sort(order.begin(), order.end(), [](const Block& a, const Block& b) { return a.y < b.y; });
    EXPECT_LE(order.front().y, mapTop);
    for (const Block& b : order) {
        EXPECT_EQ(b.x, left_);
        EXPECT_EQ(b.width, right_ - left_);
        EXPECT_NEAR(b.height, b.rows * b.step, 1e-6) << "the rectangle is the block's tiles";
        EXPECT_NEAR(std::fmod(b.width, b.step), 0, 1e-6) << "whole tiles across";
    }
    for (std::size_t i = 1; i < order.size(); ++i) {
        const Block& above = order[i - 1];
        const Block& below = order[i];
        // Together the two checks leave a range for the lower block's top. Under a block at y 0
        // with 4 rows of 100 it may start from 300 to 400: past 400 there is a gap, and before 300
        // more than one row is covered.
        EXPECT_LE(below.y, above.y + above.height) << "no gap above the block at " << below.y;
        EXPECT_GE(below.y, above.y + (above.rows - 1) * above.step)
            << "only the last row of the block at " << above.y << " may run under the one below";
    }
}

TEST_F(MapRecordsTest, EveryTileIsAPictureTheContentBuildCuts) {
    // Maps the output pattern of a tiled picture to its size, columns and rows. Pictures without
    // "tiles" are left out, so an asset that names one of them is reported as cut from no picture.
    std::map<std::string, Json> cut;
    const Json manifest = readJson("art/pictures.json");
    for (const Json& p : manifest.at("pictures")) {
        if (p.contains("tiles")) {
            cut[p["output"].get<std::string>()] = p["tiles"];
        }
    }
    for (const Json& r : tiles_) {
        const std::string asset = r["tileAsset"];
        ASSERT_NE(asset.find("{0}"), std::string::npos) << asset;
        const auto found = cut.find("img/map/bg/" + asset);
        ASSERT_NE(found, cut.end()) << asset << " is cut from no picture";
        // With more rows or columns here than were cut, the map would ask for tiles that do not
        // exist.
        EXPECT_EQ(found->second["size"], r["tileSize"]) << asset;
        EXPECT_EQ(found->second["columns"], r["tileColumns"]) << asset;
        EXPECT_EQ(found->second["rows"], r["tileRows"]) << asset;
    }
}

TEST_F(MapRecordsTest, ButtonsStandClearOfEachOtherInsideTheMapAndBelowTheCloud) {
    const double cloudBottom = mapTop + cloudHeight;
    for (const Button& b : buttons_) {
        // One box is enough for each side, being the one that reaches furthest: the avatar to x -
        // 431, the face to x + 153 and y + 142, the crown to y - 370.
        EXPECT_GE(b.avatar().left, left_) << "level " << b.ident;
        EXPECT_LE(b.face().right, right_) << "level " << b.ident;
        EXPECT_LE(b.face().bottom, bottom_) << "level " << b.ident;
        EXPECT_GE(b.crown().top, cloudBottom) << "level " << b.ident << " reaches into the cloud";
    }
    // No face under anything of another button, and no stars on stars; avatars may cover stars or avatars, as
    // friends wait on few levels at a time.
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        // j starts after i, so a pair is met once and no button meets itself; the mixed
        // comparisons below therefore go both ways.
        for (std::size_t j = i + 1; j < buttons_.size(); ++j) {
            const Button& p = buttons_[i];
            const Button& q = buttons_[j];
            // Two buttons at the same height need 584 between them, as the right one's avatar
            // starts at x - 431 and the left one's face ends at x + 153. One straight above
            // another needs 512: 370 for the lower crown and 142 for the upper face.
            const bool clash = overlap(p.face(), q.face()) || overlap(p.face(), q.crown()) ||
                               overlap(p.crown(), q.face()) || overlap(p.face(), q.avatar()) ||
                               overlap(p.avatar(), q.face()) || overlap(p.crown(), q.crown());
            EXPECT_FALSE(clash) << "levels " << p.ident << " and " << q.ident;
        }
    }
    // Keeps the loop below from passing on an empty list.
    EXPECT_GE(bubbles_.size(), 3u);
    // A column's bubbles rise 800 from its foot in a band 200 wide, past no button's face or stars.
    for (const auto& [x, y] : bubbles_) {
        const Box column{x - 100, y - 800, x + 100, y};
        EXPECT_TRUE(column.left >= left_ && column.right <= right_ && y <= bottom_ && column.top >= cloudBottom)
            << x << ", " << y;
        // Avatars are not compared, so a column may pass over a friend's frame.
        for (const Button& b : buttons_) {
            EXPECT_FALSE(overlap(column, b.face()) || overlap(column, b.crown()))
                << "the bubbles at " << x << ", " << y << " cover level " << b.ident;
        }
    }
}

} // namespace
} // namespace tovik::pack::testing
