/*
 * Checks the path from a level's text to the file the game reads. readLevel turns text into a
 * Level or throws a ContentError, and levelXml turns the Level into XML. The results are compared
 * with hand-written expectations, then through pugixml, then through the game's own LevelFile
 * parser over the shipped levels. The last test runs whole content builds in a temporary folder,
 * where level texts, plain XML copies and faults meet. Several tests share the texts at the top,
 * so changing their lines or rows shifts the line numbers and cells expected further down.
 */
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "ContentError.h"
#include "LevelSource.h"
#include "PackFiles.h"
#include "PackFixture.h"
#include "field/LevelFile.h"

namespace tovik::pack::testing {
namespace {

/// A small level that uses every part of the format once.
constexpr const char* fullLevel = R"(; every kind of cell once
shots: 30
stars: 3000 9000 15000
background: 02_candies
start: r g
booster: 11 4
flies-at-start: 2
points: 20 6
legend: m morph g b
legend: p present y 5 50
legend: 1 hive 1
grid:
r r r b b b g g g # c
 R . . . m . . . . p   ; a trailing comment
? . . . . * . . . f .
 h . . . z . . . . x
1 . . . . . . . . . .
 . . . . . . . . . .
)";

/// Six rows of plain colours, to which a case adds or changes a line.
std::string level(const std::string& header, const std::string& grid = "") {
    // An empty grid argument picks the default: six rows, the least a level may have, alternating
    // 11 and 10 cells with the offset rows indented by one space. Its top row holds just r, b, g
    // and y, which is why the case with "start: o" can complain of a colour that is on no cell.
    const std::string rows = grid.empty() ? "r r r b b b g g g y y\n"
                                            " . . . . . . . . . .\n"
                                            ". . . . . . . . . . .\n"
                                            " . . . . . . . . . .\n"
                                            ". . . . . . . . . . .\n"
                                            " . . . . . . . . . .\n"
                                          : grid;
    // The header must end in a newline, or "grid:" would be glued to its last line.
    return header + "grid:\n" + rows;
}

constexpr const char* basics = "shots: 20\nstars: 3000 9000 15000\nbackground: 01_houses\n";

TEST(LevelSource, ReadsEveryCellAndHeaderKey) {
    const Level l = readLevel(fullLevel, "full.lvl");
    EXPECT_EQ(l.shots, 30);
    EXPECT_EQ(l.stars, (std::vector<int>{3000, 9000, 15000}));
    EXPECT_EQ(l.background, "02_candies");
    // Colours are stored as digits in text form: r is "0" and g is "2" here, and the cells below
    // show b as "1" and y as "3".
    EXPECT_EQ(l.start, (std::vector<std::string>{"0", "2"}));
    // Stops the test when there is no booster, since the next lines dereference it.
    ASSERT_TRUE(l.booster);
    EXPECT_EQ(l.booster->id, "11");
    EXPECT_EQ(l.booster->bubbleAmount, 4);
    EXPECT_EQ(l.startFlies, 2);
    EXPECT_EQ(l.pointsA, 20);
    EXPECT_EQ(l.flyPoints, (std::vector<int>{25, 50, 0})) << "flies keep their defaults";
    // The table below indexes the rows directly, so a wrong row count has to end the test here.
    ASSERT_EQ(l.rows.size(), 6u);
    using Attributes = std::vector<std::pair<std::string, std::string>>;
    struct Case {
        std::size_t row, cell;
        Attributes attributes;
    };
    // Cells are counted from 0 within their own row, without regard to the indent. Characters from
    // the legend are resolved: "m" in row 1, cell 4 becomes a morph of 2 and 1 from "g b", and "1"
    // in row 4 is a hive with counter 1, while "h" in row 3, which needs no legend, has counter 3.
    // An empty list stands for a "." cell.
    const Case cases[] = {
        {0, 0, {{"type", "0"}}},
        {0, 9, {{"type", "honeycomb"}}},
        {0, 10, {{"type", "cloud"}}},
        {1, 0, {{"type", "0"}, {"freeze", "true"}}},
        {1, 1, {}},
        {1, 4, {{"type", "morph"}, {"colorType1", "2"}, {"colorType2", "1"}}},
        {1, 9, {{"type", "present"}, {"colorType", "3"}, {"counter", "5"}, {"chanceOfAppearance", "50"}}},
        {2, 0, {{"type", "rand"}}},
        {2, 5, {{"type", "cactus"}}},
        {2, 9, {{"type", "flower"}}},
        {3, 0, {{"type", "hive"}, {"counter", "3"}}},
        {3, 4, {{"type", "bumblebee"}, {"counter", "3"}}},
        {3, 9, {{"type", "game_over"}, {"counter", "5"}}},
        {4, 0, {{"type", "hive"}, {"counter", "1"}}},
    };
    for (const Case& c : cases) {
        // The attributes are a list of pairs, so their order counts as well as their values.
        EXPECT_EQ(l.rows[c.row][c.cell].attributes, c.attributes) << "row " << c.row << ", cell " << c.cell;
    }
}

// Feeds broken texts in one at a time and checks three parts of the error: the file name given to
// readLevel, the key, which holds the line, and a fragment of the message.
TEST(LevelSource, AFaultNamesTheLineAndWhatIsWrong) {
    struct Case {
        std::string text;
        const char* key;
        const char* problem;
    };
    const std::string shots = "stars: 3000 9000 15000\nbackground: 01_houses\n";
    const Case cases[] = {
        {level("stars: 3000 9000 15000\nbackground: 01_houses\n"), "", "the header needs \"shots\""},
        {level("shots: 8\n" + shots), "line 1", "the shots must be 9 to 90, not 8"},
        {level("shots: 91\n" + shots), "line 1", "the shots must be 9 to 90, not 91"},
        {level("shots: many\n" + shots), "line 1", "a whole number, not \"many\""},
        {level("shots: 20\nstars: 3000 3000 15000\nbackground: 01_houses\n"), "line 2", "must rise strictly"},
        {level("shots: 20\nstars: 3000 9000\nbackground: 01_houses\n"), "line 2", "written \"stars: A B C\""},
        {level("shots: 20\nstars: 3000 9000 15000\nbackground: 01_house\n"), "line 3", "no land's background"},
        {level(std::string(basics) + "shots: 25\n"), "line 4", "\"shots\" is given twice, first on line 1"},
        {level(std::string(basics) + "colour: red\n"), "line 4", "\"colour\" is no header key"},
        {level(std::string(basics) + "just words\n"), "line 4", "a header line is \"key: value\""},
        {level(std::string(basics) + std::string("music: Game\x01Music\n")), "line 4",
         "printable ASCII characters only"},
        {level(std::string(basics) + "coins: 10\xc3\n"), "line 4", "printable ASCII characters only"},
        {level(std::string(basics) + "booster: 14 3\n"), "line 4", "\"14\" is no booster"},
        {level(std::string(basics) + "start: r q\n"), "line 4", "a start bubble must be a colour"},
        {level(std::string(basics) + "start: o\n"), "line 4", "start bubble 1 is of colour \"o\", which is on no cell"},
        {std::string(basics), "", "no grid"},
        {level(basics, "r r r b b b g g g y\n"), "line 5", "row 0 has 10 cells; a full row has 11"},
        {level(basics, "r r r b b b g g g y y\n . . . . . . . . . . .\n"), "line 6",
         "row 1 has 11 cells; an offset row has 10"},
        {level(basics, "r r r b b b g g g y y\n. . . . . . . . . .\n"), "line 6",
         "row 1 is an offset row: indent it by one space"},
        {level(basics, "r r r b b b g g g y y\n . . . . . . . . . .\n . . . . . . . . . . .\n"), "line 7",
         "row 2 starts at the margin"},
        {level(basics, "r r r b b b g g g y yy\n"), "line 5", "\"yy\": a cell is one character"},
        {level(basics, "r r r b b b g g g y q\n"), "line 5", "row 0, cell 10: \"q\" stands for no cell"},
        {level(basics, "r r r b b b g g g y y\n\tr . . . . . . . . .\n"), "line 6", "not tabs"},
        {level(basics, "r r r b b b g g g y y\n\n . . . . . . . . . .\n"), "line 6", "a blank line inside the grid"},
        {level(basics, "r r r b b b g g g y y\n . . . . . . . . . .\n"), "line 6",
         "the grid has 2 rows; a level has "
         "at least 6"},
        {level(basics, "r r . b . . g . . . y\n . . . . . . . . . .\n. . . . . . . . . . .\n"
                       " . . . . . . . . . .\n. . . . . . . . . . .\n . . . . . . . . . .\n"),
         "line 5", "5 top cells are filled; the ceiling goal of 6"},
        {level(basics, "# # # c c c r r r r r\n . . . . . . . . . .\n. . . . . . . . . . .\n"
                       " . . . . . . . . . .\n. . . . . . . . . . .\n . . . . . . . . . .\n"),
         "line 5", "6 top cells hold bubbles that never pop"},
        {level(basics, "? r r b b b g g g y y\n . . . . . . . . . .\n. . . . . . . . . . .\n"
                       " . . . . . . . . . .\n. . . . . . . . . . .\n . . . . . . . . . .\n"),
         "line 5", "row 0, cell 0: a \"?\" takes a colour met before it"},
        {level(basics, "r r r b b b g g g y y\n . . . . . . . . . .\n. . . . . . . . . . .\n"
                       " . . . . . r . . . .\n. . . . . . . . . . .\n . . . . . . . . . .\n"),
         "line 8", "row 3, cell 5: this bubble is not joined to the top row"},
        {level(std::string(basics) + "legend: m morph r r\n"), "line 4", "a morph's two colours must differ"},
        {level(std::string(basics) + "legend: m morph r\n"), "line 4", "\"legend: CHAR morph C1 C2\""},
        {level(std::string(basics) + "legend: p present r 5\n"), "line 4",
         "a present needs its colour, counter and "
         "chance"},
        {level(std::string(basics) + "legend: p present r 5 0\n"), "line 4", "a present's chance must be 1 to 100"},
        {level(std::string(basics) + "legend: p present r 11 50\n"), "line 4", "a present's counter must be 1 to 10"},
        {level(std::string(basics) + "legend: 1 hive 4\n"), "line 4", "a hive's counter must be 0 to 3, not 4"},
        {level(std::string(basics) + "legend: 1 game_over 0\n"), "line 4", "a game_over's counter must be 1 to 9"},
        {level(std::string(basics) + "legend: r morph g b\n"), "line 4", "\"r\" already stands for a cell"},
        {level(std::string(basics) + "legend: 1 morph g b\nlegend: 1 morph b g\n"), "line 5",
         "given twice in the "
         "legend"},
        {level(std::string(basics) + "legend: 1 honeycomb\n"), "line 4", "\"honeycomb\" is no kind for the legend"},
    };
    for (const Case& c : cases) {
        // Catches ContentError alone, so another kind of exception is not taken for the expected
        // fault.
        try {
            (void)readLevel(c.text, "levels/009.lvl");
            // Reached when the text was accepted. ADD_FAILURE does not leave the loop, so the
            // remaining cases still run.
            ADD_FAILURE() << "accepted:\n" << c.text;
        } catch (const ContentError& e) {
            EXPECT_EQ(e.file(), "levels/009.lvl");
            EXPECT_EQ(e.key(), c.key) << e.what();
            // Comparing a fragment leaves the wording around it free to change.
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
        }
    }
}

// Reads the written XML with a general parser instead of the game's, so element names, their order
// and the default values are pinned down independently of LevelFile.
TEST(LevelSource, TheFileReadBackHoldsTheLevel) {
    const Level l = readLevel(fullLevel, "full.lvl");
    const std::string xml = levelXml(l);
    EXPECT_EQ(xml, levelXml(readLevel(fullLevel, "full.lvl"))) << "the same level gives the same bytes";
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(xml.c_str()));
    const pugi::xml_node root = doc.child("xml");
    const pugi::xml_node config = root.child("config");
    std::vector<std::string> order;
    for (const pugi::xml_node child : config.children()) {
        order.emplace_back(child.name());
    }
    // The list has to match in full: an added, missing or moved child of config fails here.
    EXPECT_EQ(order, (std::vector<std::string>{"points", "stars", "flys", "cannon", "background", "music", "presents",
                                               "booster", "flyBooster"}));
    EXPECT_EQ(config.child("points").attribute("pointsA").as_int(), 20);
    EXPECT_EQ(config.child("stars").attribute("star3").as_int(), 15000);
    EXPECT_EQ(config.child("flys").attribute("maxNum").as_int(), 8);
    // Numbered from 1 in the file: flyPoints2 is the second entry of flyPoints, 50.
    EXPECT_EQ(config.child("flys").attribute("flyPoints2").as_int(), 50);
    EXPECT_EQ(config.child("cannon").attribute("balls").as_int(), 30);
    EXPECT_STREQ(config.child("background").attribute("ident").value(), "02_candies");
    // fullLevel sets neither music nor coins, so this value and the 100 coins below are what a
    // level gets by default.
    EXPECT_STREQ(config.child("music").attribute("ident").value(), "GameMusic_1");
    EXPECT_STREQ(config.child("presents").attribute("coins").value(), "100");
    EXPECT_STREQ(config.child("booster").attribute("boosterId").value(), "11");
    EXPECT_EQ(config.child("booster").attribute("bubbleAmount").as_int(), 4);
    EXPECT_EQ(config.child("flyBooster").attribute("value").as_int(), 2);

