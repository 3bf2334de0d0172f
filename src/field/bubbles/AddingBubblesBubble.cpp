#include "field/bubbles/AddingBubblesBubble.h"

#include "field/GameScene.h"
#include "field/bubbles/ClipLook.h"

namespace tovik {

AddingBubblesBubble::AddingBubblesBubble(std::unique_ptr<BubbleData> data) : Bubble(std::move(data)) {}

void AddingBubblesBubble::updateView(const std::string&) {
    viewFactory(std::to_string(color()), "_morph");
    // The ball's picture is drawn at the colours' size.
    setScale(1);
    if (!counterTf) {
        counterTf = make<Sprite>();
        labelText_ = "+" + std::to_string(counter());
        labelOffset_ =
            static_cast<float>(static_cast<int>(ClipLook::skinNumber("scene.bubble.bonus.label.offset", -11)));
        counterTf->setY(labelOffset_);
    }
    addChild(counterTf);
}

void AddingBubblesBubble::destroyOnStage() {
    auto* scene = GameScene::current();
    if (!scene) {
        return;
    }
    scene->addBubblesInCannon(counter());
    scene->playSound("BonusSound");
}

} // namespace tovik
