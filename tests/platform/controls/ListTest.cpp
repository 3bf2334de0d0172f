/*
 * Drives a list of a thousand numbers in a window five rows high and checks which renderers exist,
 * what they show and how selection and dragging behave. The fixture counts the rows its factory
 * makes, so reuse shows as a count that does not grow. Changes to scrolling or data are followed
 * by validateFrame before the rows are looked up again.
 */
#include <any>
#include <set>
#include <string>
#include <vector>

#include "platform/controls/ControlsFixture.h"
#include "platform/controls/DefaultItemRenderer.h"
#include "platform/controls/ItemRenderer.h"
#include "platform/controls/List.h"
#include "platform/display/Quad.h"

namespace tovik::testing {
namespace {

/// A row 40 high, covered by a quad, that remembers what it was given.
class Row : public Control, public ItemRenderer {
public:
    int assignments = 0;
    void setData(const std::any& data) override {
        ItemRenderer::setData(data);
        ++assignments;
    }
    // Throws if the row holds no int, so it is only for rows that have been given one of the
    // numbers.
    [[nodiscard]] int item() const { return std::any_cast<int>(data()); }

protected:
    void created() override {
        Control::created();
        addChild(cover_);
    }
    void draw() override {
        // The measured width of 50 is just a wish: the list stretches the row, so the cover takes
        // the actual size afterwards.
        setMeasuredSize(50, 40);
        cover_->setSize(actualWidth(), actualHeight());
    }

private:
    std::shared_ptr<Quad> cover_ = make<Quad>(0.0f, 0.0f);
};

// Each item equals its index, which lets a test tell at once whether a row shows the right item.
std::shared_ptr<ListCollection> numbers(int count) {
    std::vector<std::any> items;
    for (int i = 0; i < count; ++i) {
        items.emplace_back(i);
    }
    return std::make_shared<ListCollection>(std::move(items));
}

class ListTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        list = make<List>();
        list->setSize(200, 200);
        list->setItemRendererFactory([this] {
            ++made;
            return make<Row>();
        });
        list->setDataProvider(numbers(1000));
        stage->addChild(list);
        validateFrame();
    }

    // Null when the index has no renderer at the moment, or when that renderer is not a Row.
    Row* rowAt(int index) const { return dynamic_cast<Row*>(list->itemToRenderer(index)); }
    // Asks for all thousand indices, so a renderer left behind outside the view would be found
    // too; item, index and owner are checked on the way.
    std::vector<int> shownItems() const {
        std::vector<int> shown;
        for (int i = 0; i < 1000; ++i) {
            if (const Row* row = rowAt(i)) {
                EXPECT_EQ(row->item(), i);
                EXPECT_EQ(row->index(), i);
                EXPECT_EQ(row->owner(), list.get());
                shown.push_back(i);
            }
        }
        return shown;
    }

    std::shared_ptr<List> list;
    int made = 0;
};

