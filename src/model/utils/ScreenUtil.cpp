/*
 * Keeps one process-wide set of screen metrics, computed from a renderer's viewport and converted
 * from viewport pixels to stage units. `setRendererInfo` recomputes the scales, edges and
 * orientation together, and the getters return the stored results. It has to run again after the
 * viewport changes, as nothing here watches for that. The game size is set separately and takes no
 * part in the calculation.
 */
#include "model/utils/ScreenUtil.h"

#include <limits>
#include <stdexcept>

#include "platform/core/Log.h"

namespace tovik {
namespace {
struct Metrics {
    int gameWidth = 0;
    int gameHeight = 0;
    // Until renderer information arrives the scales are NaN, which carries through any arithmetic,
    // while the edges read as 0.
    double backScale = std::numeric_limits<double>::quiet_NaN();
    double pixelSize = std::numeric_limits<double>::quiet_NaN();
    double left = 0, top = 0, right = 0, bottom = 0;
    std::string orientation;
    std::function<std::optional<ScreenUtil::RendererInfo>()> current;
};
Metrics& metrics() {
    static Metrics m;
    return m;
}
} // namespace

void ScreenUtil::setNativeInfo(int nativeWidth, int nativeHeight) {
    metrics().gameWidth = nativeWidth;
    metrics().gameHeight = nativeHeight;
}

void ScreenUtil::setCurrentRenderer(std::function<std::optional<RendererInfo>()> current) {
    metrics().current = std::move(current);
}

void ScreenUtil::setRendererInfo(std::optional<RendererInfo> instance, double assetScale) {
    Metrics& m = metrics();
    // An instance passed in wins; the stored function is asked only without one, at the time of
    // this call.
    if (!instance && m.current) {
        instance = m.current();
    }
    // Checking before the first assignment avoids a division by zero and leaves the earlier
    // metrics intact when this throws.
    if (!instance || instance->viewport.width <= 0) {
        throw std::runtime_error("can't find Renderer instance!");
    }
    const Rect& vp = instance->viewport;
    // The framework's content scale is the viewport's width over the stage's, so the back scale is its inverse.
    m.backScale = static_cast<double>(instance->stageWidth) / vp.width;
    m.pixelSize = m.backScale * assetScale;
    // With a stage width of 800 and a viewport at x 50, 1600 wide, the back scale is 0.5, the left
    // edge -25 and the right edge 825. The far margin is taken to equal the near one, so the
    // formulas suit a centred viewport.
    m.right = (static_cast<double>(vp.x) + vp.width) * m.backScale;
    m.top = -static_cast<double>(vp.y) * m.backScale;
    m.left = -static_cast<double>(vp.x) * m.backScale;
    m.bottom = (static_cast<double>(vp.y) + vp.height) * m.backScale;
    // Equal sides count as vertical.
    m.orientation = screenWidth() > screenHeight() ? ORIENTATION_HORISONTAL : ORIENTATION_VERTICAL;
    log::debug("ENV: CONTENT SCALE = {}", 1 / m.backScale);
    log::debug("ENV: SCREEN BACKSCALE = {}", m.backScale);
    log::debug("NEW VIEWPORT INFO! W:{} H:{}", screenWidth(), screenHeight());
}

int ScreenUtil::GAME_WIDTH() {
    return metrics().gameWidth;
}
int ScreenUtil::GAME_HEIGHT() {
    return metrics().gameHeight;
}
double ScreenUtil::backScale() {
    return metrics().backScale;
}
double ScreenUtil::pixelSize() {
    return metrics().pixelSize;
}
double ScreenUtil::screenLeft() {
    return metrics().left;
}
double ScreenUtil::screenTop() {
    return metrics().top;
}
double ScreenUtil::screenRight() {
    return metrics().right;
}
double ScreenUtil::screenBottom() {
    return metrics().bottom;
}
// The reference stays valid for the program's life, but its text changes with the next
// `setRendererInfo`.
const std::string& ScreenUtil::orientation() {
    return metrics().orientation;
}

// Falls linearly from `maxAmount` at `maxRatio` to 0 at `minRatio`, so `minRatio` is the larger of
// the two. With `minRatio` 2, `maxRatio` 1.5 and `maxAmount` 100, a ratio of 1.75 gives 100 - 100
// / 0.5 * 0.25 = 50. If both limits are equal, an early return catches any real ratio before the
// division.
double ScreenUtil::getCorrectionRate(double screenRatio, double minRatio, double maxRatio, double maxAmount) {
    if (screenRatio <= maxRatio) {
        return maxAmount;
    }
    if (screenRatio >= minRatio) {
        return 0;
    }
    return maxAmount - maxAmount / (minRatio - maxRatio) * (screenRatio - maxRatio);
}

} // namespace tovik
