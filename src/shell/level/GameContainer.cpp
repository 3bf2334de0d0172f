/*
 * Holds the single frame around the level's field: bars above and below it on a portrait screen,
 * columns beside it on a landscape one. `current()` makes the frame on demand, and `created()`
 * builds its sprites, planks and buttons. `layOut()` recomputes sizes and places from the screen
 * size after a resize, on reaching the stage and when the frame is toggled. An object added
 * directly to the main sprite refreshes the booster locks. `release()` disposes of the frame, and
 * the next `current()` starts afresh.
 */
#include "shell/level/GameContainer.h"

#include <algorithm>

#include "assets/store/Assets.h"
#include "model/boosters/UserBoosterCollection.h"
#include "model/boosters/UserBoosterData.h"
#include "model/services/GameServices.h"
#include "model/settings/ApplicationProperties.h"
#include "model/user/UserData.h"
#include "model/world/WorldData.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/input/InputEvents.h"
#include "platform/input/KeyboardEvent.h"
#include "platform/render/Texture.h"
#include "shell/frame/BoosterButton.h"
#include "ui/controller/UIController.h"
#include "ui/controller/UIResizeEvent.h"
#include "ui/managers/UIManager.h"
#include "ui/view/UIComponent.h"
#include "ui/view/UIFactory.h"

namespace tovik {
namespace {

// This pointer owns the frame besides the display list, so taking the frame off the stage does not
// destroy it.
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
        // With no living container the frame is still made, only without a parent. Index 0 puts it
        // beneath the container's other children.
        if (auto into = holder().lock()) {
            into->addChildAt(frame, 0);
        }
        // Needed even after the adding above: without a container, or with one off the stage, no
        // stage event would trigger the layout.
        frame->layOut();
    }
    return *frame;
}

// Unlike `current()`, never makes the frame; null means there is none now.
GameContainer* GameContainer::made() {
    return held().get();
}

// Applies to the next frame made; an existing one is not moved.
void GameContainer::setContainer(const std::shared_ptr<DisplayObjectContainer>& container) {
    holder() = container;
}

void GameContainer::release() {
    if (auto& frame = held()) {
        frame->dispose();
        frame.reset();
    }
}

// Gives null without assets or without the texture, so users of the result must check it.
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
        // The flip turns the image about its own y, which leaves it above that line; `layOut()`
        // moves it down by its height to make up for this.
        image->setScaleY(-1);
    }
    return image;
}

std::shared_ptr<UIComponent> GameContainer::addButtons(const char* key, Sprite& group) {
    // A layout that the game does not have is passed over quietly; only one that fails to build is
    // logged.
    if (UIManager::inst().getDataByKey(key) == nullptr) {
        return nullptr;
    }
    // A broken layout costs the level that one group of buttons, not the whole frame.
    try {
        if (auto buttons = UIFactory::inst().createViewElement(key)) {
            group.addChild(buttons);
            return buttons;
        }
    } catch (const std::exception& e) {
        log::warn("The level's buttons {} cannot be built: {}", key, e.what());
    }
    return nullptr;
}

// The list borrows raw pointers from the button groups and is valid only as long as their views
// are. Clearing it first keeps a repeated call from listing a button twice.
void GameContainer::collectBoosters() {
    boosters_.clear();
    for (const auto& group : {bottomButtons_, rightButtons_}) {
        if (!group) {
            continue;
        }
        for (UIComponent* view : group->childrenByReg("perkButton\\w+")) {
            if (auto* button = dynamic_cast<BoosterButton*>(view)) {
                boosters_.push_back(button);
            } else {
                log::debug("THIS IS NOT BOOSTER BTN!");
            }
        }
    }
}

// Sets only locked or available, never NOT_ENOUGH; without a player the buttons all count as
// available.
void GameContainer::resetBoosters() {
    WorldData* world = GameServices::world();
    UserData* player = world != nullptr ? world->god() : nullptr;
    for (BoosterButton* button : boosters_) {
        const bool locked = player != nullptr && player->boosters().getBoosterByIdent(button->boosterId()).isLocked();
        button->setState(locked ? BoosterButton::LOCKED : BoosterButton::AVALIABLE);
    }
}

