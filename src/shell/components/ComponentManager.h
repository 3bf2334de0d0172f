#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "shell/components/AbstractComponent.h"

namespace tovik {

class DisplayObjectContainer;
class Event;
class PreloaderBubblesAnimation;

/// The screens that are not dialogs, by registry name: the level map, its top panel and the running level. It makes
/// a component's view on its first show, keeps the order in which views were last shown, hides and destroys them,
/// and raises "componentShow" and "componentHide" (`ComponentManagerEvent`) with the name. It also lays a busy
/// animation over everything while the component layer stops taking touches.
///
/// Every step but the one-frame delay of a new controller's `construct` runs inside the call that caused it.
class ComponentManager final : public EventDispatcher {
public:
    ComponentManager(std::shared_ptr<DisplayObjectContainer> holder,
                     std::shared_ptr<DisplayObjectContainer> holderLoader);

    /// The first registration of a name stays.
    void add(const ComponentRegistration& info);
    [[nodiscard]] bool isRegistered(const std::string& name) const;

    /// None for a name that is not registered.
    std::shared_ptr<AbstractComponent> show(const std::string& name, ComponentControllerInfo args);
    /// Makes or readies a component on the layer, invisible, without showing it.
    std::shared_ptr<AbstractComponent> preload(const std::string& name, ComponentControllerInfo args);
    [[nodiscard]] std::shared_ptr<AbstractComponent> take(const std::string& name) const;
    /// Takes a shown component off the layer; it stays made.
    void hide(const std::string& name);
    /// Takes a component off and forgets it; its next show makes it anew.
    void destroy(const std::string& name);
    void destroyAll();
    /// Every view of the open list invisible (true) or visible (false).
    void freeze(bool on);
    void bringToFrontByName(const std::string& name);
    [[nodiscard]] int getIndex(const std::string& name) const;
    [[nodiscard]] bool isOpened(const std::string& name) const;
    /// The view shown or preloaded last, or none.
    [[nodiscard]] std::shared_ptr<AbstractComponent> last() const;
    /// The names of the views on the layer, bottom first.
    [[nodiscard]] std::vector<std::string> openNames() const;

    void showPreloader(bool animated = true);
    void hidePreloader();
    [[nodiscard]] bool preloaderShown() const;

    void dispose() override;

protected:
    void created() override;

private:
    std::shared_ptr<AbstractComponent> make(const ComponentRegistration& info, const ComponentControllerInfo& args);
    void onNeedHide(Event& event);
    void placePreloader();
    void toFront(const std::shared_ptr<AbstractComponent>& view);
    void dropFromList(const AbstractComponent* view);
    [[nodiscard]] bool onLayer(const AbstractComponent& view) const;

    std::shared_ptr<DisplayObjectContainer> holder_;
    std::shared_ptr<DisplayObjectContainer> holderLoader_;
    std::map<std::string, ComponentRegistration, std::less<>> collection_;
    std::map<std::string, std::shared_ptr<AbstractComponent>, std::less<>> components_;
    std::vector<std::shared_ptr<AbstractComponent>> list_;
    std::vector<std::shared_ptr<AbstractComponent>> suiciders_;
    std::shared_ptr<PreloaderBubblesAnimation> preloader_;
};

} // namespace tovik
