/*
 * Puts the level's background on the stage, either the picture from its file or a plain fill.
 * init() starts a load or reuses the asset still held; the asset's two events lead to
 * showPicture() or showPlainFill(), and announce() then raises the event and runs the callbacks
 * queued in `waiting_`. Both ways of showing set `state_` to Shown, which turns init() and late
 * asset events into no-ops until clear() is called. clear() can keep the file, so that a later
 * init() shows it without a new load.
 */
#include "field/background/GameBackground.h"

#include "assets/content/GameSceneBackgroundAsset.h"
#include "assets/loading/AssetEvent.h"
#include "field/LevelFile.h"
#include "model/settings/ApplicationProperties.h"
#include "platform/core/Log.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/motion/AnimationClock.h"
#include "platform/motion/DelayedCall.h"
#include "platform/render/CompressedTexture.h"

#include <exception>

namespace tovik {

GameBackground::GameBackground(const LevelFile& level) : GameBackground(level.background) {}

GameBackground::GameBackground(std::string ident) : ident_(std::move(ident)) {}

void GameBackground::created() {
    Sprite::created();
    const float width = static_cast<float>(ApplicationProperties::GAME_FIELD_WIDTH());
    const float height = static_cast<float>(ApplicationProperties::GAME_FIELD_HEIGHT());
    touchZone_ = make<Quad>(width, height, 0xFFFFFF);
    touchZone_->setAlpha(0);
    addChild(touchZone_);
}

std::shared_ptr<DisplayObject> GameBackground::view() {
    return selfAs<GameBackground>();
}

void GameBackground::init(std::function<void()> ready) {
    if (isDisposed()) {
        return;
    }
    if (state_ == State::Shown) {
        return;
    }
    if (ready) {
        waiting_.push_back(std::move(ready));
    }
    // A failed load puts up the fill and sets Shown, so a retry gets here after a clear() that
    // kept the file. Releasing nulls `asset_`, which carries control past the next block to a
    // fresh load.
    if (asset_ && asset_->status() == Asset::STATUS_READY_FAIL) {
        // The file failed before: try it again from the start.
        releaseAsset();
    }
    if (asset_) {
        if (asset_->isReady()) {
            // Shown at once from the file still held, but told on the next frame, never inside this call.
            showPicture();
            if (!pendingAnnounce_) {
                pendingAnnounce_ = AnimationClock::shared().delayCall(this, Duration::frames(1), [this] {
                    pendingAnnounce_.reset();
                    announce();
                });
            }
        }
        // Otherwise the file is on its way and its listener is already there.
        return;
    }
    state_ = State::Loading;
    asset_ = make<GameSceneBackgroundAsset>();
    // Both listeners go on before load(), so that no result can arrive unheard.
    asset_->addEventListener(AssetEvent::ASSET_PREPARED, this, &GameBackground::onAssetReady);
    asset_->addEventListener(AssetEvent::ASSET_FAILED, this, &GameBackground::onAssetFailed);
    asset_->load(ident_);
}

void GameBackground::onAssetReady(Event&) {
    if (state_ == State::Shown || isDisposed()) {
        return;
    }
    showPicture();
    announce();
}

void GameBackground::onAssetFailed(Event& event) {
    if (state_ == State::Shown || isDisposed()) {
        return;
    }
    auto* failed = dynamic_cast<AssetEvent*>(&event);
    showPlainFill(failed ? failed->message() : std::string("the file did not load"));
    announce();
}

void GameBackground::showPicture() {
    std::shared_ptr<Texture> texture;
    try {
        // The scale divides the pixel size: at 1/1.14, 100 pixels come out 114 units wide. If this
        // throws, the fill is shown instead and the state is Shown all the same, so callers
        // announce without checking which one it was.
        texture = compressed_texture::makeTexture(asset_->content(), asset_->path(), 1.0f / PICTURE_SCALE);
    } catch (const std::exception& error) {
        showPlainFill(error.what());
        return;
    }
    texture_ = std::move(texture);
    picture_ = make<Image>(texture_);
    picture_->setPosition(PICTURE_AT.x, PICTURE_AT.y);
    dropTouchZone();
    addChild(picture_);
    state_ = State::Shown;
}

void GameBackground::showPlainFill(const std::string& why) {
    log::warn("[GameBackground] The background \"{}\" cannot be shown, a plain fill stands in: {}", ident_, why);
    // PICTURE_AT is negative, so subtracting it twice widens the fill: field width + 1040 by field
    // height + 230, with equal margins on opposite sides.
    const float width = static_cast<float>(ApplicationProperties::GAME_FIELD_WIDTH()) - 2 * PICTURE_AT.x;
    const float height = static_cast<float>(ApplicationProperties::GAME_FIELD_HEIGHT()) - 2 * PICTURE_AT.y;
    fill_ = make<Quad>(width, height, PLAIN_FILL);
    fill_->setPosition(PICTURE_AT.x, PICTURE_AT.y);
    dropTouchZone();
    addChild(fill_);
    state_ = State::Shown;
}

void GameBackground::announce() {
    if (isDisposed()) {
        return;
    }
    dispatchEventWith(FILL_COLOR_READY);
    // The list is emptied before the first call, so each callback runs once, and one that calls
    // init() again adds to a new list instead of the one being walked.
    for (auto& ready : std::exchange(waiting_, {})) {
        ready();
    }
}

void GameBackground::dropTouchZone() {
    if (touchZone_) {
        touchZone_->removeFromParent(true);
        touchZone_.reset();
    }
}

// Cancels an announcement still due but keeps `waiting_`, so those callbacks run after the next
// showing. The image leaves the stage before its texture is disposed, so nothing on display uses a
// dead texture.
void GameBackground::clear(bool dropFile) {
    if (pendingAnnounce_) {
        pendingAnnounce_->cancel();
        pendingAnnounce_.reset();
    }
    if (picture_) {
        picture_->removeFromParent(true);
        picture_.reset();
    }
    if (texture_) {
        texture_->dispose();
        texture_.reset();
    }
    if (fill_) {
        fill_->removeFromParent(true);
        fill_.reset();
    }
    if (dropFile) {
        releaseAsset();
    }
    state_ = State::Cleared;
}

void GameBackground::releaseAsset() {
    if (!asset_) {
        return;
    }
    // Listeners come off first, so nothing the asset raises while being disposed gets back here.
    asset_->removeEventListenersOf(this);
    asset_->dispose();
    asset_.reset();
}

void GameBackground::dispose() {
    clear(true);
    waiting_.clear();
    Sprite::dispose();
}

} // namespace tovik
