/*
 * Checks parts of the field that work without a scene, from the choice of a landing cell to the
 * reading of level files. Random and the timeline are made by the tests and handed in, so results
 * depend only on the seed and on the frames ticked. Nothing here runs on real time: the label, the
 * stars and the timeline advance only when a test steps them. Errors are checked by type, and for
 * level files by message too.
 */
#include "field/BasketLabel.h"
#include "field/Baskets.h"
#include "field/BubbleData.h"
#include "field/Cannon.h"
#include "field/CeilingStars.h"
#include "field/FrameTimeline.h"
#include "field/LevelFile.h"
#include "field/ShotController.h"
#include "platform/core/Errors.h"
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tovik {
namespace {

constexpr double kPi = 3.14159265358979323846;

TEST(SnapRule, SectorsAndCorrections) {
    struct Case {
        Cell touched;
        double theta;
        Cell picked;
    };
    // Neighbours lie 58 to either side in the same row, or 29 aside and 52 up or down. From (300,
    // 81) the right-hand cell is therefore (358, 81) and the lower right one (329, 133).
    const Cell b{300, 81};
    for (auto [touched, theta, picked] : {
             // Angles of pi and -pi mean the same direction and must pick the same cell. Positive
             // angles between lead to the upper cells, negative ones to the lower.
             Case{b, kPi, {358, 81}},                                 // exactly left of the ball: the right-hand cell
             Case{b, -kPi, {358, 81}}, Case{b, -kPi / 2, {329, 133}}, // lower right
             Case{b, -kPi / 4, {271, 133}},                           // lower left
             Case{b, kPi / 4, {271, 29}},                             // upper left
             Case{b, kPi / 2, {329, 29}},                             // upper right
             Case{b, 3 * kPi / 4, {358, 81}},                         // right
             Case{b, 0, {242, 81}},                                   // left
             Case{{609, 81}, -kPi / 2, {580, 133}},                   // lower right past the wall turns lower left
             Case{{29, 81}, -kPi / 3, {58, 133}},                     // lower left past the wall turns lower right
             Case{{609, 81}, kPi, {638, 133}},                        // right past the wall turns lower right
             Case{{29, 81}, 0, {0, 133}},                             // left past the wall turns lower left
         }) {
        EXPECT_EQ(ShotController::pickCell(touched, theta), picked) << theta;
    }
    // Ceiling cells start at x 29 and repeat every 58. The far edge, 639, is held to the last
    // column, 29 + 58 * 10 = 609, and 57 still belongs to the first.
    EXPECT_EQ(ShotController::pickCeilingCell(639), (Cell{609, 29}));
    EXPECT_EQ(ShotController::pickCeilingCell(57), (Cell{29, 29}));
}

// A bound belongs to the basket on its left: 135 gives basket 0 and 135.5 gives basket 1.
TEST(Baskets, BoundsByX) {
    for (auto [x, basket] :
         std::vector<std::pair<float, int>>{{135, 0}, {135.5f, 1}, {254, 1}, {386, 2}, {505, 3}, {505.5f, 4}}) {
        EXPECT_EQ(Baskets::basketAt(x), basket) << x;
    }
}

TEST(BubbleData, TypeTestsAndColours) {
    EXPECT_EQ(BubbleData::getColorByType("0"), 0xFF4949u);
    // Types that are no plain colour fall back to white.
    for (const char* white : {"honeycomb", "rand", ""}) {
        EXPECT_EQ(BubbleData::getColorByType(white), 0xFFFFFFu);
    }
    BubbleData data("2");
    EXPECT_TRUE(data.isSimple());
    data.setType("honeycomb");
    EXPECT_FALSE(data.isSimple());
    EXPECT_EQ(data.viewType(), "honeycomb");
    EXPECT_TRUE(BubbleData::isObstacle("present"));
    EXPECT_TRUE(BubbleData::isPerk("crab"));
    EXPECT_FALSE(BubbleData::isPerk("turns"));
}

TEST(Cannon, EventsAndErrors) {
    auto owner = make<Cannon>();
    Cannon& cannon = *owner;
    // Events are noted in the order they arrive; clearing the list before a call shows what that
    // call alone sends.
    std::vector<std::string> seen;
    for (const char* type : {Cannon::EVENT_PUSH, Cannon::EVENT_SHIFT, Cannon::EVENT_SWAP, Cannon::EVENT_REPLACE,
                             Cannon::EVENT_FIRST_CHANGE, Cannon::EVENT_CLEAR, Cannon::EVENT_UNSHIFT}) {
        cannon.addEventListener(type, owner.get(), [&](Event& e) { seen.push_back(e.type()); });
    }
    EXPECT_THROW(cannon.shift(), RuntimeError);
    auto a = make<Bubble>(std::make_unique<BubbleData>("0"));
    auto b = make<Bubble>(std::make_unique<BubbleData>("1"));
    auto c = make<Bubble>(std::make_unique<BubbleData>("2"));
    cannon.enqueue(a);
    // A bubble may stand in the queue only once.
    EXPECT_THROW(cannon.enqueue(a), ArgumentError);
    // One bubble is not enough for a swap; it takes two.
    EXPECT_THROW(cannon.swap(), RuntimeError);
    cannon.enqueue(b);
    seen.clear();
    cannon.replace(b, c); // at index 1: no first change
    EXPECT_EQ(seen, (std::vector<std::string>{"replace"}));
    // By now b has left the queue and a is still in it, so this exchange is refused.
    EXPECT_THROW(cannon.replace(b, a), ArgumentError);
    seen.clear();
    cannon.swap();
    // A swap puts another bubble in front, so the change of the first one is reported as well,
    // after the swap itself.
    EXPECT_EQ(seen, (std::vector<std::string>{"swap", "firstChange"}));
    // The swap left c in front of a. Taking c leaves a alone, so there is no alternate any more.
    EXPECT_EQ(cannon.shift(), c);
    EXPECT_EQ(cannon.alternate(), nullptr);
    EXPECT_EQ(cannon.getBubbleAt(5), nullptr);
    EXPECT_THROW((void)make<Bubble>(nullptr), ArgumentError);
}

TEST(BubbleShuffler, LuckyPicksRotateTheQueue) {
    Random random(5);
    // The shuffler keeps a reference to the random source, and pointers to the two lists set
    // below, so those must live as long as it is used.
    BubbleShuffler shuffler({"0", "1", "2", "3", "4", "5"}, "rand", random);
    std::vector<std::string> available{"0", "1", "2"};
    std::vector<std::string> excluded{"1"};
    shuffler.setAvailable(&available);
    shuffler.setExcluded(&excluded);
    EXPECT_EQ(shuffler.shift(), "rand"); // chance 0
    // With a chance of 1 a lucky pick is made whenever one is possible: available 0, 1 and 2
    // without the excluded 1 leaves 0 and 2.
    shuffler.setLuckyRandomChance(1);
    for (int i = 0; i < 6; ++i) {
        auto pick = shuffler.shift();
        EXPECT_TRUE(pick == "0" || pick == "2") << pick;
    }
    // Changing the list is enough, with no new setAvailable, because the shuffler reads it through
    // the pointer.
    available = {"1"}; // only the excluded colour is left
    EXPECT_EQ(shuffler.shift(), "rand");
    EXPECT_THROW(BubbleShuffler({}, "rand", random), ArgumentError);
    EXPECT_THROW(shuffler.setAvailable(nullptr), ArgumentError);
}

TEST(LevelFile, RefusesBadFilesNamingTheFileAndTheFault) {
    // A level that parses, as a control: the bad texts below must be refused for their own fault
    // and not for something they share with it.
    const std::string good =
        "<xml><config><stars star1=\"1\"/><cannon balls=\"3\"/></config><balls><line><ball type=\"0\"/></line>"
        "</balls></xml>";
    EXPECT_NO_THROW((void)LevelFile::parse(good, "ok.xml"));
    struct Case {
        std::string text;
        std::string fault;
    };
    // The tags are all closed, so the text is well formed and the depth limit alone can refuse it.
    // Without such a limit, a parser that recurses could run out of stack here.
    std::string deepXml;
    for (int i = 0; i < 100000; ++i) {
        deepXml += "<a>";
    }
    for (int i = 0; i < 100000; ++i) {
        deepXml += "</a>";
    }
    for (const auto& [text, fault] : std::vector<Case>{
             {"<xml><config>", "not well-formed XML"},
             {"", "not well-formed XML"},
             {"<xml>" + deepXml + "</xml>", "nests deeper than 256 levels"},
             {"<xml><cannon balls=\"3\"/><balls><line/></balls></xml>", "no <stars>"},
             {"<xml><stars star2=\"5\"/><cannon balls=\"3\"/><balls><line/></balls></xml>", "no star1"},
             {"<xml><stars star1=\"x\"/><cannon balls=\"3\"/><balls><line/></balls></xml>", "star1 is not a number"},
             {"<xml><stars star1=\"1\"/><balls><line/></balls></xml>", "no <cannon>"},
             {"<xml><stars star1=\"1\"/><cannon/><balls><line/></balls></xml>", "no balls"},
             {"<xml><stars star1=\"1\"/><cannon balls=\"many\"/><balls><line/></balls></xml>", "not a number"},
             {"<xml><stars star1=\"1\"/><cannon balls=\"3\"/></xml>", "no <balls>"},
             {"<xml><stars star1=\"1\"/><cannon balls=\"3\"/><balls/></xml>", "no <line>"},
         }) {
        try {
            (void)LevelFile::parse(text, "042.xml");
            ADD_FAILURE() << "accepted: " << text;
        } catch (const LevelFileError& error) {
            const std::string message = error.what();
            // The message has to name both the file and the fault, so that a bad level can be
            // found from the error alone.
            EXPECT_NE(message.find("042.xml"), std::string::npos) << message;
            EXPECT_NE(message.find(fault), std::string::npos) << message;
        }
    }
    EXPECT_THROW((void)LevelFile::load(TOVIK_TEST_DATA "/field/absent.xml"), LevelFileError);
}

} // namespace
} // namespace tovik