    // The line is padded to 11 balls. pugixml returns an empty string for an attribute that is not
    // there, so the nine places after the two set bubbles show up as "".
    std::vector<std::string> start;
    for (const pugi::xml_node b : root.child("startballs").child("line").children("ball")) {
        start.emplace_back(b.attribute("type").value());
    }
    EXPECT_EQ(start, (std::vector<std::string>{"0", "2", "", "", "", "", "", "", "", "", ""}));

    // The counters run beside the XML nodes. The ASSERT_LT checks keep them inside l.rows when the
    // file holds too much, and the totals compared after the loops catch a file that holds too
    // little; without those, an empty "balls" would pass.
    std::size_t r = 0;
    for (const pugi::xml_node line : root.child("balls").children("line")) {
        ASSERT_LT(r, l.rows.size());
        std::size_t c = 0;
        for (const pugi::xml_node b : line.children("ball")) {
            ASSERT_LT(c, l.rows[r].size());
            // An empty cell must still be a ball element, one without attributes, or the cells
            // after it would move to the left.
            std::vector<std::pair<std::string, std::string>> read;
            for (const pugi::xml_attribute a : b.attributes()) {
                read.emplace_back(a.name(), a.value());
            }
            EXPECT_EQ(read, l.rows[r][c].attributes) << "row " << r << ", cell " << c;
            ++c;
        }
        // Rows with an even index are full rows; the others are offset by half a cell and hold one
        // less.
        EXPECT_EQ(c, r % 2 == 0 ? 11u : 10u);
        ++r;
    }
    EXPECT_EQ(r, 6u);
}

