/*
 * Keeps at most one view per registered name in components_ and moves it on and off holder_. show
 * and preload look the name up in collection_, reuse the stored view or make one, and keep list_
 * in the order of showing. A hide travels through the view's own NEED_HIDE event into onNeedHide,
 * which takes the view off but leaves it in components_ for the next show. destroy first marks a
 * view that is on stage in suiciders_, so that the same handler also forgets it.
 */
#include "shell/components/ComponentManager.h"

#include <algorithm>

#include "model/events/GameEvents.h"
#include "shell/components/ComponentController.h"
#include "shell/components/PreloaderBubblesAnimation.h"
#include "ui/controller/UIController.h"
#include "ui/controller/UIResizeEvent.h"

namespace tovik {

ComponentManager::ComponentManager(std::shared_ptr<DisplayObjectContainer> holder,
                                   std::shared_ptr<DisplayObjectContainer> holderLoader)
    : holder_(std::move(holder)), holderLoader_(std::move(holderLoader)) {}

void ComponentManager::created() {
    EventDispatcher::created();
    holder_->addEventListener(UIResizeEvent::RESIZE, this, [this](Event&) { placePreloader(); });
}

void ComponentManager::add(const ComponentRegistration& info) {
    collection_.try_emplace(info.name, info);
}

bool ComponentManager::isRegistered(const std::string& name) const {
    return collection_.contains(name);
}

// The listener stays on while the view is hidden, so a reused view needs no second one. It also
// lets a view take itself off by calling its own hide().
std::shared_ptr<AbstractComponent> ComponentManager::make(const ComponentRegistration& info,
                                                          const ComponentControllerInfo& args) {
    auto view = info.view(info, args);
    view->addEventListener(ComponentEvent::NEED_HIDE, this, &ComponentManager::onNeedHide);
    return view;
}

bool ComponentManager::onLayer(const AbstractComponent& view) const {
    return view.parent() != nullptr;
}

void ComponentManager::dropFromList(const AbstractComponent* view) {
    std::erase_if(list_, [view](const auto& entry) { return entry.get() == view; });
}

void ComponentManager::toFront(const std::shared_ptr<AbstractComponent>& view) {
    // Dropped first so that the view never stands twice in list_.
    dropFromList(view.get());
    list_.push_back(view);
    holder_->addChild(view);
}

std::shared_ptr<AbstractComponent> ComponentManager::show(const std::string& name, ComponentControllerInfo args) {
    const auto registered = collection_.find(name);
    if (registered == collection_.end()) {
        return nullptr;
    }
    std::shared_ptr<AbstractComponent> view = take(name);
    if (!view) {
        view = make(registered->second, args);
        // Listed before addChild, which can run the view's initialize at once: last() and
        // openNames() already include it there.
        list_.push_back(view);
        holder_->addChild(view);
        view->show();
        // Stored last, so while the first show() runs, take(name) still finds nothing and
        // onNeedHide ignores a request from this view.
        components_[name] = view;
    } else {
        view->setArgs(std::move(args));
        // A preloaded view already has its place on the layer, so it is only made visible there.
        if (!view->preloaded) {
            toFront(view);
        }
        view->setVisible(true);
        view->show();
    }
    ComponentManagerEvent event(ComponentManagerEvent::COMPONENT_SHOW, name);
    dispatchEvent(event);
    return view;
}

// Adding the view to a layer on stage makes its controller and runs initialize, which is the work
// brought forward here. show() is not called and no COMPONENT_SHOW goes out; both wait for the
// real show.
std::shared_ptr<AbstractComponent> ComponentManager::preload(const std::string& name, ComponentControllerInfo args) {
    const auto registered = collection_.find(name);
    if (registered == collection_.end()) {
        return nullptr;
    }
    std::shared_ptr<AbstractComponent> view = take(name);
    if (!view) {
        view = make(registered->second, args);
        list_.push_back(view);
        view->preloaded = true;
        holder_->addChild(view);
        view->setVisible(false);
        components_[name] = view;
    } else {
        view->setArgs(std::move(args));
        dropFromList(view.get());
        list_.push_back(view);
        view->preloaded = true;
        holder_->addChild(view);
        view->setVisible(false);
    }
    return view;
}

std::shared_ptr<AbstractComponent> ComponentManager::take(const std::string& name) const {
    const auto found = components_.find(name);
    return found == components_.end() ? nullptr : found->second;
}

void ComponentManager::hide(const std::string& name) {
    if (auto view = take(name); view && view->isOnStage()) {
        view->hide();
    }
}

// Runs inside the view's hide(), so the view is off the layer by the time that call returns. A
// view without a parent is ignored, which makes a repeated request harmless.
void ComponentManager::onNeedHide(Event& event) {
    auto* raised = dynamic_cast<AbstractComponent*>(event.target());
    if (raised == nullptr || raised->parent() == nullptr) {
        return;
    }
    const std::string name = raised->info().name;
    const auto found = components_.find(name);
    // Only the view now stored under the name may be hidden; one that has been replaced must not
    // touch its successor's entry.
    if (found == components_.end() || found->second.get() != raised) {
        return;
    }
    // This copy keeps the view alive while the layer, list_, suiciders_ and components_ let go of
    // it.
    const std::shared_ptr<AbstractComponent> view = found->second;
    view->parent()->removeChild(view.get());
    dropFromList(view.get());
    ComponentManagerEvent hidden(ComponentManagerEvent::COMPONENT_HIDE, name);
    dispatchEvent(hidden);
    // Marked by destroy: besides leaving the layer, the view loses its listener, its controller is
    // destroyed and its name is freed. Without the mark it stays stored.
    const auto pending = std::find(suiciders_.begin(), suiciders_.end(), view);
    if (pending != suiciders_.end()) {
        suiciders_.erase(pending);
        view->removeEventListener(ComponentEvent::NEED_HIDE, this, &ComponentManager::onNeedHide);
        if (auto* controller = view->controller()) {
            controller->destroy();
        }
        components_.erase(name);
    }
}

void ComponentManager::destroy(const std::string& name) {
    const std::shared_ptr<AbstractComponent> view = take(name);
    if (!view) {
        return;
    }
    if (view->isOnStage()) {
        // The mark must come before hide(), because onNeedHide looks for it during that call. The
        // controller then gets destroy from the handler, from dispose and from the line after it,
        // hence the need to bear repeating.
        suiciders_.push_back(view);
        view->hide();
        view->dispose();
        if (auto* controller = view->controller()) {
            controller->destroy();
        }
    } else {
        if (auto* controller = view->controller()) {
            controller->destroy();
        }
        // A view can have a parent and still be off stage, when the layer itself is not on it.
        if (view->parent() != nullptr) {
            view->parent()->removeChild(view.get());
        }
        view->removeEventListener(ComponentEvent::NEED_HIDE, this, &ComponentManager::onNeedHide);
        view->dispose();
        dropFromList(view.get());
        components_.erase(name);
    }
    // onNeedHide has usually erased the mark already; this clears one left behind when hide()
    // raised no request. In that case the name is still stored and the controller is kept.
    std::erase(suiciders_, view);
    // A later show of the name builds both anew; let the old pair go.
    if (!components_.contains(name) || components_[name] != view) {
        view->releaseController();
    }
}

void ComponentManager::destroyAll() {
    // Walks a copy, as hiding tells COMPONENT_HIDE listeners, and they may change components_.
    // Unlike destroy, this sets no mark, so the views stay stored with their controllers.
    const auto all = components_;
    for (const auto& [name, view] : all) {
        if (view->isOnStage()) {
            view->hide();
            view->dispose();
            if (auto* controller = view->controller()) {
                controller->destroy();
            }
        }
    }
}

void ComponentManager::freeze(bool on) {
    for (const auto& view : list_) {
        view->setVisible(!on);
    }
}

void ComponentManager::bringToFrontByName(const std::string& name) {
    const auto view = take(name);
    if (!view || std::find(list_.begin(), list_.end(), view) == list_.end()) {
        return;
    }
    dropFromList(view.get());
    list_.push_back(view);
    if (auto* parent = view->parent()) {
        parent->addChild(view);
    }
}

// The place among the parent's children, or -1 for a view that is not made or has no parent.
int ComponentManager::getIndex(const std::string& name) const {
    const auto view = take(name);
    if (!view || view->parent() == nullptr) {
        return -1;
    }
    return view->parent()->childIndex(view.get());
}

// Tests the parent, not visibility, so a preloaded view that is still invisible counts as open.
bool ComponentManager::isOpened(const std::string& name) const {
    const auto view = take(name);
    return view && view->parent() != nullptr;
}

std::shared_ptr<AbstractComponent> ComponentManager::last() const {
    return list_.empty() ? nullptr : list_.back();
}

std::vector<std::string> ComponentManager::openNames() const {
    std::vector<std::string> names;
    for (const auto& view : list_) {
        names.push_back(view->info().name);
    }
    return names;
}

void ComponentManager::showPreloader(bool animated) {
    if (!preloader_) {
        // Needs the namespace, since plain make would find the member that builds views.
        preloader_ = tovik::make<PreloaderBubblesAnimation>();
    }
    preloader_->update(animated);
    holderLoader_->addChild(preloader_);
    holder_->setTouchable(false);
    placePreloader();
}

// Shows are not counted: one call ends any number of showPreloader calls and gives touches back to
// the layer.
void ComponentManager::hidePreloader() {
    holder_->setTouchable(true);
    if (preloader_ && preloader_->parent() != nullptr) {
        preloader_->parent()->removeChild(preloader_.get());
    }
}

bool ComponentManager::preloaderShown() const {
    return preloader_ && preloader_->parent() != nullptr;
}

void ComponentManager::placePreloader() {
    if (preloader_) {
        const auto& screen = UIController::inst();
        preloader_->setPosition(static_cast<float>(screen.screenWidth() / 2),
                                static_cast<float>(screen.screenHeight() / 2));
    }
}

void ComponentManager::dispose() {
    // View and controller hold each other, so clearing the maps alone would free neither.
    for (const auto& [name, view] : components_) {
        view->releaseController();
    }
    components_.clear();
    list_.clear();
    suiciders_.clear();
    preloader_.reset();
    EventDispatcher::dispose();
}

} // namespace tovik
