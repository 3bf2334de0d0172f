/*
 * Feeds touches, wheel turns and clock time to a minimal scroller and checks where its content
 * ends up. ScrollContainer connects a layout group to the scroller as its view port, and the group
 * turns each request into explicit or least sizes. The fixture's drag and settle helpers play a
 * gesture and then run frames until the scroller rests, while a log keeps the order of its start
 * and complete events.
 */
#include <limits>
#include <string>
#include <vector>

#include "platform/controls/BoxLayout.h"
#include "platform/controls/ControlsFixture.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/controls/Scroller.h"
#include "platform/display/Quad.h"

namespace tovik::testing {
namespace {

/// The plainest scroller: a layout group as its view port, at least as large as the window.
class ScrollContainer : public Scroller {
public:
    // Depends on created() having run, since that is where content_ is made.
    void addContent(std::shared_ptr<DisplayObject> child) { content_->addChild(std::move(child)); }
    void setLayout(std::shared_ptr<Layout> layout) { content_->setLayout(std::move(layout)); }

protected:
    void created() override {
        Scroller::created();
        auto content = make<Content>();
        // Taken while the type is still Content, because content_ is held as a plain LayoutGroup,
        // which is not a view port. The raw pointer refers to the same object that content_ keeps
        // alive.
        ScrollViewPort* port = content.get();
        content_ = content;
        setViewPort(content_, port);
    }

private:
    class Content final : public LayoutGroup, public ScrollViewPort {
    public:
        // Each axis is decided by itself. A fixed visible size becomes the group's size; otherwise
        // the explicit size is cleared with NaN and the visible size, or 0 if there is none,
        // becomes the minimum. So the group can outgrow the window but does not fall short of it.
        void setRequest(const Request& request) override {
            const float none = std::numeric_limits<float>::quiet_NaN();
            if (request.visibleWidth && request.fixedWidth) {
                setWidth(*request.visibleWidth);
            } else {
                setWidth(none);
                setMinWidth(request.visibleWidth.value_or(0));
            }
            if (request.visibleHeight && request.fixedHeight) {
                setHeight(*request.visibleHeight);
            } else {
                setHeight(none);
                setMinHeight(request.visibleHeight.value_or(0));
            }
        }
    };
    std::shared_ptr<LayoutGroup> content_;
};

class ScrollerTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        container = make<ScrollContainer>();
        container->setSize(200, 200);
        container->addContent(make<Quad>(200.0f, 1000.0f));
        stage->addChild(container);
        // Both types go into one log, so a test can check their order as well as their number.
        for (const char* type : {scroll_events::SCROLL_START, scroll_events::SCROLL_COMPLETE}) {
            container->addEventListener(type, container.get(), [this](Event& e) { log.push_back(e.type()); });
        }
        validateFrame();
    }

    /// Drags from y by steps of `by`, `ms` apart, and lets go after the last.
    void drag(float y, float by, int steps, int ms) {
        press(100, y);
        for (int i = 1; i <= steps; ++i) {
            clock->advance(ms);
            // Counted from the starting point and not from the last move, so the final move and
            // the release are at the same spot.
            move(100, y + by * static_cast<float>(i));
        }
        release(100, y + by * static_cast<float>(steps));
    }
    /// Steps frames until the container comes to rest; how many it took.
    int settle() {
        int frames = 0;
        // The limit turns a scroller that never rests into a failed expectation instead of an
        // endless loop.
        while (container->isScrolling() && frames < 1000) {
            step();
            ++frames;
        }
        return frames;
    }

    std::shared_ptr<ScrollContainer> container;
    std::vector<std::string> log;
};

TEST_F(ScrollerTest, AThrowCarriesOnAndSlowsToRest) {
    EXPECT_EQ(container->maxVerticalScrollPosition(), 800);
    // The first step of 20 only starts the drag; the next four move the content by 80.
    drag(180, -20, 5, 10);
    const float released = container->verticalScrollPosition();
    // Read right after the release, before any frame has run, so it holds the drag's own distance
    // without the throw.
    EXPECT_EQ(released, 80);
    EXPECT_TRUE(container->isScrolling());
    const int frames = settle();
    EXPECT_GT(frames, 10);
    EXPECT_GT(container->verticalScrollPosition(), released + 100) << "two units a millisecond carry it on";
    EXPECT_LE(container->verticalScrollPosition(), 800);
    // Drag and throw count as one scroll: one start, and one complete only when the throw has run
    // out.
    EXPECT_EQ(log, (std::vector<std::string>{scroll_events::SCROLL_START, scroll_events::SCROLL_COMPLETE}));
}