// What readLevel understood has to be what LevelFile::parse gets out of the text made by levelXml.
// No level's values are written down here, so shipped levels can change without touching the test.
TEST(LevelSource, EveryShippedLevelReadsInTheGameAsItIsWritten) {
    const std::filesystem::path folder = std::filesystem::path(TOVIK_CONTENT_DIR) / "levels";
    const auto names = files::listFiles(folder, ".lvl");
    // An empty folder would let the loop below pass without checking a single level.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const Level l = readLevel(files::readText(folder / name, name), name);
        const LevelFile game = LevelFile::parse(levelXml(l), name);
        EXPECT_EQ(game.cannonBalls, l.shots);
        ASSERT_EQ(game.stars.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            // The game keeps a star's number, counted from 1, with its value as a double, while
            // Level has just the values: index 0 with 3000 is expected as (1, 3000.0).
            EXPECT_EQ(game.stars[i], (std::pair<int, double>(static_cast<int>(i) + 1, l.stars[i])));
        }
        EXPECT_EQ(game.background, l.background);
        EXPECT_EQ(game.pointsA, l.pointsA);
        EXPECT_EQ(game.flys.at("flyPoints2"), l.flyPoints[1]);
        // A level without a booster is expected to read back as an empty id.
        EXPECT_EQ(game.boosterId, l.booster ? l.booster->id : "");
        // The lengths have to agree too, so the untyped balls that pad the line in the XML must
        // not come back as start bubbles.
        EXPECT_EQ(game.startBalls, l.start);
        ASSERT_EQ(game.rows.size(), l.rows.size());
        for (std::size_t r = 0; r < l.rows.size(); ++r) {
            ASSERT_EQ(game.rows[r].size(), l.rows[r].size()) << "row " << r;
            for (std::size_t c = 0; c < l.rows[r].size(); ++c) {
                const LevelCell& cell = l.rows[r][c];
                // An empty cell is recognised by its lack of a "type", so that attribute is the
                // one compared with empty().
                EXPECT_EQ(game.rows[r][c].has("type"), !cell.empty()) << "row " << r << ", cell " << c;
                // Runs over what was written, which shows that no attribute of the source is lost
                // or altered on the way.
                for (const auto& [attribute, value] : cell.attributes) {
                    EXPECT_EQ(game.rows[r][c].get(attribute), value) << "row " << r << ", cell " << c;
                }
            }
        }
    }
}

