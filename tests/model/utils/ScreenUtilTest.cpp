#include <gtest/gtest.h>

#include "model/utils/ScreenUtil.h"

namespace tovik {
namespace {

TEST(ScreenUtil, VisibleEdgesFromTheViewport) {
    // A 540x960 screen showing a stage 1024 wide, fitted exactly.
    ScreenUtil::setRendererInfo(ScreenUtil::RendererInfo{{0, 0, 540, 960}, 1024});
    EXPECT_DOUBLE_EQ(ScreenUtil::screenLeft(), 0);
    EXPECT_DOUBLE_EQ(ScreenUtil::screenRight(), 1024);
    EXPECT_NEAR(ScreenUtil::screenBottom(), 960 * 1024.0 / 540, 1e-9);
    EXPECT_STREQ(ScreenUtil::orientation().c_str(), "vertical");

    // A viewport twice the screen's height, centred: a quarter is cut off at the top.
    ScreenUtil::setRendererInfo(ScreenUtil::RendererInfo{{0, -480, 540, 1920}, 540});
    EXPECT_DOUBLE_EQ(ScreenUtil::screenTop(), 480);
    EXPECT_DOUBLE_EQ(ScreenUtil::screenHeight(), 960);

    ScreenUtil::setRendererInfo(ScreenUtil::RendererInfo{{0, 0, 500, 500}, 500});
    EXPECT_STREQ(ScreenUtil::orientation().c_str(), "vertical");
}

TEST(ScreenUtil, NeedsARenderer) {
    ScreenUtil::setCurrentRenderer(nullptr);
    EXPECT_THROW(ScreenUtil::setRendererInfo(), std::runtime_error);
}

TEST(ScreenUtil, CorrectionRate) {
    EXPECT_DOUBLE_EQ(ScreenUtil::getCorrectionRate(1.5, 2, 1, 10), 5);
    EXPECT_DOUBLE_EQ(ScreenUtil::getCorrectionRate(0.9, 2, 1, 10), 10);
    EXPECT_DOUBLE_EQ(ScreenUtil::getCorrectionRate(2, 2, 1, 10), 0);
}

} // namespace
} // namespace tovik
