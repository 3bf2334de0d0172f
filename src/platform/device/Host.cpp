#include "platform/device/Host.h"

#include <SDL2/SDL.h>
#include <fmt/ranges.h>
#include <malloc.h>

#include "platform/audio/Audio.h"
#include "platform/controls/DeviceForm.h"
#include "platform/controls/ValidationQueue.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceEvents.h"
#include "platform/device/DevicePaths.h"
#include "platform/device/FrameLoop.h"
#include "platform/device/HostedGame.h"
#include "platform/device/InputQueue.h"
#include "platform/device/Languages.h"
#include "platform/device/UncaughtLog.h"
#include "platform/device/Window.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Stage.h"
#include "platform/input/InputProcessor.h"
#include "platform/io/Files.h"
#include "platform/io/InstanceLock.h"
#include "platform/io/IoPump.h"
#include "platform/motion/AnimationClock.h"
#include "platform/motion/TimerService.h"
#include "platform/render/Renderer.h"
#include "platform/text/TextSprite.h"

namespace tovik {
namespace {

/// How often the system's network links are looked at.
constexpr std::int64_t kNetworkProbeMs = 5000;
/// The longest sleep while inactive: the services still run this often.
constexpr std::int64_t kInactiveWakeMs = 100;

std::filesystem::path prepareStorage(const DeviceOptions& options) {
    std::filesystem::path folder = options.storage.empty() ? defaultStorageDirectory() : options.storage;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder)) {
        throw StartupError("cannot make the storage folder " + folder.string() + ": " +
                           (error ? error.message() : "it is not a folder"));
    }
    return folder;
}

} // namespace

/// What stays for the whole run, made before and let go of after everything else.
struct Host::Parts {
    UncaughtLog uncaught;
    std::unique_ptr<InstanceLock> lock;
    std::unique_ptr<FrameLoop> loop;
    std::unique_ptr<IoPump> io;
    std::unique_ptr<Audio> audio;
    InputQueue queued;
    Cursor shownCursor = Cursor::Arrow;
};

Host::Host(Setup setup, std::unique_ptr<HostedGame> game) : setup_(std::move(setup)), game_(std::move(game)) {
    log::setVerbose(setup_.options.verbose);
    // Under a file-size limit a save fails and is reported, and the old file stays, as on a full disk.
    files::failWritesPastSizeLimit();
#ifdef __GLIBC__
    // Pictures and their decoding buffers, megabytes each, are mapped apart and go back to the system when freed.
    // Left to adapt, the allocator's threshold rises past them and keeps them in the worker threads' heaps: some
    // 60 MB resident for nothing once the start-up's decoding is over.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
    if (!setup_.clock) {
        setup_.clock = std::make_shared<SystemClock>();
    }
    Clock::install(setup_.clock);
    Random::shared().reseed(setup_.seed);
    parts_ = std::make_unique<Parts>();
    parts_->uncaught.setListener([this](const std::string& message, const std::string&) {
        if (game_) {
            game_->uncaughtError(message);
        }
    });

    Device::Facts facts;
    facts.options = setup_.options;
    facts.storageDirectory = prepareStorage(setup_.options);
    std::string refused;
    parts_->lock = InstanceLock::acquire(facts.storageDirectory, &refused);
    if (!parts_->lock) {
        throw StartupError(refused);
    }
    facts.applicationDirectory =
        setup_.options.content.empty() ? findApplicationDirectory(executablePath()) : setup_.options.content;
    facts.languages = preferredLanguages(setup_.options.lang);
    if (!setup_.options.settings.empty()) {
        facts.settings = Settings::read(setup_.options.settings);
    }
    facts.network = setup_.network.value_or(probeNetworkType());
    nextNetworkProbeMs_ = setup_.clock->runMs() + kNetworkProbeMs;

    if (game_) {
        uncaught::guard("prepare", [&] { game_->prepare(facts.applicationDirectory); });
    }
    window_ = std::make_unique<Window>(Window::Setup{setup_.title, setup_.options.size, setup_.options.fullscreen});
    renderer_ = std::make_unique<Renderer>();
    parts_->io = std::make_unique<IoPump>(Directories(facts.applicationDirectory, facts.storageDirectory));
    AudioSettings sound;
    if (setup_.silent) {
        sound.driver = "dummy";
    }
    parts_->audio = std::make_unique<Audio>(sound);
    device_ = make<Device>(std::move(facts), window_.get());
    log::debug("Device: {}, languages [{}], content {}, storage {}, network {}, {} dpi",
               device_->isTablet() ? "tablet" : "phone", fmt::join(device_->preferredLanguages(), ", "),
               device_->applicationDirectory().string(), device_->storageDirectory().string(),
               networkTypeName(device_->networkType()), device_->screenDpi());

    DeviceForm::setTablet(device_->isTablet());
    const float width = game_ ? game_->stageWidth() : 1024;
    geometry_ = StageGeometry::fit(width, window_->drawableSize(), window_->size());
    renderer_->setViewport(window_->drawableSize().width, window_->drawableSize().height);
    stage_ = make<Stage>(geometry_.stageWidth, geometry_.stageHeight);
    input_ = make<InputProcessor>(*stage_);
    input_->setDeviceScale(geometry_.scale());
    TextSprite::setDefaultPixelScale(geometry_.scale());
    parts_->loop = std::make_unique<FrameLoop>(*setup_.clock);
    if (game_) {
        uncaught::guard("start", [&] { game_->start(*this); });
    }
    parts_->loop->restart();
}

