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

void GamePrototypeComponent::resize() {
    if (banner_) {
        const auto& screen = UIController::inst();
        banner_->setPosition(static_cast<float>(screen.screenLeft() + screen.screenWidth() / 2),
                             static_cast<float>(screen.screenTop() + screen.screenHeight() / 2));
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
    AbstractComponent::dispose();
}

} // namespace tovik
