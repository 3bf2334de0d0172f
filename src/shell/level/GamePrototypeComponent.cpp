#include "shell/level/GamePrototypeComponent.h"

#include <algorithm>

#include "assets/sound/SoundManager.h"
#include "model/settings/ApplicationProperties.h"
#include "platform/core/Log.h"
#include "platform/display/Quad.h"
#include "shell/Application.h"
#include "ui/controller/UIController.h"
#include "ui/managers/UIManager.h"
#include "ui/view/UIComponent.h"
#include "ui/view/UIFactory.h"

namespace tovik {

void GamePrototypeComponent::initialize() {
    if (initialized()) {
        return;
    }
    touchArea_ = make<Quad>(1, 1, 0xFFFFFF);
    touchArea_->setAlpha(0);
    addChild(touchArea_);
    gamePlaceholder_ = make<Sprite>();
    addChild(gamePlaceholder_);
}

std::shared_ptr<DisplayObject> GamePrototypeComponent::touchArea() const {
    return touchArea_;
}

void GamePrototypeComponent::resize() {
    if (!touchArea_) {
        return;
    }
    const auto& screen = UIController::inst();
    const float left = static_cast<float>(screen.screenLeft());
    const float top = static_cast<float>(screen.screenTop());
    const float width = static_cast<float>(screen.screenWidth());
    const float height = static_cast<float>(screen.screenHeight());
    touchArea_->setPosition(left, top);
    touchArea_->setSize(width, height);
    const float fieldWidth = static_cast<float>(ApplicationProperties::GAME_FIELD_WIDTH());
    const float fieldHeight = static_cast<float>(ApplicationProperties::GAME_FIELD_HEIGHT());
    const float scale = std::min(width / fieldWidth, height / fieldHeight);
    gamePlaceholder_->setScale(scale);
    gamePlaceholder_->setPosition(left + (width - fieldWidth * scale) / 2, top + (height - fieldHeight * scale) / 2);
    if (banner_) {
        banner_->setPosition(left + width / 2, top + height / 2);
    }
}

void GamePrototypeComponent::showEndGame(const std::string& reason) {
    hideEndGame();
    const bool won = reason == "good";
    if (Application* application = Application::current()) {
        application->state().setState(ComponentState::SCENE_CLOSING);
    }
    if (SoundManager::hasInstance()) {
        SoundManager::getInstance().playSound(won ? "WinSound" : "GameOverSound");
    }
    const std::string key = won ? "layout^endLineWin" : "layout^endLineLose";
    if (UIManager::inst().getDataByKey(key) == nullptr) {
        return;
    }
    try {
        banner_ = UIFactory::inst().createViewElement(key);
    } catch (const std::exception& e) {
        log::warn("The end-of-level line {} cannot be built: {}", key, e.what());
        return;
    }
    if (banner_) {
        banner_->setTouchable(false);
        addChild(banner_);
        resize();
    }
}

void GamePrototypeComponent::hideEndGame() {
    if (banner_) {
        removeChild(banner_.get(), true);
        banner_.reset();
    }
}

void GamePrototypeComponent::dispose() {
    banner_.reset();
    touchArea_.reset();
    gamePlaceholder_.reset();
    AbstractComponent::dispose();
}

} // namespace tovik
