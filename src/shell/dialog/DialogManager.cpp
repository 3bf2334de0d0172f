/*
 * Keeps a stack of open dialogs and a queue of waiting ones in a single shared state, and puts the
 * top dialog on the display layer over a shared shade. `open` builds a dialog by key and calls the
 * dialog's own `open`, which comes back to `openDialog` if nothing speaks against it. `close`
 * takes a dialog off and displays the one that is now on top, or the first in the queue. Groups
 * tie dialogs and delayed calls to one occasion, and ending a group drops both. The base
 * controller must be set before dialogs are built, the container before one is displayed.
 */
#include "shell/dialog/DialogManager.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/motion/AnimationClock.h"
#include "shell/dialog/CustomizationController.h"
#include "shell/dialog/Dialog.h"
#include "shell/dialog/PreloaderDialogInterface.h"
#include "ui/managers/UIManager.h"
#include "ui/view/UIScreenSizeContainer.h"

namespace tovik {
namespace {

/// Owns the delayed calls of one group, so that ending the group cancels them.
class GroupCalls final : public Object {};

// The back of `opened` is the top dialog, the front of `queue` the next to be promoted. Both lists
// own their dialogs; the layer and the last preloader are held weakly, so this state does not keep
// them alive.
struct State {
    std::vector<std::shared_ptr<Dialog>> opened;
    std::vector<std::shared_ptr<Dialog>> queue;
    std::shared_ptr<ScreenSizeShadow> shade;
    std::weak_ptr<PreloaderDialogInterface> lastPreloader;
    // Not owned: it has to outlive the dialogs built with it.
    IBaseController* baseController = nullptr;
    std::weak_ptr<DisplayObjectContainer> container;
    std::function<void()> windowSound;
    DialogGroup lastGroup = kNoGroup;
    std::set<DialogGroup> ended;
    std::map<DialogGroup, std::shared_ptr<GroupCalls>> calls;
};

State& state() {
    static State instance;
    return instance;
}

bool erase(std::vector<std::shared_ptr<Dialog>>& list, const Dialog& dialog) {
    // Compares addresses, so two dialogs of the same class or key are told apart.
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.get() == &dialog; });
    if (found == list.end()) {
        return false;
    }
    list.erase(found);
    return true;
}

} // namespace

std::shared_ptr<Dialog> DialogManager::open(std::string_view key, std::optional<bool> enqueue,
                                            const DialogParams& params, DialogGroup group) {
    auto dialog = init(key, params, group);
    if (dialog) {
        // Without a value the dialog opens at once, whereas `Dialog::open` called without an
        // argument queues.
        dialog->open(enqueue.value_or(false));
    }
    return dialog;
}

std::shared_ptr<Dialog> DialogManager::init(std::string_view key, const DialogParams& params, DialogGroup group) {
    auto dialog = CustomizationController::initDialog(key, params);
    if (dialog) {
        // Has to happen before the dialog opens, because `Dialog::open` refuses by group.
        dialog->setGroup(group);
    }
    return dialog;
}

bool DialogManager::hasOpenedInstance(const Dialog& like) {
    return hasOpenedInstance(typeid(like));
}

bool DialogManager::hasOpenedInstance(const std::type_info& type) {
    // Matches the exact class, not derived ones, and looks at open dialogs alone: one that is
    // still queued does not count.
    return std::any_of(state().opened.begin(), state().opened.end(),
                       [&](const auto& dialog) { return typeid(*dialog) == type; });
}

std::shared_ptr<Dialog> DialogManager::findOpened(std::string_view key) {
    const auto& opened = state().opened;
    // Searches from the top, so of several dialogs with the same key the latest opened is found.
    for (auto it = opened.rbegin(); it != opened.rend(); ++it) {
        if ((*it)->dialogKey() == key) {
            return *it;
        }
    }
    return nullptr;
}

std::vector<std::string> DialogManager::openedKeys() {
    std::vector<std::string> keys;
    for (const auto& dialog : state().opened) {
        keys.push_back(dialog->dialogKey());
    }
    return keys;
}

