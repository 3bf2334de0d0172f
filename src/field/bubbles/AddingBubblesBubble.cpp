/*
 * Shows a colour ball with a shot-count label on top and pays the count out when the ball is
 * destroyed in place. The view update draws the ball and makes the label once, keeping it in the
 * member that later updates reuse. Destruction touches no view state: it reads the counter from
 * the ball's data and passes it to the current scene.
 */
#include "field/bubbles/AddingBubblesBubble.h"

#include "field/GameScene.h"
#include "field/bubbles/ClipLook.h"
#include "model/settings/ApplicationProperties.h"
#include "platform/core/Log.h"
#include "ui/view/UIFactory.h"
#include "ui/view/UITextField.h"

namespace tovik {

AddingBubblesBubble::AddingBubblesBubble(std::unique_ptr<BubbleData> data) : Bubble(std::move(data)) {}

void AddingBubblesBubble::updateView(const std::string&) {
    viewFactory(std::to_string(color()), "_morph");
    // The ball's picture is drawn at the colours' size.
    setScale(1);
    // While no label could be made, each update tries again; once there is one, its text and
    // offset stay as they are.
    if (!counterTf) {
        labelText_ = "+" + std::to_string(counter());
        // The inner cast drops the fraction, so a skin value of -11.7 gives -11.
        labelOffset_ =
            static_cast<float>(static_cast<int>(ClipLook::skinNumber("scene.bubble.bonus.label.offset", -11)));
        counterTf = makeLabel();
        if (!counterTf) {
            return;
        }
    }
    addChild(counterTf);
}

std::shared_ptr<UIComponent> AddingBubblesBubble::makeLabel() const {
    std::shared_ptr<UIComponent> label;
    try {
        label = UIFactory::inst().createViewElement(
            "textfield^bonusBubbleCounter", Value::object({{"properties", Value::object({{"text", labelText_}})}}));
    } catch (const std::exception& e) {
        // A failed creation is not fatal: the ball is still drawn, just without its label.
        log::debug("A bonus ball's label cannot be made: {}", e.what());
    }
    if (!label) {
        return nullptr;
    }
    const auto side = static_cast<float>(ApplicationProperties::GRAPHICS_DIAM());
    label->setWidth(side);
    label->setHeight(side);
    label->setPivotX(side / 2);
    label->setPivotY(side / 2);
    label->setY(labelOffset_);
    label->setTouchable(false);
    if (auto* field = dynamic_cast<UITextField*>(label.get())) {
        field->setText(labelText_);
    }
    return label;
}

void AddingBubblesBubble::destroyOnStage() {
    auto* scene = GameScene::current();
    if (!scene) {
        return;
    }
    scene->addBubblesInCannon(counter());
    scene->playSound("BonusSound", SoundStart::Restart);
}

} // namespace tovik