void GameContainer::onAdded(Event& event) {
    // A new level's field lands in the placeholder: the booster buttons follow the player's progress.
    const DisplayObject* target = dynamic_cast<const DisplayObject*>(event.target());
    // Only direct children of the main sprite count; an object added deeper inside the field has
    // another parent and is ignored.
    if (target != nullptr && target->parent() == main_.get() && target != left_.get() && target != right_.get()) {
        resetBoosters();
    }
}

void GameContainer::onKeyDown(Event& event) {
    const auto* key = dynamic_cast<const KeyboardEvent*>(&event);
    if (key == nullptr || key->keyCode() != 72 || !key->ctrlKey() || !key->shiftKey()) {
        return;
    }
    // Only visibility depends on this flag, so the field keeps its place and size while the frame
    // is hidden.
    frameHidden_ = !frameHidden_;
    layOut();
}

// Shows at most one pair: the bars in portrait, or the columns in landscape when there is room for
// them.
void GameContainer::showFrame(bool portrait, bool columns) {
    top_->setVisible(portrait && !frameHidden_);
    bottom_->setVisible(portrait && !frameHidden_);
    left_->setVisible(!portrait && columns && !frameHidden_);
    right_->setVisible(!portrait && columns && !frameHidden_);
}

void GameContainer::created() {
    Sprite::created();
    main_ = make<Sprite>();
    top_ = make<Sprite>();
    bottom_ = make<Sprite>();
    left_ = make<Sprite>();
    right_ = make<Sprite>();
    placeholder_ = main_;
    // Later children are drawn above earlier ones, so the columns and bars cover the edges of the
    // field.
    addChild(main_);
    addChild(left_);
    addChild(right_);
    addChild(top_);
    addChild(bottom_);
    topPlanks_ = planks(true);
    bottomPlanks_ = planks(false);
    leftPlanks_ = planks(false);
    rightPlanks_ = planks(false);
    // Planks go in before the buttons, which are therefore drawn on top of them.
    for (const auto& [group, image] : {std::pair{top_, topPlanks_}, std::pair{bottom_, bottomPlanks_},
                                       std::pair{left_, leftPlanks_}, std::pair{right_, rightPlanks_}}) {
        if (image) {
            group->addChild(image);
        }
    }
    topButtons_ = addButtons("GameScene_topButtons", *top_);
    bottomButtons_ = addButtons("GameScene_bottomButtons", *bottom_);
    // The columns' buttons stand in holders of their own, which shrink them on short screens.
    auto leftHolder = make<Sprite>();
    auto rightHolder = make<Sprite>();
    left_->addChild(leftHolder);
    right_->addChild(rightHolder);
    leftButtons_ = addButtons("GameScene_leftButtons", *leftHolder);
    rightButtons_ = addButtons("GameScene_rightButtons", *rightHolder);
    // Needs the bottom and right groups built above; `resetBoosters()` in turn works on the list
    // gathered here.
    collectBoosters();
    resetBoosters();
    addEventListener(UIResizeEvent::RESIZE, this, &GameContainer::layOut);
    addEventListener(display_events::ADDED_TO_STAGE, this, [this](Event&) {
        if (Stage* shown = stage()) {
            // The frame may reach the stage more than once; clearing first keeps a single key
            // listener, as a second would toggle the frame straight back.
            shown->removeEventListenersOf(this);
            shown->addEventListener(input_events::KEY_DOWN, this, &GameContainer::onKeyDown);
        }
        layOut();
    });
    main_->addEventListener(display_events::ADDED, this, &GameContainer::onAdded);
}

