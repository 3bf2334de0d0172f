/*
 * Turns a bubble's data into what is seen: a picture scaled to the ball's size, with ice over it
 * while it is frozen. Creation and later changes both go through viewFactory(), which reuses the
 * images it has made. Textures come from one source shared by all bubbles; without it the texture
 * name is still worked out, but no new image is made.
 */
#include "field/Bubble.h"

#include "field/GameScene.h"
#include "model/settings/ConfigBubbles.h"
#include "platform/core/Errors.h"
#include "platform/display/Image.h"
#include "platform/render/TextureRoot.h"

namespace tovik {

Bubble::Bubble(std::unique_ptr<BubbleData> data) : data_(std::move(data)) {
    if (!data_) {
        throw ArgumentError(0, "Parameter data must be non null");
    }
    setTouchable(false);
}

// Returned by reference so that the source can be set from outside; while it is empty, picture()
// gives null.
Bubble::TextureSource& Bubble::textureSource() {
    static TextureSource source;
    return source;
}

std::shared_ptr<Texture> Bubble::picture(const std::string& name) {
    auto& source = textureSource();
    return source ? source(name) : nullptr;
}

void Bubble::fit(Image& image) {
    const float diameter = static_cast<float>(ConfigBubbles::ballSize_radius().value()) * 2;
    image.setSmoothing(TextureSmoothing::Trilinear);
    image.readjustSize();
    image.alignPivotToCentre();
    // With a radius of 20, an image measuring 80 by 80 is scaled by 40 / 80 = 0.5. An empty image
    // is left unscaled, which avoids dividing by zero.
    if (image.width() > 0 && image.height() > 0) {
        image.setScaleX(diameter / image.width());
        image.setScaleY(diameter / image.height());
    }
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

// Only a simple bubble has a colour to match; for others there is none, and fieldColours() is
// empty too.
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
    // The scale applies to the whole bubble, so the ice grows with the picture.
    setScale(plainScale ? 1.0f : 1.14f);
    textureName_ = "bubbles/ball_" + (viewType.empty() ? type : viewType) + postfix;
    if (auto& source = textureSource()) {
        // If the texture is not found, the previous picture stays.
        if (auto texture = source(textureName_)) {
            if (!view_) {
                view_ = make<Image>(texture);
            } else {
                view_->setTexture(texture);
            }
            fit(*view_);
            addChild(view_);
        }
        // The ice image is made once and kept after thawing, ready for another freeze.
        if (!freezeIcon_ && data_->isFreeze()) {
            if (auto ice = source("bubbles/ice_01")) {
                freezeIcon_ = make<Image>(ice);
                fit(*freezeIcon_);
            }
        }
    }
    if (freezeIcon_) {
        if (data_->isFreeze()) {
            addChild(freezeIcon_);
        } else {
            freezeIcon_->removeFromParent();
        }
    }
    if (data_->isFreeze()) {
        freezeIconShown_ = true;
    } else if (freezeIconShown_) {
        // The ice breaks only where it was shown.
        freezeIconShown_ = false;
        // The sound needs only a scene, while the burst also needs a parent to be drawn on.
        if (auto* scene = data_->scene()) {
            if (auto* layer = parent()) {
                scene->showFrames("explosions/iceboom", *layer, {x(), y()});
            }
            scene->playSound("IceBreak");
        }
    }
}

} // namespace tovik