Host::~Host() {
    if (game_) {
        uncaught::guard("stop", [&] { game_->stop(); });
    }
    if (parts_->io) {
        // What the game wrote last reaches the disk before the end.
        parts_->io->flush();
    }
    if (input_) {
        input_->dispose();
    }
    if (stage_) {
        stage_->dispose();
    }
    game_.reset();
    input_.reset();
    stage_.reset();
    if (device_) {
        device_->dispose();
    }
    device_.reset();
    renderer_.reset();
    window_.reset();
    parts_.reset();
    // The last user of SDL lets go of what SDL keeps for the whole process; another (a test's window) keeps it.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
        SDL_Quit();
    }
}

IoPump& Host::io() {
    return *parts_->io;
}
Audio& Host::audio() {
    return *parts_->audio;
}

const std::vector<std::string>& Host::errors() const {
    return parts_->uncaught.messages();
}

bool Host::tickOrIdle() {
    if (!tick()) {
        return false;
    }
    if (!device_->isActive()) {
        // A plain sleep: where the video driver cannot wait for events, SDL's wait looks every millisecond,
        // which costs a sleeping game a few per cent of a core. The next tick reads what came meanwhile.
        SDL_Delay(static_cast<Uint32>(kInactiveWakeMs));
    }
    return true;
}

void Host::run() {
    while (tickOrIdle()) {
        if (!device_->isActive()) {
            continue;
        }
        const std::int64_t wait = parts_->loop->msUntilNextStep();
        if (wait > 0 && !forceDrawing_) {
            SDL_WaitEventTimeout(nullptr, static_cast<int>(wait));
        }
    }
}

bool Host::tick() {
    pumpEvents();
    if (!running_) {
        return false;
    }
    if (!device_->isActive()) {
        pollServices();
        if (forceDrawing_ && !minimised_) {
            // The window was uncovered: the same picture again, as nothing has moved.
            draw();
            present();
        }
        return running_;
    }
    const int ran = parts_->loop->runDue([this] { step(); });
    if ((ran > 0 || forceDrawing_) && needsDrawing()) {
        draw();
        present();
    }
    return running_;
}

