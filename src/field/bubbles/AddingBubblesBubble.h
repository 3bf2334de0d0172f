#pragma once

#include "field/Bubble.h"

#include <memory>

namespace tovik {
class UIComponent;
}

namespace tovik {

/// A bonus ball's data: the shots it adds and the colour index it shows and matches as.
class AddingBubblesBubbleData : public BubbleData {
public:
    AddingBubblesBubbleData(std::string type, bool isFreeze, int counter, int color)
        : BubbleData(std::move(type), isFreeze), counter_(counter), color_(color) {}
    [[nodiscard]] int counter() const { return counter_; }
    [[nodiscard]] int color() const { return color_; }

private:
    int counter_;
    int color_;
};

/// The bonus ball: a colour ball with a label of the shots it holds, which it adds to the cannon when it is destroyed
/// in place (matched, blown up or taken by a booster). One that falls into a basket adds nothing.
class AddingBubblesBubble : public Bubble {
public:
    explicit AddingBubblesBubble(std::unique_ptr<BubbleData> data);

    [[nodiscard]] int counter() const { return bonusData().counter(); }
    [[nodiscard]] int color() const { return bonusData().color(); }
    [[nodiscard]] bool isBonus() const override { return true; }
    [[nodiscard]] std::optional<std::string> matchColour() const override { return std::to_string(color()); }
    [[nodiscard]] std::vector<std::string> fieldColours() const override { return {std::to_string(color())}; }
    void destroyOnStage() override;
    void updateView(const std::string& postfix = {}) override;

    /// The label: "+" and the counter, centred on the ball and raised by the skin's offset.
    [[nodiscard]] const std::string& labelText() const { return labelText_; }
    [[nodiscard]] float labelOffset() const { return labelOffset_; }

private:
    [[nodiscard]] const AddingBubblesBubbleData& bonusData() const {
        return static_cast<const AddingBubblesBubbleData&>(data());
    }

    /// The label's view from the layout data, or none where the field runs without it.
    [[nodiscard]] std::shared_ptr<UIComponent> makeLabel() const;

    std::shared_ptr<UIComponent> counterTf;
    std::string labelText_;
    float labelOffset_ = 0;
};

} // namespace tovik