class LevelsTest : public PackFixture {};

// Two builds over one folder: the first mixes good and faulty sources, the second is left with a
// single clash.
TEST_F(LevelsTest, LevelTextsAreBuiltBesideTheLevelsKeptAsXml) {
    write("copies.json", R"({"copies": [{"from": "levels/*.xml", "to": "data/levels/", "check": "xml"}]})");
    // Starts with a UTF-8 byte order mark. The comparison further down uses the text without one,
    // so the mark has to be dropped on reading.
    write("levels/001.lvl", std::string("\xEF\xBB\xBF") + fullLevel);
    write("levels/002.xml", "<xml><config/></xml>");
    // Row 0 has three cells instead of 11: a fault in the text under a correct name.
    write("levels/003.lvl", level(basics, "r r r\n"));
    // The opposite case: good text under a wrong name.
    write("levels/first.lvl", fullLevel);
    const BuildReport report = build();
    // One build must report both faults, the name first and then the text. The ASSERT guards the
    // two lookups that follow.
    ASSERT_EQ(report.errors.size(), 2u);
    EXPECT_NE(report.errors[0].find("content/levels/first.lvl: a level is named by its number in three digits"),
              std::string::npos)
        << report.errors[0];
    EXPECT_NE(report.errors[1].find("content/levels/003.lvl: key \"line 5\": row 0 has 3 cells"), std::string::npos)
        << report.errors[1];
    // Faults in other levels do not hold back the good ones. Passing an empty name to readLevel
    // also shows that the name does not reach the XML.
    EXPECT_EQ(read("data/levels/001.xml"), levelXml(readLevel(fullLevel, "")));
    EXPECT_EQ(read("data/levels/002.xml"), "<xml><config/></xml>");
    EXPECT_FALSE(built("data/levels/003.xml"));

    // Both faulty sources go, so that the clash is the one error left; onlyError fails on a
    // second.
    std::filesystem::remove(source() / "levels/003.lvl");
    std::filesystem::remove(source() / "levels/first.lvl");
    // This text is built to data/levels/002.xml, where copies.json already sends 002.xml.
    write("levels/002.lvl", fullLevel);
    const std::string clash = onlyError(build());
    EXPECT_NE(clash.find("data/levels/002.xml: written by two sources"), std::string::npos) << clash;
}

} // namespace
} // namespace tovik::pack::testing