void Host::pumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        if (parts_->queued.offer(e)) {
            continue;
        }
        switch (e.type) {
        case SDL_QUIT:
            if (device_->requestExit()) {
                running_ = false;
            } else {
                log::debug("The exit was refused");
            }
            break;
        case SDL_WINDOWEVENT:
            // A window that was replaced (see `Window::resize`) may still report its end.
            if (e.window.windowID != window_->id()) {
                break;
            }
            switch (e.window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                setFocus(true, minimised_);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                setFocus(false, minimised_);
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
                setFocus(focused_, true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
                setFocus(focused_, false);
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                updateGeometry();
                break;
            case SDL_WINDOWEVENT_EXPOSED:
                forceDrawing_ = true;
                break;
            default:
                break;
            }
            break;
        default:
            break;
        }
    }
}

void Host::setFocus(bool focused, bool minimised) {
    focused_ = focused;
    minimised_ = minimised;
    const bool active = focused_ && !minimised_;
    if (active == device_->isActive()) {
        return;
    }
    if (active) {
        // The time of the pause is not caught up.
        parts_->loop->restart();
        forceDrawing_ = true;
    } else {
        // What was pressed before the pause is not delivered after it, and what is held now is let go.
        parts_->queued.clear();
        input_->releaseAll();
    }
    device_->setActive(active);
    // The stage hears it too, after the device: what follows the stage (the key states, the field's picture) knows
    // that no key-up or touch arrives while the game is away.
    const char* type = active ? device_events::ACTIVATE : device_events::DEACTIVATE;
    uncaught::guard(type, [&] { stage_->dispatchEventWith(type); });
}

void Host::updateGeometry() {
    const PixelSize drawable = window_->drawableSize();
    geometry_ = StageGeometry::fit(geometry_.stageWidth, drawable, window_->size());
    renderer_->setViewport(drawable.width, drawable.height);
    input_->setDeviceScale(geometry_.scale());
    TextSprite::setDefaultPixelScale(geometry_.scale());
    forceDrawing_ = true;
    uncaught::guard(display_events::RESIZE, [&] { stage_->setStageSize(geometry_.stageWidth, geometry_.stageHeight); });
}

void Host::step() {
    ++frame_;
    uncaught::guard("input", [this] { deliverInput(); });
    pollServices();
    uncaught::guard("animation", [] { AnimationClock::shared().advanceTime(FrameLoop::kStepSeconds); });
    if (game_) {
        uncaught::guard("step", [this] { game_->step(); });
    }
    // Each listener runs under its own guard: one that throws leaves the others their frame.
    stage_->advanceTime(FrameLoop::kStepSeconds);
    // Sizes settle before the picture is drawn, so that a change reaches its parents in the same frame.
    ValidationQueue::shared().validate();
    // Whatever lies under the pointer chooses the cursor.
    if (input_->cursor() != parts_->shownCursor) {
        parts_->shownCursor = input_->cursor();
        device_->setCursor(parts_->shownCursor);
    }
}

void Host::runFrame() {
    pumpEvents();
    if (!running_) {
        return;
    }
    if (device_->isActive()) {
        step();
    } else {
        pollServices();
    }
}

void Host::resizeWindow(PixelSize size) {
    window_->resize(size);
    // Not every video driver reports its own resize.
    updateGeometry();
}

void Host::deliverInput() {
    parts_->queued.deliver(*input_, geometry_, window_->size());
}

void Host::pollServices() {
    uncaught::guard("files and requests", [this] { parts_->io->poll(); });
    uncaught::guard("sound", [this] { parts_->audio->poll(); });
    uncaught::guard("timers", [] { TimerService::shared().poll(); });
    if (!setup_.network && setup_.clock->runMs() >= nextNetworkProbeMs_) {
        nextNetworkProbeMs_ = setup_.clock->runMs() + kNetworkProbeMs;
        device_->setNetworkType(probeNetworkType());
    }
}

bool Host::needsDrawing() const {
    return forceDrawing_ || stage_->requiresRedraw();
}

void Host::draw() {
    uncaught::guard("draw", [this] {
        renderer_->render(*stage_);
        drawCalls_ = renderer_->drawCalls();
        driverMs_ = renderer_->driverMs();
    });
    ++drawings_;
    forceDrawing_ = false;
}

void Host::present() {
    window_->swap();
}

PixelImage Host::readScreen() const {
    return renderer_->readPixels();
}

} // namespace tovik
