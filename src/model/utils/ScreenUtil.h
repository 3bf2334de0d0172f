#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/display/Geometry.h"

namespace tovik {

/// What the game knows of the device screen and of how the logical stage is mapped onto it: the native size recorded
/// at start, the back scale from native pixels to stage units, the visible edges of the stage and the orientation.
class ScreenUtil final {
public:
    static constexpr const char* ORIENTATION_HORISONTAL = "horisontal";
    static constexpr const char* ORIENTATION_VERTICAL = "vertical";

    /// The display framework as the screen metrics need it: the viewport in native pixels and the stage's width in
    /// stage units.
    struct RendererInfo {
        Rect viewport;
        float stageWidth = 0;
    };

    ScreenUtil() = delete;

    static void setNativeInfo(int nativeWidth, int nativeHeight);
    /// Recomputes everything from the given framework, or from the current one; with neither it throws
    /// "can't find Renderer instance!".
    static void setRendererInfo(std::optional<RendererInfo> instance = std::nullopt, double assetScale = 1);
    /// Where the current framework is found when none is given.
    static void setCurrentRenderer(std::function<std::optional<RendererInfo>()> current);

    [[nodiscard]] static int GAME_WIDTH();
    [[nodiscard]] static int GAME_HEIGHT();
    [[nodiscard]] static double backScale();
    [[nodiscard]] static double pixelSize();
    [[nodiscard]] static double screenLeft();
    [[nodiscard]] static double screenTop();
    [[nodiscard]] static double screenRight();
    [[nodiscard]] static double screenBottom();
    [[nodiscard]] static double screenWidth() { return screenRight() - screenLeft(); }
    [[nodiscard]] static double screenHeight() { return screenBottom() - screenTop(); }
    /// Empty until the first `setRendererInfo`.
    [[nodiscard]] static const std::string& orientation();

    [[nodiscard]] static double getCorrectionRate(double screenRatio, double minRatio, double maxRatio,
                                                  double maxAmount);
};

} // namespace tovik