const std::vector<std::shared_ptr<Dialog>>& DialogManager::opened() {
    return state().opened;
}

const std::vector<std::shared_ptr<Dialog>>& DialogManager::queued() {
    return state().queue;
}

void DialogManager::openDialog(const std::shared_ptr<Dialog>& dialog, bool enqueue) {
    State& s = state();
    const bool known = std::any_of(s.opened.begin(), s.opened.end(), [&](const auto& d) { return d == dialog; }) ||
                       std::any_of(s.queue.begin(), s.queue.end(), [&](const auto& d) { return d == dialog; });
    // Opening a dialog twice has no effect, and a closed one cannot be opened again; a new one
    // must be built.
    if (known || dialog->closed()) {
        return;
    }
    // Queuing matters only while something is open: with an empty stack the dialog shows at once,
    // and without `enqueue` it is stacked on top of the others.
    if (!enqueue || s.opened.empty()) {
        s.opened.push_back(dialog);
        display(*dialog);
    } else {
        s.queue.push_back(dialog);
    }
}

void DialogManager::display(Dialog& dialog) {
    const auto layer = state().container.lock();
    // The layer is held weakly, so this also throws when it was set but has since been destroyed.
    if (!layer) {
        throw std::logic_error("Dialogs cannot show before the dialog layer is set");
    }
    // The shade goes in before the dialog's container, so that it lies beneath this dialog and
    // above those displayed earlier.
    if (dialog.needShadow()) {
        layer->addChild(std::static_pointer_cast<DisplayObject>(shade().shared_from_this()));
    }
    layer->addChild(std::static_pointer_cast<DisplayObject>(dialog.container()->shared_from_this()));
}

void DialogManager::close(Dialog& dialog) {
    State& s = state();
    // A queued dialog was never displayed, so it is just marked closed: no `destroy()`, no CLOSE
    // event, and the dialogs on screen stay untouched.
    if (erase(s.queue, dialog)) {
        dialog.closed_ = true;
        return;
    }
    // The stack's reference may be the last one; the dialog lives on until its closing is complete.
    const auto keep = std::static_pointer_cast<Dialog>(dialog.shared_from_this());
    if (!erase(s.opened, dialog)) {
        return;
    }
    // Set before `destroy()`, so that guarded callbacks fall silent and `openDialog` turns the
    // dialog away while it is being torn down.
    dialog.closed_ = true;
    const auto layer = s.container.lock();
    // The shade is taken off here and comes back through `display` if the next top dialog needs
    // it.
    if (layer && s.shade && s.shade->parent() == layer.get()) {
        layer->removeChild(s.shade.get());
    }
    if (DisplayObjectContainer* own = dialog.container(); own != nullptr && own->parent() != nullptr) {
        own->parent()->removeChild(own);
    }
    dialog.destroy();
    // The queue moves up one dialog at a time, and only once the whole stack is gone.
    if (s.opened.empty() && !s.queue.empty()) {
        s.opened.push_back(s.queue.front());
        s.queue.erase(s.queue.begin());
    }
    if (!s.opened.empty()) {
        display(*s.opened.back());
    }
    // Raised last, so that listeners find the stack settled, with the next dialog already on top.
    dialog.dispatchEventWith(Dialog::CLOSE);
}

bool DialogManager::isActive(const Dialog& dialog) {
    return !state().opened.empty() && state().opened.back().get() == &dialog;
}

DialogGroup DialogManager::beginGroup() {
    // Incrementing first makes the first group 1, so no new group equals `kNoGroup`, which is 0.
    return ++state().lastGroup;
}

void DialogManager::endGroup(DialogGroup group) {
    if (group == kNoGroup) {
        return;
    }
    State& s = state();
    // Marked as ended before anything is dismissed, so a listener that reacts to a closing dialog
    // can neither open another in this group nor schedule a call for it.
    s.ended.insert(group);
    if (const auto calls = s.calls.find(group); calls != s.calls.end()) {
        AnimationClock::shared().cancelOwnedBy(calls->second.get());
        s.calls.erase(calls);
    }
    // Top first, so that nothing of the group is promoted or re-displayed on the way.
    for (const auto& dialog : dialogsOf(group)) {
        dialog->dismiss();
    }
}

