#pragma once

#include <memory>
#include <vector>

#include "platform/display/Sprite.h"

namespace tovik {

class BoosterButton;
class DisplayObjectContainer;
class Event;
class Image;
class UIComponent;

/// The frame around a running level, made at the first level and kept for the whole run: in portrait a wooden bar
/// above the field and a higher one below it, in landscape wooden columns at its sides, the level screen's button
/// groups where the layouts have them (the goal, the star bar, the points and the booster buttons), and the place of
/// the field between them, scaled to fit and centred. Ctrl+Shift+H hides the frame of the current orientation (the bars
/// in portrait, the columns in landscape), for clean pictures, and shows it again; the choice holds across a resize.
class GameContainer final : public Sprite {
public:
    static constexpr float TOP_HEIGHT = 150;
    static constexpr float BOTTOM_HEIGHT = 200;
    /// The height that the side columns' layouts are made for.
    static constexpr float COLUMN_HEIGHT = 768;

    /// The frame, made on first use at the back of the holder.
    [[nodiscard]] static GameContainer& current();
    /// The frame when it has been made, or none.
    [[nodiscard]] static GameContainer* made();
    /// Where the frame puts itself: the component layer.
    static void setContainer(const std::shared_ptr<DisplayObjectContainer>& container);
    /// Lets go of the frame (at the end of the run).
    static void release();

    /// Where the field goes: 640 by 920 field units, scaled to the room between the bars and centred in it. The field
    /// takes its touches from the frame around it.
    [[nodiscard]] const std::shared_ptr<Sprite>& gamePlaceholder() const { return placeholder_; }
    /// Lays the frame out for the current screen.
    void layOut();
    /// The booster buttons of the bottom bar, then those of the right column.
    [[nodiscard]] const std::vector<BoosterButton*>& boostersButtons() const { return boosters_; }
    /// Locks the buttons of the boosters that the player has not reached yet and frees the others. Runs whenever a
    /// field is put into the frame.
    void resetBoosters();
    /// Whether the bars above and below the field show, and whether the columns beside it do.
    [[nodiscard]] bool barsShown() const { return top_->visible() && bottom_->visible(); }
    [[nodiscard]] bool columnsShown() const { return left_->visible() && right_->visible(); }

    void dispose() override;

protected:
    void created() override;

private:
    std::shared_ptr<Image> planks(bool mirrored);
    std::shared_ptr<UIComponent> addButtons(const char* key, Sprite& group);
    void collectBoosters();
    void onAdded(Event& event);
    void onKeyDown(Event& event);
    /// Shows the bars in portrait and the columns in landscape, unless the frame is hidden.
    void showFrame(bool portrait, bool columns);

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
    std::shared_ptr<UIComponent> topButtons_;
    std::shared_ptr<UIComponent> bottomButtons_;
    std::shared_ptr<UIComponent> leftButtons_;
    std::shared_ptr<UIComponent> rightButtons_;
    std::vector<BoosterButton*> boosters_;
    /// Hidden by Ctrl+Shift+H.
    bool frameHidden_ = false;
};

} // namespace tovik