namespace tovik {
namespace {

TEST(BasketLabel, OneRunningTotalUntil180FramesAfterTheLastCatch) {
    FrameTimeline timeline;
    BasketLabel label(320, 830, timeline);
    label.addPoints(1015);
    auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            timeline.tick();
        }
    };
    run(100);
    EXPECT_TRUE(label.shown());
    // The second catch, at frame 100, adds to the total and restarts the 180-frame wait, but not
    // the rise.
    label.addPoints(500);
    EXPECT_EQ(label.text(), "1515");
    run(20); // the rise goes on from the first catch: 120 frames in all
    EXPECT_FLOAT_EQ(label.y(), 800);
    // With the 20 frames above this makes 179 since the last catch; one more hides the label and
    // resets its text and height.
    run(159);
    EXPECT_TRUE(label.shown());
    run(1);
    EXPECT_FALSE(label.shown());
    EXPECT_EQ(label.text(), "0");
    EXPECT_FLOAT_EQ(label.y(), 830);
    EXPECT_TRUE(timeline.empty());
}

TEST(CeilingStars, OnePulseTakes126Frames) {
    auto stars = make<CeilingStars>();
    stars->advanceFrame();
    EXPECT_FLOAT_EQ(stars->starScale(), 1.1f);
    // One step was taken above, so 125 more complete the 126, and the phase must be back at
    // exactly 0.
    for (int i = 1; i < 126; ++i) {
        stars->advanceFrame();
    }
    EXPECT_DOUBLE_EQ(stars->phase(), 0);
}

TEST(FrameTimeline, DelaysCountWholeFrames) {
    FrameTimeline timeline;
    std::vector<std::string> ran;
    timeline.after(0, [&] { ran.push_back("0"); });
    // Fractions round up to whole frames: 0.5 runs on the first tick, together with 0, and 8.7 on
    // the ninth.
    timeline.after(0.5, [&] { ran.push_back("half"); });
    timeline.after(8.7, [&] { ran.push_back("8.7"); });
    auto cancelled = timeline.after(2, [&] { ran.push_back("cancelled"); });
    timeline.cancel(cancelled);
    timeline.tick();
    EXPECT_EQ(ran, (std::vector<std::string>{"0", "half"}));
    for (int i = 0; i < 7; ++i) {
        timeline.tick();
    }
    EXPECT_EQ(ran.size(), 2u);
    // The ninth tick: one before the loop, seven in it and this one.
    timeline.tick();
    EXPECT_EQ(ran.back(), "8.7");
    EXPECT_TRUE(timeline.empty());
}

} // namespace
} // namespace tovik