bool DialogManager::groupEnded(DialogGroup group) {
    return group != kNoGroup && state().ended.contains(group);
}

// Lists waiting dialogs first, then open ones from the top down. With a first and a second dialog
// open and a third waiting, the order is third, second, first.
std::vector<std::shared_ptr<Dialog>> DialogManager::dialogsOf(DialogGroup group) {
    std::vector<std::shared_ptr<Dialog>> found;
    const State& s = state();
    for (const auto& dialog : s.queue) {
        if (dialog->group() == group) {
            found.push_back(dialog);
        }
    }
    for (auto it = s.opened.rbegin(); it != s.opened.rend(); ++it) {
        if ((*it)->group() == group) {
            found.push_back(*it);
        }
    }
    return found;
}

// `kNoGroup` is accepted too, but since `endGroup` ignores it, such calls are cancelled only by
// `reset`.
void DialogManager::callLater(DialogGroup group, Duration delay, std::function<void()> callback) {
    if (groupEnded(group)) {
        return;
    }
    auto& owner = state().calls[group];
    if (!owner) {
        owner = make<GroupCalls>();
    }
    AnimationClock::shared().delayCall(owner.get(), delay, [group, callback = std::move(callback)] {
        // Asked again when the call fires, as the group may have ended since it was scheduled.
        if (!groupEnded(group)) {
            callback();
        }
    });
}

void DialogManager::dismissAll() {
    State& s = state();
    // Copied because each `dismiss` erases from the real queue. The queue goes first, or its
    // dialogs would be promoted as the stack empties.
    const auto queue = s.queue;
    for (const auto& dialog : queue) {
        dialog->dismiss();
    }
    // Tests the live stack each time, so dialogs opened by a CLOSE listener on the way are taken
    // down as well.
    while (!s.opened.empty()) {
        s.opened.back()->dismiss();
    }
}

std::shared_ptr<PreloaderDialogInterface> DialogManager::lastPreloader() {
    return state().lastPreloader.lock();
}

void DialogManager::setLastPreloader(const std::shared_ptr<PreloaderDialogInterface>& preloader) {
    state().lastPreloader = preloader;
}

IBaseController* DialogManager::defaultBaseController() {
    return state().baseController;
}

void DialogManager::setDefaultBaseController(IBaseController* controller) {
    state().baseController = controller;
}

std::shared_ptr<DisplayObjectContainer> DialogManager::defaultContainer() {
    return state().container.lock();
}

void DialogManager::setDefaultContainer(const std::shared_ptr<DisplayObjectContainer>& container) {
    state().container = container;
}

ScreenSizeShadow& DialogManager::shade() {
    auto& shade = state().shade;
    if (!shade) {
        shade = make<ScreenSizeShadow>();
    }
    return *shade;
}

void DialogManager::setWindowSound(std::function<void()> play) {
    state().windowSound = std::move(play);
}

void DialogManager::playWindowSound() {
    // A sound set through `setWindowSound` takes precedence; the "TabClick" key is the fallback,
    // and without a sound manager nothing plays.
    if (state().windowSound) {
        state().windowSound();
    } else if (ISoundManager* sound = UIManager::inst().sound()) {
        sound->playByKey("TabClick");
    }
}

void DialogManager::reset() {
    State& s = state();
    // The clock finds delayed calls by their owner, so they must be cancelled before the owners
    // are dropped with the old state.
    for (auto& [group, calls] : s.calls) {
        AnimationClock::shared().cancelOwnedBy(calls.get());
    }
    // Open dialogs are released without `close`, so no CLOSE event is raised. Group numbers start
    // again at 1, so groups from before do not carry over.
    s = State{};
}

} // namespace tovik
