/*
 * Takes a component manager through show, hide, destroy, freeze and preload and checks the order
 * in which things happen. Views, controllers and the listeners for the manager's events all append
 * to one log, so comparing a single list of lines fixes the order across all three. A new
 * controller constructs on the shared animation clock, one frame after the show, which is why the
 * tests step that clock themselves and clear the log between phases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/events/GameEvents.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/motion/AnimationClock.h"
#include "shell/components/ComponentController.h"
#include "shell/components/ComponentManager.h"

namespace tovik::testing {
namespace {

using Lines = std::vector<std::string>;

// Writes a line for each lifecycle call. The name is read from the component at the time of the
// call, so the component must still be reachable when destruct and destroy run.
class LoggingController final : public ComponentController {
public:
    LoggingController(const std::shared_ptr<AbstractComponent>& view, ComponentControllerInfo args, Lines& log,
                      std::function<void()> onDestruct)
        : ComponentController(view, std::move(args)), log_(log), onDestruct_(std::move(onDestruct)) {}
    void destroy() override { log_.push_back(name() + " destroy"); }

protected:
    void construct() override { log_.push_back(name() + " construct"); }
    void destruct() override {
        log_.push_back(name() + " destruct");
        // Runs after the line is logged, so whatever the hook causes appears behind this
        // controller's own destruct. The hook is empty for components added without one.
        if (onDestruct_) {
            onDestruct_();
        }
    }

private:
    [[nodiscard]] std::string name() const { return component()->info().name; }
    Lines& log_;
    std::function<void()> onDestruct_;
};

class View final : public AbstractComponent {
public:
    View(ComponentRegistration info, ComponentControllerInfo args, Lines& log)
        : AbstractComponent(std::move(info), std::move(args)), log_(log) {}
    void show() override { log_.push_back(info().name + " show"); }

private:
    Lines& log_;
};

class Components : public ::testing::Test {
protected:
    Components() {
        stage->addChild(layer);
        stage->addChild(loaderLayer);
        // The cast relies on both event types being dispatched as ComponentManagerEvent.
        manager->addEventListener(ComponentManagerEvent::COMPONENT_SHOW, manager.get(), [this](Event& e) {
            log.push_back("event show " + static_cast<ComponentManagerEvent&>(e).name);
        });
        manager->addEventListener(ComponentManagerEvent::COMPONENT_HIDE, manager.get(), [this](Event& e) {
            log.push_back("event hide " + static_cast<ComponentManagerEvent&>(e).name);
        });
    }
    ~Components() override {
        // Has to happen in the destructor's body, while the log still exists. The log is the last
        // member declared and so the first destroyed, and controllers write to it by reference
        // when they are torn down.
        manager->dispose();
        // A test may end with a construct still waiting for its frame, as after a show with no
        // frame() behind it; clearing the clock keeps it from running in a later test.
        AnimationClock::shared().clear();
    }

    void add(const std::string& name, std::function<void()> onDestruct = {}) {
        ComponentRegistration info;
        info.name = name;
        info.view = [this](const ComponentRegistration& registered, const ComponentControllerInfo& args) {
            return make<View>(registered, args, log);
        };
        // The hook is kept in this factory and copied into each controller, so a component that is
        // destroyed and made anew gets it again.
        info.controller = [this, onDestruct = std::move(onDestruct)](const std::shared_ptr<AbstractComponent>& view,
                                                                     const ComponentControllerInfo& args) {
            return make<LoggingController>(view, args, log, onDestruct);
        };
        manager->add(info);
    }
    static ComponentControllerInfo with(const std::string& ident) {
        ComponentControllerInfo args;
        args.values["ident"] = ident;
        return args;
    }
    void frame() { AnimationClock::shared().advanceTime(1.0 / 60); }

    Ref<Stage> stage = make<Stage>(1024, 768);
    Ref<Sprite> layer = make<Sprite>();
    Ref<Sprite> loaderLayer = make<Sprite>();
    // Takes both layers, so it must stay declared below them: members are initialised in the order
    // of their declaration.
    Ref<ComponentManager> manager = make<ComponentManager>(layer, loaderLayer);
    Lines log;
};

TEST_F(Components, AFirstShowMakesTheViewAndShowsItAndTheControllerConstructsOneFrameLater) {
    add("map");
    auto view = manager->show("map", with("a"));
    ASSERT_TRUE(view);
    EXPECT_EQ(log, (Lines{"map show", "event show map"}));
    frame();
    EXPECT_EQ(log.back(), "map construct");
    EXPECT_TRUE(manager->isOpened("map"));
    EXPECT_EQ(manager->getIndex("map"), 0);
    EXPECT_EQ(manager->show("promo", {}), nullptr) << "a name never registered yields nothing";
    // Still the three lines from before: the view's show, the event and the construct. The failed
    // show of an unknown name logged nothing.
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(Components, AHiddenComponentShownAgainKeepsItsControllerAndItsFirstArguments) {
    add("map");
    auto view = manager->show("map", with("first"));
    frame();
    manager->hide("map");
    EXPECT_FALSE(manager->isOpened("map"));
    EXPECT_EQ(manager->take("map"), view) << "hidden, it stays made";
    log.clear();
    EXPECT_EQ(manager->show("map", with("second")), view);
    // The controller already exists, so its construct runs at once, ahead of the view's show, and
    // needs no frame. The view takes the new arguments while the controller keeps those it was
    // made with.
    EXPECT_EQ(log, (Lines{"map construct", "map show", "event show map"}));
    EXPECT_EQ(view->args().ident(), "second");
    EXPECT_EQ(static_cast<ComponentController*>(view->controller())->args().ident(), "first");
}

TEST_F(Components, ADestroyFromADestructThatShowsAnotherComponentRunsInOrderAndForgetsTheName) {
    add("map");
    add("gamePrototype", [this] { manager->show("map", {}); });
    manager->show("gamePrototype", with("1"));
    frame();
    log.clear();
    manager->destroy("gamePrototype");
    // The hook shows the map from inside the destroy, so the map's lines stand between the
    // destruct and the hide event. The controller's destroy is called three times in this one
    // pass, so an override has to bear being repeated.
    EXPECT_EQ(log, (Lines{"gamePrototype destruct", "map show", "event show map", "event hide gamePrototype",
                          "gamePrototype destroy", "gamePrototype destroy", "gamePrototype destroy"}));
    EXPECT_EQ(manager->take("gamePrototype"), nullptr);
    EXPECT_EQ(manager->openNames(), (Lines{"map"}));
    log.clear();
    manager->show("gamePrototype", with("2"));
    frame();
    // The map was shown during the destroy and no frame has passed since, so its construct was
    // still waiting. One frame now runs both constructs, in the order of the shows.
    EXPECT_EQ(log,
              (Lines{"gamePrototype show", "event show gamePrototype", "map construct", "gamePrototype construct"}))
        << "the next show makes it anew";
}

TEST_F(Components, FreezeHidesOnlyTheViewsOpenNowAndPreloadReadiesAnInvisibleView) {
    add("map");
    add("gamePrototype");
    auto map = manager->show("map", {});
    // Only the map exists at this moment. The freeze works on the views it finds open and sets no
    // rule for those made later.
    manager->freeze(true);
    auto level = manager->show("gamePrototype", {});
    EXPECT_FALSE(map->visible());
    EXPECT_TRUE(level->visible()) << "a view made after the freeze is not frozen";
    manager->freeze(false);
    EXPECT_TRUE(map->visible());

    // Removes the component first, so the preload has to make a new view and does not just find
    // the old one.
    manager->destroy("gamePrototype");
    log.clear();
    auto preloaded = manager->preload("gamePrototype", {});
    EXPECT_FALSE(preloaded->visible());
    EXPECT_TRUE(preloaded->preloaded);
    EXPECT_TRUE(log.empty()) << "no show and no event";
    manager->show("gamePrototype", {});
    EXPECT_TRUE(preloaded->visible());
    EXPECT_EQ(manager->last(), preloaded);
}

TEST_F(Components, TheBusyAnimationShownTwiceAndHiddenOnceIsGoneAndTheLayerTakesTouchesAgain) {
    manager->showPreloader();
    manager->showPreloader();
    EXPECT_FALSE(layer->touchable());
    EXPECT_TRUE(manager->preloaderShown());
    // Shows are not counted: one hide undoes both of them, and the layer is touchable again.
    manager->hidePreloader();
    EXPECT_TRUE(layer->touchable());
    EXPECT_FALSE(manager->preloaderShown());
}

} // namespace
} // namespace tovik::testing
