/*
 * Runs a Host under SDL's offscreen driver, with a clock moved by hand and a game that counts its
 * steps. The fixture gives each test a storage folder of its own and opens hosts on it. Tests
 * advance the clock, push SDL events and call tick(), or call pumpEvents() and step() apart to
 * look at the state in between. Fixture and host share the clock, and the fixture's pointer to the
 * game is good only while the host that owns the game lives.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <filesystem>

#include "platform/device/Device.h"
#include "platform/device/DeviceEvents.h"
#include "platform/device/Host.h"
#include "platform/device/HostedGame.h"
#include "platform/device/Window.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/input/InputEvents.h"
#include "platform/input/KeyboardEvent.h"
#include "platform/input/TouchEvent.h"
#include "platform/motion/TimerService.h"
#include "support/Uncaught.h"

namespace tovik {
namespace {

/// A game that counts its steps and changes the picture in each.
class CountingGame : public HostedGame {
public:
    int steps = 0;
    // Zero means no step throws; n makes every n-th step throw.
    int throwEvery = 0;
    bool changes = true;
    // Not owned. start() sets it, and step() goes through it while changes is true, so start() has
    // to come first.
    Host* host = nullptr;

    void start(Host& h) override { host = &h; }
    void step() override {
        ++steps;
        if (changes) {
            host->stage().setRequiresRedraw();
        }
        // Throwing comes last, so a failing step has already been counted and has asked for its
        // redraw. Testing for zero first also keeps the remainder from dividing by zero.
        if (throwEvery > 0 && steps % throwEvery == 0) {
            throw std::runtime_error("step " + std::to_string(steps) + " failed");
        }
    }
};

/// A listener object for the device's and the stage's events.
class Listener : public Object {
public:
    std::vector<std::string> heard;
    bool refuseExit = false;
    // Notes the type before refusing, so a refused exit is still found in heard.
    void onEvent(Event& e) {
        heard.push_back(e.type());
        if (refuseExit && e.type() == device_events::EXITING) {
            e.preventDefault();
        }
    }
};

class HostTest : public ::testing::Test {
protected:
    std::filesystem::path storage;
    // Handed to the host in open(), so advancing it here moves the host's time too.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(1'700'000'000'000);
    // Points into the host made by the latest open() and dangles once that host is gone.
    CountingGame* game = nullptr;

    void SetUp() override {
        // No window to be seen, whatever display the tests run on.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // Named after the running test, so that tests do not share storage; what an earlier run
        // left there is removed below.
        storage = std::filesystem::path(::testing::TempDir()) /
                  ("host-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(storage);
    }

    // Opens a host on this test's storage. Calling it again while an earlier host lives makes two
    // hosts compete for the same folder, which the test of the second copy relies on.
    std::unique_ptr<Host> open(PixelSize size = {540, 960}) {
        Host::Setup setup;
        setup.options.size = size;
        setup.options.storage = storage;
        setup.options.content = ::testing::TempDir();
        setup.clock = clock;
        setup.network = NetworkType::Wifi;
        auto counting = std::make_unique<CountingGame>();
        // Taken before the move, since counting is null afterwards.
        game = counting.get();
        return std::make_unique<Host>(setup, std::move(counting));
    }

    // Queues a window event addressed to this host's window. It has no effect until the host next
    // takes events from SDL, as tick() does. SDL copies the event, so the local may go out of
    // scope.
    static void push(Host& host, Uint8 windowEvent) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = host.window().id();
        e.window.event = windowEvent;
        SDL_PushEvent(&e);
    }
};

TEST_F(HostTest, SixtyStepsASecondAndAtMostOneDrawingARefresh) {
    auto host = open();
    for (int hz : {50, 60, 144}) {
        // One host runs through all the rates, so each rate is judged by the difference from these
        // starting counts.
        const std::int64_t framesBefore = host->frame();
        const std::int64_t drawingsBefore = host->drawings();
        std::int64_t count = 0;
        for (int i = 0; i < hz * 5; ++i) {
            // Rounds the running total and not the single refresh: at 144 Hz the clock moves by 6
            // or 7 ms, yet 720 refreshes add up to exactly 5000 ms.
            const std::int64_t before = count * 1000 / hz;
            ++count;
            clock->advance(count * 1000 / hz - before);
            ASSERT_TRUE(host->tick());
        }
        // Five seconds at 60 steps a second are 300; a step due right at the border between two
        // rates may count for either.
        EXPECT_NEAR(static_cast<double>(host->frame() - framesBefore), 300, 1) << hz << " Hz";
        const std::int64_t drawings = host->drawings() - drawingsBefore;
        EXPECT_LE(drawings, hz * 5) << hz << " Hz";
        // At 50 Hz, 250 refreshes share 300 steps, so some run two steps for one drawing and the
        // floor is 249. At 144 Hz the steps are the limit: at least 299 drawings in 720 refreshes.
        EXPECT_GE(drawings, std::min(hz, 60) * 5 - 1) << "the game changes the picture every step";
    }
    EXPECT_EQ(game->steps, host->frame());

    game->changes = false;
    // 20 ms is longer than a step, so this tick can draw what is still pending before the drawings
    // are counted.
    clock->advance(20);
    host->tick();
    const std::int64_t drawings = host->drawings();
    for (int i = 0; i < 60; ++i) {
        // 17 ms is just over one step, so the game keeps stepping while the drawings must stand
        // still.
        clock->advance(17);
        host->tick();
    }
    EXPECT_EQ(host->drawings(), drawings) << "a stage that does not change is not drawn again";
}

TEST_F(HostTest, ExceptionEndsOnlyItsCallback) {
    auto host = open();
    game->throwEvery = 10;
    auto child = make<Sprite>();
    auto other = make<Sprite>();
    host->stage().addChild(child);
    host->stage().addChild(other);
    int childFrames = 0;
    int otherFrames = 0;
    child->addEventListener(display_events::ENTER_FRAME, child.get(), [&](Event&) {
        // Counts before throwing, so reaching 60 below shows that the listener is still called
        // after its failure in frame 3.
        if (++childFrames == 3) {
            throw std::logic_error("listener failed");
        }
    });
    other->addEventListener(display_events::ENTER_FRAME, other.get(), [&](Event&) { ++otherFrames; });

    testing::ExpectUncaught expected;
    for (int i = 0; i < 60; ++i) {
        // Steps directly, without the clock: 60 calls are 60 steps.
        host->step();
    }
    EXPECT_EQ(game->steps, 60);
    EXPECT_EQ(childFrames, 60);
    EXPECT_EQ(otherFrames, 60) << "a failing listener does not silence the others";
    // One report from the listener in frame 3 and six from steps 10, 20, 30, 40, 50 and 60. The
    // listener's comes first because frame 3 precedes step 10.
    ASSERT_EQ(host->errors().size(), 7U);
    EXPECT_EQ(host->errors()[0], "listener failed");
    EXPECT_EQ(host->errors()[1], "step 10 failed");
    EXPECT_EQ(testing::uncaughtReports().size(), 7U) << "the reports also reach the handler installed before";
}

TEST_F(HostTest, DeactivationStopsStepsAndDrawingsUntilActivation) {
    auto host = open();
    auto listener = make<Listener>();
    host->device().addEventListener(device_events::DEACTIVATE, listener.get(), &Listener::onEvent);
    host->device().addEventListener(device_events::ACTIVATE, listener.get(), &Listener::onEvent);
    // What follows the stage hears it as well, once the device has told it.
    for (const char* type : {device_events::DEACTIVATE, device_events::ACTIVATE}) {
        host->stage().addEventListener(type, listener.get(),
                                       [&listener](Event& e) { listener->heard.push_back("stage " + e.type()); });
    }

    // Slices of 10 ms are shorter than a step, so no tick has to catch up on several.
    auto runFor = [&](int ms) {
        for (int t = 0; t < ms; t += 10) {
            clock->advance(10);
            host->tick();
        }
    };
    runFor(500);
    // Two reasons to pause arrive together, yet one deactivation is heard; both must be undone
    // before the device is active again.
    push(*host, SDL_WINDOWEVENT_FOCUS_LOST);
    push(*host, SDL_WINDOWEVENT_MINIMIZED);
    host->tick();
    EXPECT_FALSE(host->device().isActive());
    const std::int64_t frame = host->frame();
    const std::int64_t drawings = host->drawings();
    bool timerFired = false;
    // 1500 ms lies within the 2000 ms pause that follows, so the callback runs while timerFired is
    // still in scope.
    TimerService::shared().setTimeout(listener.get(), 1500, [&] { timerFired = true; });
    runFor(2000);
    EXPECT_EQ(host->frame(), frame);
    EXPECT_EQ(host->drawings(), drawings);
    EXPECT_TRUE(timerFired) << "millisecond timers count real time during the pause";

    push(*host, SDL_WINDOWEVENT_RESTORED);
    host->tick();
    EXPECT_FALSE(host->device().isActive()) << "still without the focus";
    push(*host, SDL_WINDOWEVENT_FOCUS_GAINED);
    runFor(1000);
    EXPECT_TRUE(host->device().isActive());
    // One second after the focus returns gives 60 steps; catching up on the pause would have added
    // about 120.
    EXPECT_NEAR(static_cast<double>(host->frame() - frame), 60, 1) << "the paused time is not caught up";
    EXPECT_EQ(listener->heard,
              (std::vector<std::string>{"deactivate", "stage deactivate", "activate", "stage activate"}));
}

TEST_F(HostTest, ExitingMayBeRefused) {
    auto host = open();
    auto listener = make<Listener>();
    listener->refuseExit = true;
    host->device().addEventListener(device_events::EXITING, listener.get(), &Listener::onEvent);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // tick() returns whether the host goes on, in agreement with running().
    EXPECT_TRUE(host->tick());
    EXPECT_TRUE(host->running());
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"exiting"}));

    listener->refuseExit = false;
    // The same event can be pushed again, as SDL queued a copy the first time.
    SDL_PushEvent(&quit);
    EXPECT_FALSE(host->tick());
    EXPECT_FALSE(host->running());
}

TEST_F(HostTest, InputReachesTheStageAtTheNextStep) {
    auto host = open();
    // The lower half of the stage, and a cover over its left quarter.
    const float h = host->stage().stageHeight();
    // With a 540 by 960 window the stage is 1024 by about 1820, so window point (270, 720) becomes
    // (512, 1365), inside the target. The point (60, 720) has stage x of about 114, within the
    // cover's 256.
    auto target = make<Quad>(1024, h / 2);
    target->setY(h / 2);
    auto cover = make<Quad>(256, h);
    host->stage().addChild(target);
    // Added after the target, so it lies in front of it.
    host->stage().addChild(cover);
    std::vector<std::pair<TouchPhase, Point>> touches;
    target->addEventListener(input_events::TOUCH, target.get(), [&](Event& e) {
        // Null when the event holds no touch for the target, so presses on the cover are not
        // recorded.
        if (const Touch* t = static_cast<TouchEvent&>(e).touch(*target)) {
            touches.emplace_back(t->phase(), t->global());
        }
    });
    std::vector<std::string> keys;
    host->stage().addEventListener(input_events::KEY_DOWN, target.get(), [&](Event& e) {
        const auto& k = static_cast<KeyboardEvent&>(e);
        keys.push_back(std::to_string(k.keyCode()) + (k.ctrlKey() ? " ctrl" : "") + (k.shiftKey() ? " shift" : ""));
    });

    auto button = [&](Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = host->window().id();
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    };
    button(SDL_MOUSEBUTTONDOWN, 270, 720);
    button(SDL_MOUSEBUTTONUP, 270, 720);
    button(SDL_MOUSEBUTTONDOWN, 60, 720); // on the cover
    button(SDL_MOUSEBUTTONUP, 60, 720);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_h;
    key.key.keysym.mod = KMOD_LCTRL | KMOD_LSHIFT;
    SDL_PushEvent(&key);

    // Takes the events out of SDL's queue without running a step; step() is what delivers them to
    // the stage.
    host->pumpEvents();
    EXPECT_TRUE(touches.empty()) << "input waits for the step";
    host->step();
    ASSERT_EQ(touches.size(), 2U) << "the covered press reaches the cover only";
    EXPECT_EQ(touches[0].first, TouchPhase::Began);
    EXPECT_NEAR(touches[0].second.x, 512, 0.01);
    EXPECT_NEAR(touches[0].second.y, h * 0.75, 0.01);
    EXPECT_EQ(touches[1].first, TouchPhase::Ended);
    // SDLK_h is 104, the small letter, while the stage is told 72, the code of the capital H.
    EXPECT_EQ(keys, (std::vector<std::string>{"72 ctrl shift"}));
}

TEST_F(HostTest, ResizeReshapesTheStage) {
    auto host = open({540, 960});
    auto listener = make<Listener>();
    host->stage().addEventListener(display_events::RESIZE, listener.get(), &Listener::onEvent);
    host->window().resize({600, 1200});
    push(*host, SDL_WINDOWEVENT_SIZE_CHANGED);
    host->tick();
    EXPECT_FLOAT_EQ(host->stage().stageWidth(), 1024);
    // 600 by 1200 is twice as high as wide, so a width of 1024 gives a height of 2048.
    EXPECT_FLOAT_EQ(host->stage().stageHeight(), 2048);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"resize"}));
}

TEST_F(HostTest, SecondCopyOnTheSameStorageIsRefused) {
    auto first = open();
    try {
        auto second = open();
        FAIL() << "a second copy started";
    } catch (const StartupError& e) {
        EXPECT_NE(std::string(e.what()).find("Another copy"), std::string::npos) << e.what();
    }
    // Destroying the first host frees the storage, so the next open() succeeds.
    first.reset();
    EXPECT_NO_THROW(open());
}

TEST_F(HostTest, DeviceAnswersItsQueries) {
    auto host = open();
    Device& device = host->device();
    EXPECT_FALSE(device.isTablet());
    EXPECT_TRUE(std::filesystem::is_directory(device.storageDirectory()));
    EXPECT_GT(device.screenDpi(), 0);
    EXPECT_EQ(device.networkType(), NetworkType::Wifi);

    auto listener = make<Listener>();
    device.addEventListener(device_events::NETWORK_CHANGE, listener.get(), &Listener::onEvent);
    device.setNetworkType(NetworkType::Mobile);
    // Setting the same type again raises no event, hence the single one heard.
    device.setNetworkType(NetworkType::Mobile);
    EXPECT_EQ(listener->heard.size(), 1U);
    device.setCursor(Cursor::Hand);
    EXPECT_EQ(device.cursor(), Cursor::Hand);
    EXPECT_EQ(device.displayState(), DisplayState::Normal);
}

} // namespace
} // namespace tovik
