/*
 * Builds a fresh user interface around each test and takes it down afterwards, with in-memory
 * textures and texts. SetUp installs a manual clock and a log observer, then creates the stage and
 * input and resets the shared managers; TearDown disposes of the stage and input, then puts the
 * observer and a system clock back. In between, a test loads documents, moves time with step,
 * clicks with tap and reads the outcome from the fakes and logLines.
 */
#include "UiFixture.h"

#include "platform/core/Loose.h"
#include "ui/managers/UITweenManager.h"

namespace tovik::testing {

void FakeTextures::add(const std::string& key, int width, int height, std::uint32_t rgba) {
    PixelImage pixels{width, height, {}};
    // The cast comes first so that the product is computed in std::size_t rather than int. The
    // colour is read from the high byte down: 0x3080E0FF fills each pixel with 0x30, 0x80, 0xE0,
    // 0xFF.
    pixels.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < pixels.rgba.size(); i += 4) {
        pixels.rgba[i] = static_cast<std::uint8_t>(rgba >> 24);
        pixels.rgba[i + 1] = static_cast<std::uint8_t>(rgba >> 16);
        pixels.rgba[i + 2] = static_cast<std::uint8_t>(rgba >> 8);
        pixels.rgba[i + 3] = static_cast<std::uint8_t>(rgba);
    }
    textures[key] = Texture::fromPixels(std::move(pixels));
}

std::shared_ptr<Texture> FakeTextures::getTextureByKey(std::string_view key) const {
    auto found = textures.find(key);
    return found == textures.end() ? nullptr : found->second;
}

std::string FakeTranslations::translate(std::string_view key, std::span<const Value> args) const {
    // Recorded before the lookup, so keys without a text are listed too.
    asked.emplace_back(key);
    auto found = texts.find(key);
    std::string text = found == texts.end() ? std::string(key) : found->second;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        // Replaces the first occurrence of each mark only: "{0} of {1}" with 3 and 5 becomes "3 of
        // 5". An argument without a mark is ignored.
        if (auto at = text.find(mark); at != std::string::npos) {
            text.replace(at, mark.size(), loose::toText(args[i]));
        }
    }
    return text;
}

void UiTest::SetUp() {
    clock = std::make_shared<ManualClock>();
    Clock::install(clock);
    Theme::setCurrent(nullptr);
    // The font library is shared by the whole process, so the static initialiser registers the
    // faces once, in the first SetUp.
    static const bool fonts = [] {
        FontLibrary& library = FontLibrary::shared();
        library.registerFile("Dosis", "/usr/share/fonts/opentype/dosis/Dosis-SemiBold.otf");
        library.registerFile("Dosis", "/usr/share/fonts/opentype/dosis/Dosis-Bold.otf", FontStyle::Bold);
        library.setDefaultFace("Dosis");
        return true;
    }();
    (void)fonts;
    // The observer captures this fixture, so TearDown must restore the previous one before the
    // fixture is destroyed.
    previousObserver_ = log::setObserver([this](log::Level, std::string_view line) { logLines.emplace_back(line); });
    stage = make<Stage>(1024, 768);
    input = make<InputProcessor>(*stage);
    UIManager::inst().reset();
    UIVariablesManager::current().reset();
    UIController::inst().debugDrawVisible = false;
    UIController::inst().setStage(stage);
    UIController::inst().resize();
    registerLayoutElementTypes();
}

void UiTest::TearDown() {
    stage->dispose();
    input->dispose();
    validate();
    AnimationClock::shared().clear();
    TimerService::shared().poll();
    UIManager::inst().reset();
    UIVariablesManager::current().reset();
    log::setObserver(previousObserver_);
    Clock::install(std::make_shared<SystemClock>());
}

Value UiTest::parse(std::string_view json) {
    return json::parse(json).value();
}

void UiTest::addDocuments(std::string_view json) {
    UIManager::inst().addPrototype(parse(json));
    UIManager::inst().init(textures, translations, sounds);
}

void UiTest::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // The manual clock takes whole milliseconds, the animation clock exact sixtieths: after 60
        // frames the first has moved 960 ms and the second one second.
        clock->advance(16);
        TimerService::shared().poll();
        AnimationClock::shared().advanceTime(1.0 / 60);
        validate();
    }
}

void UiTest::tap(float x, float y) {
    input->pointer(PointerAction::Press, 1, {x, y});
    input->pointer(PointerAction::Release, 1, {x, y});
}

int UiTest::linesContaining(std::string_view text) const {
    int count = 0;
    for (const std::string& line : logLines) {
        // Counts lines, not occurrences: a line holding the text twice adds one.
        count += line.find(text) != std::string::npos ? 1 : 0;
    }
    return count;
}

} // namespace tovik::testing
