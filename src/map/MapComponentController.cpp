/*
 * Turns touches, the wheel and keys on the map screen into moves of its viewport and into dialogs.
 * The screen's show event leads to onShow, which sets up the gesture and the listeners and scrolls
 * to a level; stopListening takes that set down again, so the screen can be shown repeatedly. A
 * drag moves the view step by step and leaves two values behind: its last step, from which the
 * release glides on, and its total offset, by which onLevelBegin tells a drag from a tap.
 */
#include "map/MapComponentController.h"

#include <algorithm>
#include <cmath>

#include "assets/sound/SoundManager.h"
#include "map/Map.h"
#include "map/MapComponent.h"
#include "map/MapEvent.h"
#include "model/levels/LevelPrototypeData.h"
#include "model/levels/UserLevelCollection.h"
#include "model/levels/UserLevelData.h"
#include "model/user/UserData.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/input/GestureEvent.h"
#include "platform/input/InputEvents.h"
#include "platform/input/KeyboardEvent.h"
#include "platform/input/MouseEvent.h"
#include "platform/input/TransformGesture.h"
#include "platform/motion/AnimationClock.h"
#include "shell/Application.h"
#include "shell/ShellAnalytics.h"
#include "shell/components/ComponentManager.h"
#include "shell/components/ComponentRegistry.h"
#include "shell/controllers/SystemController.h"
#include "shell/dialog/CustomizationController.h"
#include "shell/dialog/Dialog.h"
#include "shell/dialog/DialogBindings.h"
#include "shell/dialog/DialogManager.h"
#include "shell/dialog/DialogSocial.h"