void GameContainer::layOut() {
    const auto& screen = UIController::inst();
    const float width = static_cast<float>(screen.screenWidth());
    const float height = static_cast<float>(screen.screenHeight());
    // Before the screen has a size there is nothing to divide up; the former layout stays and no
    // RESIZE is raised.
    if (width <= 0 || height <= 0) {
        return;
    }
    const bool portrait = height >= width;
    const float fieldWidth = static_cast<float>(ApplicationProperties::GAME_FIELD_WIDTH());
    const float fieldHeight = static_cast<float>(ApplicationProperties::GAME_FIELD_HEIGHT());
    float topHeight = portrait ? TOP_HEIGHT : 0;
    float bottomHeight = portrait ? BOTTOM_HEIGHT : 0;
    // The smaller ratio lets the field fit both ways. Take a 600 by 800 field and bars of 100 on a
    // 600 by 1200 screen: min(1, 1000 / 800) gives 1, the spare height is 200, each bar grows to
    // 200, and the field fills the 800 between them.
    const float scale = std::min(width / fieldWidth, (height - topHeight - bottomHeight) / fieldHeight);
    if (portrait) {
        // A window taller than the field and its bars: the bars grow by half the rest each, so that the field meets
        // them with no band of nothing between.
        const float spare = std::max(0.0f, height - topHeight - bottomHeight - fieldHeight * scale);
        topHeight += spare / 2;
        bottomHeight += spare / 2;
    }
    const float mainHeight = height - topHeight - bottomHeight;
    // The root layer already stands at the screen's corner.
    setPosition(0, 0);
    // In landscape `topHeight` is 0, so the maximum keeps the hidden bar at its usual size.
    if (topPlanks_) {
        topPlanks_->setSize(width, std::max(topHeight, TOP_HEIGHT));
        // Mirrored about its bottom edge, so that the bar still covers 0 to its height.
        topPlanks_->setY(std::max(topHeight, TOP_HEIGHT));
    }
    if (bottomPlanks_) {
        bottomPlanks_->setSize(width, std::max(bottomHeight, BOTTOM_HEIGHT));
    }
    bottom_->setY(topHeight + mainHeight);
    left_->setY(topHeight);
    right_->setY(topHeight);

    placeholder_->setScale(scale);
    placeholder_->setPosition((width - fieldWidth * scale) / 2, topHeight + (mainHeight - fieldHeight * scale) / 2);

    // The columns share the width left by the field: a 600 by 800 field on a 1000 by 800 screen
    // has scale 1, giving columns of 200 and the right one at x 800. A field that takes the full
    // width leaves 0, which hides them.
    const float column = portrait ? 0 : std::max(0.0f, (width - fieldWidth * scale) / 2);
    showFrame(portrait, column > 0);
    right_->setX(width - column);
    for (const auto& image : {leftPlanks_, rightPlanks_}) {
        if (image) {
            image->setSize(column, mainHeight);
        }
    }
    // The button groups take the size of their bar or column; the layouts anchor their pieces in it.
    const auto fit = [](const std::shared_ptr<UIComponent>& group, float w, float h) {
        if (group) {
            // In portrait the column is 0 wide; the floor of 1 keeps its hidden group from getting
            // a zero size.
            group->setSize(std::max(w, 1.0f), std::max(h, 1.0f));
        }
    };
    // A grown top bar keeps its counters in its usual height at the top, in line with the options button that stands
    // in the screen's corner above everything.
    fit(topButtons_, width, TOP_HEIGHT);
    fit(bottomButtons_, width, std::max(bottomHeight, BOTTOM_HEIGHT));
    // The columns are laid out for a screen 768 high; a wider screen shrinks their pieces to keep them apart.
    const float shrink = std::min(1.0f, mainHeight / COLUMN_HEIGHT);
    for (const auto& group : {leftButtons_, rightButtons_}) {
        if (group && group->parent() != nullptr) {
            group->parent()->setScale(shrink);
        }
        // Dividing by the scale cancels the holder's shrinking. With a main height of 576 the
        // scale is 0.75, so a column of 150 is laid out as 200 by 768 and drawn as 150 by 576.
        fit(group, column / shrink, mainHeight / shrink);
    }
    // Raised last, so listeners read the finished layout.
    dispatchEventWith(display_events::RESIZE);
}

void GameContainer::dispose() {
    if (Stage* shown = stage()) {
        // The key listener sits on the stage, not on the frame, so disposing of the children would
        // not remove it.
        shown->removeEventListenersOf(this);
    }
    main_->removeEventListenersOf(this);
    // Dropped before the children go, since the list points into their views.
    boosters_.clear();
    removeChildren(0, -1, true);
    Sprite::dispose();
}

} // namespace tovik