TEST_F(ListTest, AThousandItemsMakeOnlyTheRenderersInViewAndScrollingReusesThem) {
    EXPECT_EQ(made, 5);
    EXPECT_EQ(shownItems(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(rowAt(0)->actualWidth(), 200) << "rows stretch across the list";
    EXPECT_EQ(list->maxVerticalScrollPosition(), 1000 * 40 - 200);

    std::set<const Row*> firstRows;
    for (int i = 0; i < 5; ++i) {
        firstRows.insert(rowAt(i));
    }
    // 1000 / 40 = 25, so the view starts exactly on a row and again needs five.
    list->setVerticalScrollPosition(1000);
    validateFrame();
    EXPECT_EQ(shownItems(), (std::vector<int>{25, 26, 27, 28, 29}));
    EXPECT_EQ(made, 5) << "the rows that left the view show the items that came into it";
    for (int i = 25; i < 30; ++i) {
        EXPECT_TRUE(firstRows.count(rowAt(i)));
    }

    // The view from 1020 to 1220 cuts rows 25 and 30 in half, so a sixth renderer is needed.
    list->setVerticalScrollPosition(1020);
    validateFrame();
    EXPECT_EQ(shownItems(), (std::vector<int>{25, 26, 27, 28, 29, 30}));
    EXPECT_EQ(made, 6) << "half a row at each end";
    EXPECT_EQ(rowAt(26)->y(), 26 * 40);

    // Far past the end, the position is held at 40000 - 200 = 39800.
    list->setVerticalScrollPosition(1e9f);
    validateFrame();
    EXPECT_EQ(list->verticalScrollPosition(), 39800);
    EXPECT_EQ(shownItems(), (std::vector<int>{995, 996, 997, 998, 999}));
    // Five rows are in view again, but the sixth renderer is kept for reuse.
    EXPECT_EQ(list->rendererCount(), 6u);
}

TEST_F(ListTest, FollowsItsCollectionAndKeepsTheSelectionOnItsItem) {
    list->setSelectedIndex(2);
    EXPECT_TRUE(rowAt(2)->isSelected());
    auto data = list->dataProvider();
    // An item inserted before the selected one shifts the index from 2 to 3, while the selected
    // item stays the same.
    data->insertAt(0, std::any(-1));
    validateFrame();
    EXPECT_EQ(list->selectedIndex(), 3);
    EXPECT_EQ(std::any_cast<int>(*list->selectedItem()), 2);
    EXPECT_TRUE(rowAt(3)->isSelected());
    EXPECT_FALSE(rowAt(2)->isSelected());
    EXPECT_EQ(std::any_cast<int>(rowAt(0)->data()), -1);

    int changes = 0;
    list->addEventListener(control_events::CHANGE, list.get(), [&changes](Event&) { ++changes; });
    // Removing the selected item clears the selection at once, without waiting for a validation,
    // and reports it in a single event.
    data->removeAt(3);
    EXPECT_EQ(list->selectedIndex(), -1);
    EXPECT_EQ(changes, 1);

    // Two rows of 40 fit in the window of 200, so there is nothing left to scroll.
    data->setItems({std::any(7), std::any(8)});
    validateFrame();
    EXPECT_EQ(list->maxVerticalScrollPosition(), 0);
    EXPECT_EQ(std::any_cast<int>(rowAt(1)->data()), 8);
    EXPECT_EQ(rowAt(2), nullptr);
}

TEST_F(ListTest, ATapSelectsARowAndADragScrollsWithoutSelectingOrPressing) {
    // At y = 50 the touch lands in row 1, which covers 40 to 80.
    press(100, 50);
    release(100, 50);
    EXPECT_EQ(list->selectedIndex(), 1);

    // A button in each row: the drag must take its touch.
    list->setItemRendererFactory([] {
        auto row = make<DefaultItemRenderer>();
        row->setDefaultSkin(make<Quad>(50.0f, 40.0f));
        return row;
    });
    validateFrame();
    int presses = 0;
    for (int i = 0; i < 6; ++i) {
        if (auto* row = list->itemToRenderer(i)) {
            row->addEventListener(control_events::TRIGGERED, list.get(), [&presses](Event&) { ++presses; });
        }
    }
    // The touch starts on item 3, so a selection still at 1 afterwards shows that the drag did not
    // select.
    press(100, 150);
    clock->advance(10);
    move(100, 140);
    // The move to 140 only started the drag; these five steps of 10 make up the whole 50 scrolled.
    for (int y = 130; y >= 90; y -= 10) {
        clock->advance(100);
        move(100, static_cast<float>(y));
    }
    EXPECT_TRUE(list->isDragging());
    EXPECT_EQ(list->verticalScrollPosition(), 50);
    clock->advance(100);
    release(100, 90);
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(list->selectedIndex(), 1);
    EXPECT_FALSE(list->isDragging());
}

} // namespace
} // namespace tovik::testing
