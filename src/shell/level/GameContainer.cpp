#include "shell/level/GameContainer.h"

#include <algorithm>

#include "assets/store/Assets.h"
#include "model/settings/ApplicationProperties.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Image.h"
#include "platform/render/Texture.h"
#include "ui/controller/UIController.h"
#include "ui/controller/UIResizeEvent.h"
#include "ui/managers/UIManager.h"
#include "ui/view/UIComponent.h"
#include "ui/view/UIFactory.h"

namespace tovik {
namespace {

std::shared_ptr<GameContainer>& held() {
    static std::shared_ptr<GameContainer> frame;
    return frame;
}

std::weak_ptr<DisplayObjectContainer>& holder() {
    static std::weak_ptr<DisplayObjectContainer> container;
    return container;
}

} // namespace

GameContainer& GameContainer::current() {
    auto& frame = held();
    if (!frame) {
        frame = make<GameContainer>();
        if (auto into = holder().lock()) {
            into->addChildAt(frame, 0);
        }
        frame->layOut();
    }
    return *frame;
}

void GameContainer::setContainer(const std::shared_ptr<DisplayObjectContainer>& container) {
    holder() = container;
}

void GameContainer::release() {
    if (auto& frame = held()) {
        frame->dispose();
        frame.reset();
    }
}

std::shared_ptr<Image> GameContainer::planks(bool mirrored) {
    if (!Assets::hasInstance()) {
        return nullptr;
    }
    auto texture = Assets::instance().embeddedTexture("gameSceneVerticalBg", true);
    if (!texture) {
        return nullptr;
    }
    auto image = make<Image>(texture);
    // Touches on the bars aim too: they reach the frame, which the field listens on.
    image->setTileSize(Point{texture->width(), texture->height()});
    if (mirrored) {
        image->setScaleY(-1);
    }
    return image;
}

void GameContainer::addButtons(const char* key, Sprite& group) {
    if (UIManager::inst().getDataByKey(key) == nullptr) {
        return;
    }
    try {
        if (auto buttons = UIFactory::inst().createViewElement(key)) {
            group.addChild(buttons);
        }
    } catch (const std::exception& e) {
        log::warn("The level's buttons {} cannot be built: {}", key, e.what());
    }
}

void GameContainer::created() {
    Sprite::created();
    main_ = make<Sprite>();
    top_ = make<Sprite>();
    bottom_ = make<Sprite>();
    left_ = make<Sprite>();
    right_ = make<Sprite>();
    placeholder_ = main_;
    addChild(main_);
    addChild(left_);
    addChild(right_);
    addChild(top_);
    addChild(bottom_);
    topPlanks_ = planks(true);
    bottomPlanks_ = planks(false);
    leftPlanks_ = planks(false);
    rightPlanks_ = planks(false);
    for (const auto& [group, image] : {std::pair{top_, topPlanks_}, std::pair{bottom_, bottomPlanks_},
                                       std::pair{left_, leftPlanks_}, std::pair{right_, rightPlanks_}}) {
        if (image) {
            group->addChild(image);
        }
    }
    addButtons("GameScene_topButtons", *top_);
    addButtons("GameScene_bottomButtons", *bottom_);
    addButtons("GameScene_leftButtons", *left_);
    addButtons("GameScene_rightButtons", *right_);
    addEventListener(UIResizeEvent::RESIZE, this, &GameContainer::layOut);
    addEventListener(display_events::ADDED_TO_STAGE, this, &GameContainer::layOut);
}

void GameContainer::layOut() {
    const auto& screen = UIController::inst();
    const float left = static_cast<float>(screen.screenLeft());
    const float topEdge = static_cast<float>(screen.screenTop());
    const float width = static_cast<float>(screen.screenWidth());
    const float height = static_cast<float>(screen.screenHeight());
    if (width <= 0 || height <= 0) {
        return;
    }
    const bool portrait = height >= width;
    const float topHeight = portrait ? TOP_HEIGHT : 0;
    const float bottomHeight = portrait ? BOTTOM_HEIGHT : 0;
    const float mainHeight = height - topHeight - bottomHeight;
    setPosition(left, topEdge);
    top_->setVisible(portrait);
    bottom_->setVisible(portrait);
    if (topPlanks_) {
        topPlanks_->setSize(width, TOP_HEIGHT);
        // Mirrored about its bottom edge, so that the bar still covers 0 to its height.
        topPlanks_->setY(TOP_HEIGHT);
    }
    if (bottomPlanks_) {
        bottomPlanks_->setSize(width, BOTTOM_HEIGHT);
    }
    bottom_->setY(topHeight + mainHeight);
    left_->setY(topHeight);
    right_->setY(topHeight);

    const float fieldWidth = static_cast<float>(ApplicationProperties::GAME_FIELD_WIDTH());
    const float fieldHeight = static_cast<float>(ApplicationProperties::GAME_FIELD_HEIGHT());
    const float scale = std::min(width / fieldWidth, mainHeight / fieldHeight);
    placeholder_->setScale(scale);
    placeholder_->setPosition((width - fieldWidth * scale) / 2, topHeight + (mainHeight - fieldHeight * scale) / 2);

    const float column = portrait ? 0 : std::max(0.0f, (width - fieldWidth * scale) / 2);
    left_->setVisible(column > 0);
    right_->setVisible(column > 0);
    right_->setX(width - column);
    for (const auto& image : {leftPlanks_, rightPlanks_}) {
        if (image) {
            image->setSize(column, mainHeight);
        }
    }
    dispatchEventWith(display_events::RESIZE);
}

void GameContainer::dispose() {
    removeChildren(0, -1, true);
    Sprite::dispose();
}

} // namespace tovik
