#pragma once

#include <memory>

#include "platform/display/Sprite.h"
#include "platform/motion/Animatable.h"

namespace tovik {

class Image;
class TextSprite;

/// The cloud bank across the top of the map, past the last level, with its "More coming soon!" label. The cloud
/// bobs gently on the frame clock while it is on the stage. The label lives in an unscaled overlay above the map, so
/// that its letters stay sharp whatever the map's scale; it shows, centred on the cloud, in exactly the frames in
/// which the cloud itself is drawn.
class MapCloud : public Sprite, public Animatable {
public:
    /// The bob's height, as a fraction of the picture's height.
    static constexpr double AMPLITUDE = 0.005;
    /// The bob's phase step per frame, in radians.
    static constexpr double PHASE_STEP = 0.01;

    /// `width` in map units; `overlay` is the unscaled container for the label, not owned.
    MapCloud(int width, const std::shared_ptr<DisplayObjectContainer>& overlay);

    /// Builds the label anew for a map drawn at `scale`.
    void adjust(double scale);
    void advanceTime(double seconds) override;

    [[nodiscard]] const std::shared_ptr<Image>& cloud() const { return cloud_; }
    [[nodiscard]] const std::shared_ptr<TextSprite>& label() const { return label_; }
    [[nodiscard]] float fontSize() const { return fontSize_; }

    void render(Painter& painter) override;
    void dispose() override;

protected:
    void created() override;

private:
    void onAddedToStage();
    void onRemovedFromStage();
    void dropLabel();

    std::shared_ptr<Image> cloud_;
    std::shared_ptr<TextSprite> label_;
    std::weak_ptr<DisplayObjectContainer> overlay_;
    int width_;
    double angle_ = 0;
    float fontSize_ = 0;
    float padding_ = 0;
};

} // namespace tovik