namespace tovik {

namespace {

constexpr int KEY_E = 69;
constexpr int KEY_R = 82;

/// How far a release glides on one axis after a last step of `step` map units.
double glide(double step) {
    // The whole part decides whether there is a glide, so a step of 0.9 gives none. The length
    // uses the full step: -2.5 glides by RELEASE_INERTIA * 2.5 in the negative direction, up to
    // RELEASE_MAX_INERTIA.
    const double units = std::trunc(step);
    if (units == 0) {
        return 0;
    }
    return (units > 0 ? 1 : -1) * std::min(MapComponentController::RELEASE_INERTIA * std::abs(step),
                                           MapComponentController::RELEASE_MAX_INERTIA);
}

void track(const std::string& name, double level, std::optional<std::string> st1, std::optional<std::string> st2,
           std::optional<std::string> st3 = std::nullopt) {
    // Without an application, a system controller or analytics the event is dropped silently, so
    // callers need no check of their own.
    Application* application = Application::current();
    SystemController* root = application != nullptr ? application->system() : nullptr;
    if (root != nullptr && root->services().analytics) {
        root->services().analytics->trackEvent(name, level, NAN, std::move(st1), std::move(st2), std::move(st3));
    }
}

} // namespace

// focus_ is read through this->args(), because the parameter args has already been moved into the
// base class by then.
MapComponentController::MapComponentController(const std::shared_ptr<AbstractComponent>& component,
                                               ComponentControllerInfo args)
    : ComponentController(component, std::move(args)), focus_(this->args().focus) {}

void MapComponentController::created() {
    ComponentController::created();
    // The screen shows before this controller has constructed, so the show is heard from the start.
    if (AbstractComponent* view = component()) {
        view->addEventListener(MapComponent::SHOW, this, [this](Event&) { onShow(); });
    }
}

// Gives null when the component is gone or is of another class, so the handlers test the result
// before use.
MapComponent* MapComponentController::map() const {
    return dynamic_cast<MapComponent*>(component());
}

void MapComponentController::onShow() {
    MapComponent* view = map();
    if (view == nullptr) {
        return;
    }
    ComponentManager* components = Application::components();
    // The interface panel is optional: when it is not registered, the map shows without it.
    if (components != nullptr && components->isRegistered(ComponentRegistry::MAP_INTERFACE)) {
        ComponentControllerInfo panel;
        panel.baseController = args().baseController;
        components->show(ComponentRegistry::MAP_INTERFACE, panel);
    }
    if (SoundManager::hasInstance()) {
        SoundManager& sounds = SoundManager::getInstance();
        // The stops come before playSound, as stopAllSounds would otherwise silence the map's own
        // music too.
        sounds.stopAllGroupSounds("bgMusicSounds");
        sounds.stopAllSounds();
        sounds.playSound("MainSound", 1, 999);
    }
    // Clears what an earlier show set up; without this, a second show would leave two gestures,
    // and each step of a drag would move the map twice.
    stopListening();
    listening_ = true;
    drag_ = make<TransformGesture>(*view, this);
    drag_->addEventListener(gesture_events::BEGAN, this, [this](Event&) { onDragBegan(); });
    drag_->addEventListener(gesture_events::CHANGED, this, [this](Event&) { onDragChanged(); });
    drag_->addEventListener(gesture_events::ENDED, this, [this](Event&) { onDragEnded(); });
    dragLastIncrement_ = {};
    view->addEventListener(MapComponent::LEVEL_BEGIN, this, &MapComponentController::onLevelBegin);
    view->addEventListener(MapEvent::FRIEND_HELP, this, &MapComponentController::onFriendHelp);
    // The wheel and keys are heard on the stage, so they also arrive from outside the map; onWheel
    // sorts out those meant for it.
    if (Stage* stage = view->stage()) {
        stage->addEventListener(input_events::WHEEL, this, &MapComponentController::onWheel);
        stage->addEventListener(input_events::KEY_DOWN, this, &MapComponentController::onKeyDown);
    }

    // The level asked for at construction counts for the first show only. Later shows go to the
    // player's last level, and with neither the view stays where it is.
    const LevelPrototypeData* focus = focusTaken_ ? nullptr : focus_;
    focusTaken_ = true;
    if (focus == nullptr) {
        if (UserData* god = UserData::current()) {
            if (UserLevelData* last = god->levels().last()) {
                focus = &last->proto();
            }
        }
    }
    if (focus != nullptr) {
        view->moveToLevel(*focus, false);
    }
}

void MapComponentController::onDragBegan() {
    // Both start from zero, so neither the release nor the tap test sees anything of the previous
    // drag.
    dragLastIncrement_ = {};
    dragOffset_ = {};
    if (MapComponent* view = map(); view != nullptr && drag_ && view->map() != nullptr) {
        dragLast_ = drag_->locationIn(*view->map());
    }
}

void MapComponentController::onDragChanged() {
    MapComponent* view = map();
    if (view == nullptr || !drag_) {
        return;
    }
    // The touches' middle in the map's own units: the map sprite is only scaled, never shifted (its layers are), so
    // the map stays under the finger at any window size and stage scale.
    const Point now = drag_->locationIn(*view->map());
    // The earlier point minus the present one, so the view moves against the finger and the land
    // follows it. A finger going down from 500 to 510 gives -10, and a viewport at -2100 goes to
    // -2110.
    const Point step{dragLast_.x - now.x, dragLast_.y - now.y};
    dragLast_ = now;
    // Only the newest step is kept, so the release follows the finger's final movement and not the
    // average of the drag.
    dragLastIncrement_ = step;
    dragOffset_ = {dragOffset_.x + step.x, dragOffset_.y + step.y};
    // Moving without a tween also stops a glide left over from an earlier release, so the finger
    // catches the map.
    view->moveTo(static_cast<int>(std::trunc(view->viewport().x + step.x)),
                 static_cast<int>(std::trunc(view->viewport().y + step.y)), false);
    // onDragEnded compares this time with RELEASE_PAUSE_MS to tell a flick from a finger that had
    // come to rest.
    lastStepMs_ = Clock::shared().runMs();
}

void MapComponentController::onDragEnded() {
    MapComponent* view = map();
    if (view == nullptr) {
        return;
    }
    // A finger held still before it lifts stops the map where it is.
    const bool moving = Clock::shared().runMs() - lastStepMs_ <= RELEASE_PAUSE_MS;
    // The axes are judged apart, so a mostly vertical flick can glide in y while x gets nothing.
    const double glideX = moving ? glide(dragLastIncrement_.x) : 0;
    const double glideY = moving ? glide(dragLastIncrement_.y) : 0;
    if (glideX != 0 || glideY != 0) {
        // The target is counted from where the last step left the viewport, and moveTo keeps it
        // inside the map.
        view->moveTo(static_cast<int>(view->shiftX() + glideX), static_cast<int>(view->shiftY() + glideY), true);
    }
    // The tap that the same release makes still sees this drag's offset.
    AnimationClock::shared().delayCall(this, Duration::frames(1), [this] { dragOffset_ = {}; });
}

void MapComponentController::onLevelBegin(Event& event) {
    auto* begin = dynamic_cast<MapEvent*>(&event);
    if (begin == nullptr) {
        return;
    }
    if (auto level = begin->subjectAs<UserLevelData>()) {
        // This measures the straight line from start to end in map units, not the path travelled:
        // an offset of 30 and 40 counts as 50, while a drag out and back counts as almost nothing.
        if (std::hypot(dragOffset_.x, dragOffset_.y) > RELEASE_THRESHOLD) {
            return;
        }
        levelBegin(*level);
    }
}

// With at least one life the start dialog opens directly. Otherwise the lives dialog opens first
// and is given a callback that goes on to the same level.
void MapComponentController::levelBegin(UserLevelData& level) {
    UserData* god = UserData::current();
    if (god == nullptr) {
        return;
    }
    if (god->lives() >= 1) {
        openStartLevel(level);
        return;
    }
    if (!CustomizationController::isRegistered(DialogBindings::GET_MORE_LIVES_DIALOG)) {
        return;
    }
    // The dialog may outlast this controller. The callback holds it weakly and does nothing once
    // it has gone, and so does not keep it alive either.
    std::weak_ptr<Object> life = weak_from_this();
    UserLevelData* tapped = &level;
    // Declared as std::function and not auto, because std::any keeps the exact type and the dialog
    // can only take out what was put in.
    std::function<void()> bought = [this, life, tapped] {
        if (!life.expired()) {
            openStartLevel(*tapped);
        }
    };
    DialogManager::open(DialogBindings::GET_MORE_LIVES_DIALOG, true, DialogParams{std::any(bought)});
}

void MapComponentController::openStartLevel(UserLevelData& level) {
    if (!CustomizationController::isRegistered(DialogBindings::START_LEVEL_DIALOG)) {
        return;
    }
    // The dialog receives a pointer to the player's own record, held in std::any as
    // UserLevelData*.
    DialogManager::open(DialogBindings::START_LEVEL_DIALOG, true, DialogParams{std::any(&level)});
    if (UserData* god = UserData::current()) {
        // The number sent is the player's level amount, not the number of the tapped level.
        track("Level_Start", god->levels().amount(), "Interface", "Diary");
    }
}

void MapComponentController::onFriendHelp(Event& event) {
    auto* help = dynamic_cast<MapEvent*>(&event);
    const auto friendUser = help != nullptr ? help->subjectAs<UserData>() : nullptr;
    UserData* god = UserData::current();
    // The friend's id and the list of friends without a gift are both optional; with either absent
    // there is nothing to match, and no gift goes out.
    if (!friendUser || god == nullptr || !friendUser->id() || !god->nonGiftedFriendsIDs()) {
        return;
    }
    // A friend who has had a gift already is sent nothing more.
    const auto& waiting = *god->nonGiftedFriendsIDs();
    if (std::find(waiting.begin(), waiting.end(), *friendUser->id()) != waiting.end()) {
        DialogSocial::sendGift({friendUser.get()}, GIFT_LIFE);
    }
}

void MapComponentController::onWheel(Event& event) {
    auto* wheel = dynamic_cast<MouseEvent*>(&event);
    MapComponent* view = map();
    if (wheel == nullptr || view == nullptr) {
        return;
    }
    // Only a wheel over the map itself scrolls it, not one over a dialog above it.
    const auto* over = dynamic_cast<const DisplayObject*>(event.target());
    // Climbs from the element under the pointer towards the root. Reaching this screen means the
    // wheel was over the map; running out of parents, or having no display object as target, ends
    // in null.
    while (over != nullptr && over != view) {
        over = over->parent();
    }
    if (over == nullptr) {
        return;
    }
    // The sign is turned: a positive delta lowers y and so moves the view up the map.
    const int step = static_cast<int>(std::trunc(-wheel->delta() * WHEEL_DELTA_MULTIPLIER));
    // The step is added to where the view is now, so a turn during a glide continues from the
    // place reached, not from the old target.
    view->moveTo(view->shiftX(), view->shiftY() + step, true);
}

void MapComponentController::onKeyDown(Event& event) {
    auto* key = dynamic_cast<KeyboardEvent*>(&event);
    // Both shortcuts need Ctrl and Shift held together; other keys are left alone.
    if (key == nullptr || !key->ctrlKey() || !key->shiftKey()) {
        return;
    }
    if (key->keyCode() == KEY_E && CustomizationController::isRegistered(DialogBindings::GET_MORE_LIVES_DIALOG)) {
        if (auto lives = DialogManager::init(DialogBindings::GET_MORE_LIVES_DIALOG)) {
            lives->open();
        }
    } else if (key->keyCode() == KEY_R && CustomizationController::isRegistered(DialogBindings::BRAG_DIALOG)) {
        UserData* god = UserData::current();
        if (god == nullptr) {
            return;
        }
        UserLevelData* first = nullptr;
        // The brag dialog is opened for level number 1, and only if the player has it unlocked.
        for (UserLevelData* level : god->levels().unlocked()) {
            if (level->proto().number() == 1) {
                first = level;
                break;
            }
        }
        if (first == nullptr) {
            return;
        }
        const std::vector<UserData*> stuck = first->getFriendsStuckOnThisLevel();
        // Bragging needs a friend to brag to.
        if (stuck.empty()) {
            return;
        }
        // The types are spelled out because std::any matches exactly: a bare literal would be
        // stored as a const char* and not a string, and the prototype goes in as a pointer to
        // const.
        DialogManager::open(DialogBindings::BRAG_DIALOG, false,
                            DialogParams{std::any(std::string("score")), std::any(stuck.front()),
                                         std::any(static_cast<const LevelPrototypeData*>(&first->proto()))});
    }
}

// Undoes what onShow set up, and returns at once when nothing is set up. The listener for the show
// event stays, so a later show can start everything again.
void MapComponentController::stopListening() {
    if (!listening_) {
        return;
    }
    listening_ = false;
    // Drops a pending reset of dragOffset_, which would otherwise still run on this controller in
    // the next frame.
    AnimationClock::shared().cancelOwnedBy(this);
    if (drag_) {
        // The listeners go before the gesture is disposed of, so nothing it may raise while ending
        // reaches this controller.
        drag_->removeEventListenersOf(this);
        drag_->dispose();
        drag_.reset();
    }
    // The view may be gone by now; the gesture and the delayed call above are cleaned up
    // regardless.
    if (MapComponent* view = map()) {
        view->removeEventListener(MapComponent::LEVEL_BEGIN, this, &MapComponentController::onLevelBegin);
        view->removeEventListener(MapEvent::FRIEND_HELP, this, &MapComponentController::onFriendHelp);
        if (Stage* stage = view->stage()) {
            stage->removeEventListener(input_events::WHEEL, this, &MapComponentController::onWheel);
            stage->removeEventListener(input_events::KEY_DOWN, this, &MapComponentController::onKeyDown);
        }
    }
}

// Covers the same two steps as destroy, in the other order.
void MapComponentController::destruct() {
    stopListening();
    if (ComponentManager* components = Application::components()) {
        components->destroy(ComponentRegistry::MAP_INTERFACE);
    }
}

void MapComponentController::destroy() {
    if (ComponentManager* components = Application::components()) {
        components->destroy(ComponentRegistry::MAP_INTERFACE);
    }
    // Does nothing if destruct has already run, since listening_ is false by then.
    stopListening();
}

} // namespace tovik
