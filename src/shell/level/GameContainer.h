#pragma once

#include <memory>

#include "platform/display/Sprite.h"

namespace tovik {

class DisplayObjectContainer;
class Image;
class UIComponent;

/// The frame around a running level, made at the first level and kept for the whole run: in portrait a wooden bar
/// above the field and a higher one below it, in landscape wooden columns at its sides, the level screen's button
/// groups where the layouts have them, and the place of the field between them, scaled to fit and centred.
class GameContainer final : public Sprite {
public:
    static constexpr float TOP_HEIGHT = 150;
    static constexpr float BOTTOM_HEIGHT = 200;

    /// The frame, made on first use at the back of the holder.
    [[nodiscard]] static GameContainer& current();
    /// Where the frame puts itself: the component layer.
    static void setContainer(const std::shared_ptr<DisplayObjectContainer>& holder);
    /// Lets go of the frame (at the end of the run).
    static void release();

    /// Where the field goes: 640 by 920 field units, scaled to the room between the bars and centred in it. The field
    /// takes its touches from the frame around it.
    [[nodiscard]] const std::shared_ptr<Sprite>& gamePlaceholder() const { return placeholder_; }
    /// Lays the frame out for the current screen.
    void layOut();

    void dispose() override;

protected:
    void created() override;

private:
    std::shared_ptr<Image> planks(bool mirrored);
    void addButtons(const char* key, Sprite& group);

    std::shared_ptr<Sprite> top_;
    std::shared_ptr<Sprite> bottom_;
    std::shared_ptr<Sprite> main_;
    std::shared_ptr<Sprite> left_;
    std::shared_ptr<Sprite> right_;
    std::shared_ptr<Image> topPlanks_;
    std::shared_ptr<Image> bottomPlanks_;
    std::shared_ptr<Image> leftPlanks_;
    std::shared_ptr<Image> rightPlanks_;
    std::shared_ptr<Sprite> placeholder_;
};

} // namespace tovik
