/*
 * Checks which children a culling container lists and lets be hit as its viewport moves. The tests
 * place quads through quadAt, which also hands them to the layer, then set a viewport and compare
 * visibleChildren() or hitTest() with the quads that overlap it. Lists come back in child order,
 * not in order of position.
 */
#include <gtest/gtest.h>

#include "platform/display/CullingContainer.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

namespace tovik {
namespace {

std::shared_ptr<Quad> quadAt(CullingContainer& layer, float x, float y, float size = 50) {
    auto quad = make<Quad>(size, size);
    quad->setPosition(x, y);
    layer.addChild(quad);
    return quad;
}

TEST(CullingContainer, ShowsOnlyWhatMeetsTheViewportInOrder) {
    auto layer = make<CullingContainer>(Rect{0, -30000, 1024, 31000}, 100);
    auto top = quadAt(*layer, 100, -29000);
    auto middle = quadAt(*layer, 500, -15000);
    auto low = quadAt(*layer, 10, 500);
    auto outside = quadAt(*layer, 2000, 600); // beyond the area: kept at the root and still tested
    layer->setViewport(Rect{0, 0, 1024, 1000});
    EXPECT_EQ(layer->visibleChildren(), (std::vector<DisplayObject*>{low.get()}));
    layer->setViewport(Rect{0, 0, 3000, 1000});
    EXPECT_EQ(layer->visibleChildren(), (std::vector<DisplayObject*>{low.get(), outside.get()}));
    // Index 3 is the last place, so low now follows outside in the list, although it lies higher
    // up (y 500 against 600).
    layer->setChildIndex(low.get(), 3);
    layer->setViewport(Rect{0, -15500, 3000, 17000});
    EXPECT_EQ(layer->visibleChildren(), (std::vector<DisplayObject*>{middle.get(), outside.get(), low.get()}));
    layer->setViewport(std::nullopt);
    EXPECT_EQ(layer->visibleChildren().size(), 4u);
}

TEST(CullingContainer, FollowsRemovalsAndChanges) {
    auto layer = make<CullingContainer>(Rect{0, 0, 1000, 10000}, 100);
    auto quad = quadAt(*layer, 100, 5000);
    layer->setViewport(Rect{0, 0, 1000, 1000});
    EXPECT_TRUE(layer->visibleChildren().empty());
    quad->setPosition(100, 500);
    // The move from y 5000 to 500 brings the quad into the viewport; this event announces it
    // before the layer is asked again.
    quad->dispatchEventWith("change");
    EXPECT_EQ(layer->visibleChildren().size(), 1u);
    EXPECT_EQ(layer->hitTest({110, 510}), quad.get());
    layer->removeChild(quad.get());
    EXPECT_TRUE(layer->visibleChildren().empty());
    EXPECT_EQ(layer->hitTest({110, 510}), nullptr);
}

TEST(CullingContainer, HiddenChildrenCannotBeHit) {
    auto layer = make<CullingContainer>(Rect{0, 0, 1000, 1000}, 100);
    auto quad = quadAt(*layer, 600, 600);
    layer->setViewport(Rect{0, 0, 500, 500});
    // The point is inside the quad, which spans 600 to 650; the miss comes from the viewport
    // ending at 500.
    EXPECT_EQ(layer->hitTest({610, 610}), nullptr);
    layer->setViewport(Rect{500, 500, 500, 500});
    EXPECT_EQ(layer->hitTest({610, 610}), quad.get());
}

} // namespace
} // namespace tovik
