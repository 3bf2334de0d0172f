/*
 * Shows a ball of one colour with a turning icon in the colour that comes next, and exchanges the
 * two on a tick. The exchange runs in stages: the colours swap at once, a copy of the icon swells,
 * then the view is rebuilt and the copy fades out on the ball. Three timeline ids, for turning,
 * swelling and fading, let a new tick or disposal cancel what is still running.
 */
#include "field/bubbles/MorphBubble.h"

#include "field/GameScene.h"
#include "platform/display/Image.h"

#include <numbers>

namespace tovik {

MorphBubble::MorphBubble(std::unique_ptr<BubbleData> data) : Bubble(std::move(data)) {}

void MorphBubble::created() {
    // Made ahead of the base call, so that a view update from there on finds the container and
    // icon ready. Without a texture there is no icon and no copy, but the colours still swap.
    _iconContainer = make<Sprite>();
    _iconContainer->setScale(1.4f);
    if (auto texture = picture("bubbles/morph_color_s")) {
        icon_ = make<Image>(texture);
        icon_->alignPivotToCentre();
        icon_->setTouchable(false);
    }
    Bubble::created();
    spin();
}

void MorphBubble::spin() {
    auto* scene = data().scene();
    if (!scene) {
        return;
    }
    std::weak_ptr<Object> weak = shared_from_this();
    // One full turn takes 180 frames. It ends at the angle it began with, so starting again from
    // zero shows no jump.
    spin_ = scene->timeline().tween(
        180,
        [weak, this](double t) {
            // The callback holds only a weak pointer, so the endless turning does not keep the
            // bubble alive; the lock must succeed before a member is touched.
            if (weak.lock()) {
                _iconContainer->setRotation(static_cast<float>(2 * std::numbers::pi * t));
            }
        },
        [weak, this] {
            if (weak.lock()) {
                spin();
            }
        });
}

void MorphBubble::updateView(const std::string&) {
    const auto& data = morphData();
    viewFactory(data.type1, "_morph");
    // A copy still on display means a swap has just swollen it, and it is now sent off.
    if (_fakeIcon && _fakeIcon->parent()) {
        fadeOutCopy();
    }
    // The special tint depends on the order: with the two types the other way round, the second
    // type's usual colour is used.
    iconTint_ = data.type1 == BubbleData::TYPE_3 && data.type2 == BubbleData::TYPE_5
                    ? 0xFF6600
                    : BubbleData::getColorByType(data.type2);
    if (_iconContainer) {
        if (icon_) {
            icon_->setColor(iconTint_);
            _iconContainer->addChild(icon_);
        }
        addChild(_iconContainer);
    }
}

void MorphBubble::fadeOutCopy() {
    auto* scene = data().scene();
    if (!scene) {
        _fakeIcon->removeFromParent();
        return;
    }
    // Off the turning container onto the ball itself, where it keeps the angle it had.
    _fakeIcon->setRotation(_fakeIcon->rotation() + (_iconContainer ? _iconContainer->rotation() : 0));
    _fakeIcon->setScale(_fakeIcon->scaleX() * (_iconContainer ? _iconContainer->scaleX() : 1));
    addChild(_fakeIcon);
    scene->timeline().cancel(fade_);
    const float scale = _fakeIcon->scaleX();
    const float rotation = _fakeIcon->rotation();
    std::weak_ptr<Object> weak = shared_from_this();
    fade_ = scene->timeline().tween(
        SWAP_FRAMES,
        [weak, this, scale, rotation](double t) {
            if (weak.lock() && _fakeIcon) {
                const auto f = static_cast<float>(t);
                // Goes on from the scale it has up to 2: from 1.75, halfway is 1.875, while the
                // copy turns half a circle and fades.
                _fakeIcon->setScale(scale + (2 - scale) * f);
                _fakeIcon->setRotation(rotation + static_cast<float>(std::numbers::pi) * f);
                _fakeIcon->setAlpha(1 - f);
            }
        },
        [weak, this] {
            if (weak.lock() && _fakeIcon) {
                fade_ = 0;
                _fakeIcon->removeFromParent();
            }
        });
}

std::optional<std::string> MorphBubble::matchColour() const {
    // Only the colour on show matches; the next one counts in fieldColours, since a tick can bring
    // it up.
    return morphData().type1;
}

std::vector<std::string> MorphBubble::fieldColours() const {
    const auto& data = morphData();
    return {data.type1, data.type2};
}

void MorphBubble::tick() {
    auto& data = morphData();
    if (data._switcher) {
        return;
    }
    if (auto* scene = data.scene()) {
        scene->playSound("Morph", SoundStart::Restart);
    }
    // Matching follows the new colour from here on, while the old picture stays until the swelling
    // ends.
    std::swap(data.type1, data.type2);
    if (icon_) {
        if (!_fakeIcon) {
            _fakeIcon = make<Image>(icon_->texture());
            _fakeIcon->alignPivotToCentre();
            _fakeIcon->setTouchable(false);
        }
        if (auto* scene = data.scene()) {
            // A fade left from the tick before would go on changing this copy and then take it off
            // the ball.
            scene->timeline().cancel(fade_);
            fade_ = 0;
        }
        _fakeIcon->setAlpha(1);
        _fakeIcon->setScale(1);
        _fakeIcon->setRotation(icon_->rotation());
        // The tint is still that of the old view, as updateView has not run since the swap, so the
        // copy looks like the outgoing icon.
        _fakeIcon->setColor(iconTint_);
        if (_iconContainer) {
            _iconContainer->addChild(_fakeIcon);
        }
    }
    auto* scene = data.scene();
    if (!scene) {
        updateView();
        return;
    }
    if (swap_ != 0) {
        // A second tick during the swelling restarts it, and the view is then rebuilt once, with
        // the latest colours.
        scene->timeline().cancel(swap_);
    }
    const float from = _fakeIcon ? _fakeIcon->rotation() : 0;
    std::weak_ptr<Object> weak = shared_from_this();
    swap_ = scene->timeline().tween(
        SWAP_FRAMES,
        [weak, this, from](double t) {
            if (weak.lock() && _fakeIcon) {
                const auto f = static_cast<float>(t);
                _fakeIcon->setScale(1 + 0.25f * f);
                _fakeIcon->setRotation(from + static_cast<float>(std::numbers::pi / 2) * f);
            }
        },
        [weak, this] {
            if (weak.lock()) {
                swap_ = 0;
                // The copy is still in the container here, so this update also starts its fade.
                updateView();
            }
        });
}

void MorphBubble::dispose() {
    if (auto* scene = data().scene()) {
        // The callbacks test only that the bubble exists, so the three tweens are cancelled before
        // the base class disposes of it.
        scene->timeline().cancel(swap_);
        scene->timeline().cancel(spin_);
        scene->timeline().cancel(fade_);
    }
    swap_ = 0;
    spin_ = 0;
    fade_ = 0;
    Bubble::dispose();
}

} // namespace tovik