TEST_F(ScrollerTest, ADragPastTheTopStretchesAndSpringsBack) {
    // The first 30 start the drag, and the other 90 are reduced to a third because the content is
    // already at its top.
    drag(20, 30, 4, 200);
    EXPECT_LT(container->verticalScrollPosition(), 0) << "the content follows the finger a third of the way";
    EXPECT_NEAR(container->verticalScrollPosition(), -90 * 0.33f, 0.01f);
    settle();
    EXPECT_EQ(container->verticalScrollPosition(), 0);
    EXPECT_EQ(log.back(), scroll_events::SCROLL_COMPLETE);

    // Without elastic edges the same gesture is held at 0.
    container->setHasElasticEdges(false);
    drag(20, 30, 4, 200);
    EXPECT_EQ(container->verticalScrollPosition(), 0);
}

TEST_F(ScrollerTest, TheWheelScrollsWithinTheContentAndAPauseBeforeLettingGoThrowsNothing) {
    // Three notches down move 120, so one notch is worth 40; the ten notches back would be 400 and
    // are stopped at 0.
    input->wheel({100, 100}, -3);
    EXPECT_EQ(container->verticalScrollPosition(), 120);
    input->wheel({100, 100}, 10);
    EXPECT_EQ(container->verticalScrollPosition(), 0);

    press(100, 150);
    move(100, 140);
    clock->advance(10);
    // A fast move of 40 in 10 ms, enough for a throw if the touch were let go now.
    move(100, 100);
    // After this rest the earlier speed no longer counts, so the release leaves the content where
    // it is.
    clock->advance(500);
    release(100, 100);
    EXPECT_EQ(container->verticalScrollPosition(), 40);
    EXPECT_FALSE(container->isScrolling());
}

TEST_F(ScrollerTest, ATouchThatCatchesAThrowStopsIt) {
    drag(180, -20, 5, 10);
    // Three frames into the throw, while the content is still moving.
    step(3);
    const float caught = container->verticalScrollPosition();
    // Unlike a touch on resting content, this one drags from the press on, with no first move
    // needed.
    press(100, 100);
    EXPECT_TRUE(container->isDragging()) << "the catching touch drags on from there";
    step(3);
    EXPECT_EQ(container->verticalScrollPosition(), caught);
    // The finger has not moved, so letting go starts no new throw and does not resume the old one.
    release(100, 100);
    EXPECT_FALSE(container->isScrolling());
}

TEST_F(ScrollerTest, ContentShorterThanTheWindowFillsItAndDoesNotScroll) {
    auto small = make<ScrollContainer>();
    auto column = make<BoxLayout>(BoxLayout::Direction::Vertical);
    column->setVerticalAlign(VerticalLayoutAlign::Middle);
    small->setLayout(column);
    auto item = make<Quad>(50.0f, 50.0f);
    small->addContent(item);
    small->setSize(100, 150);
    stage->addChild(small);
    validateFrame();
    EXPECT_EQ(small->maxVerticalScrollPosition(), 0);
    // (150 - 50) / 2 = 50; a content group only as high as its item would leave it at 0.
    EXPECT_EQ(item->y(), 50) << "the content is as high as the window, so the layout can centre";

    auto measured = make<ScrollContainer>();
    // With no size set, the container measures its content: the width follows the quad, the height
    // stops at 120, and the remaining 300 - 120 = 180 can be scrolled.
    measured->setMaxHeight(120);
    measured->addContent(make<Quad>(80.0f, 300.0f));
    stage->addChild(measured);
    validateFrame();
    EXPECT_EQ(measured->actualWidth(), 80);
    EXPECT_EQ(measured->actualHeight(), 120);
    EXPECT_EQ(measured->maxVerticalScrollPosition(), 180);
}

} // namespace
} // namespace tovik::testing
