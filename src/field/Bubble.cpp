#include "field/Bubble.h"

#include "field/GameScene.h"
#include "platform/core/Errors.h"

namespace tovik {

Bubble::Bubble(std::unique_ptr<BubbleData> data) : data_(std::move(data)) {
    if (!data_) {
        throw ArgumentError(0, "Parameter data must be non null");
    }
    setTouchable(false);
}

void Bubble::created() {
    Sprite::created();
    updateView();
}

void Bubble::setMode(int mode) {
    mode_ = mode;
    if (mode == BubbleMode::FLY) {
        setVisible(true);
    }
}

std::optional<std::string> Bubble::matchColour() const {
    if (data_->isSimple()) {
        return data_->type();
    }
    return std::nullopt;
}

std::vector<std::string> Bubble::fieldColours() const {
    if (data_->isSimple()) {
        return {data_->type()};
    }
    return {};
}

void Bubble::updateView(const std::string& postfix) {
    viewFactory({}, postfix);
}

void Bubble::viewFactory(const std::string& viewType, const std::string& postfix) {
    const auto& type = data_->type();
    if (type.empty() || type == "null") {
        throw RuntimeError(RuntimeError::Kind::Error, 0, "Bubble data type is null");
    }
    const bool plainScale = data_->isSimple() || type == BubbleData::TYPE_MORPH || type == BubbleData::TYPE_PRESENT ||
                            type == BubbleData::TYPE_FLOWER;
    setScale(plainScale ? 1.0f : 1.14f);
    textureName_ = "bubbles/ball_" + (viewType.empty() ? type : viewType) + postfix;
    if (data_->isFreeze()) {
        freezeIconShown_ = true;
    } else if (freezeIconShown_) {
        // The ice breaks only where it was shown.
        freezeIconShown_ = false;
        if (auto* scene = data_->scene()) {
            scene->playSound("IceBreak");
        }
    }
}

} // namespace tovik
