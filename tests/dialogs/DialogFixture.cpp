/*
 * Starts the layout framework and the dialog manager on a new stage for each test and puts the
 * process-wide state back afterwards. A test supplies layouts through addLayouts or
 * addGameContent, both of which finish by starting UIManager with the fixture's textures, texts
 * and sounds. From then on time moves through step, touches go in through tap and press, and
 * results are read from the collected log lines and the order of the layer. The managers, clock
 * and queues are shared by all tests of the process, so whatever SetUp installs has to be undone
 * in TearDown.
 */
#include "DialogFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "assets/localization/LocaleText.h"
#include "dialogs/FriendViews.h"
#include "model/settings/ApplicationProperties.h"
#include "platform/controls/Theme.h"
#include "platform/controls/ValidationQueue.h"
#include "platform/core/Json.h"
#include "platform/core/Loose.h"
#include "platform/io/Bytes.h"
#include "platform/io/Gzip.h"
#include "platform/motion/AnimationClock.h"
#include "platform/motion/TimerService.h"
#include "platform/render/PictureFile.h"
#include "platform/render/TextureAtlas.h"
#include "platform/text/FontLibrary.h"
#include "shell/dialog/CustomizationController.h"
#include "shell/dialog/Dialog.h"
#include "shell/frame/BoosterButton.h"
#include "ui/controller/UIController.h"
#include "ui/managers/UIManager.h"
#include "ui/managers/UIVariablesManager.h"
#include "ui/neighbours/LayoutElementTypes.h"

namespace tovik::testing {

bool AnyTextures::loadAtlas(const std::string& path) {
    if (!std::filesystem::exists(path + ".png") || !std::filesystem::exists(path + ".xml")) {
        return false;
    }
    std::ifstream file(path + ".xml");
    std::stringstream xml;
    xml << file.rdbuf();
    auto atlas = std::make_shared<TextureAtlas>(Texture::fromPixels(loadPicture(path + ".png")),
                                                TextureAtlas::parse(xml.str(), path), path);
    // The atlas's textures go into the same map that getTextureByKey looks in first, so they win
    // over the plain square. A name already there, from an earlier atlas or an earlier request, is
    // replaced.
    for (const std::string& name : atlas->names()) {
        made[name] = atlas->texture(name);
    }
    // Keeps the atlas itself alive as long as this manager.
    atlases.push_back(atlas);
    return true;
}

std::shared_ptr<Texture> AnyTextures::getTextureByKey(std::string_view key) const {
    // operator[] adds an empty entry for an unknown key, which is then filled. A second request
    // for that key therefore returns the same texture, and the result is not null for a key that
    // no atlas has. The map is mutable so that this const method can fill it.
    auto& texture = made[std::string(key)];
    if (!texture) {
        PixelImage pixels{32, 32, std::vector<std::uint8_t>(32 * 32 * 4, 0xC0)};
        texture = Texture::fromPixels(std::move(pixels));
    }
    return texture;
}

std::string TableTexts::translate(std::string_view key, std::span<const Value> args) const {
    auto found = texts.find(key);
    // An unknown key becomes the text itself and still goes through the argument step.
    const std::string text = found == texts.end() ? std::string(key) : found->second;
    return locale_text::resolveArguments(text, args, "en_US");
}

std::string TableLocale::getLocale(std::string_view branch, std::string_view key, std::span<const Value> args) const {
    if (!hasLocale(branch, key)) {
        // A text that is missing or empty comes back as "branch|key" with its arguments unused.
        // The single bar differs from the table's "::", so a view showing it reveals which text
        // was not found.
        return std::string(branch) + "|" + std::string(key);
    }
    return texts_->translate(std::string(branch) + "::" + std::string(key), args);
}

std::string TableLocale::getLocaleInURLEncode(std::string_view branch, std::string_view key,
                                              std::span<const Value> args) const {
    return locale_text::uriEncode(getLocale(branch, key, args));
}

bool TableLocale::hasLocale(std::string_view branch, std::string_view key) const {
    const auto found = texts_->texts.find(std::string(branch) + "::" + std::string(key));
    // An empty text counts as absent, which is what sends getLocale to its fallback.
    return found != texts_->texts.end() && !found->second.empty();
}

void TableTexts::loadLocale(const std::string& path) {
    std::ifstream file(path);
    std::stringstream json;
    json << file.rdbuf();
    const Value locale = json::parse(json.str()).value();
    // Flattens two levels into one table: {"ui": {"ok": "OK"}} becomes "ui::ok" with the text
    // "OK". Top-level entries that are no objects and inner values that are no text are passed
    // over, and a key loaded twice keeps the later text.
    for (const auto& [branch, entries] : locale.members()) {
        if (!entries.isObject()) {
            continue;
        }
        for (const auto& [key, text] : entries.members()) {
            if (text.isText()) {
                texts[branch + "::" + key] = loose::toText(text);
            }
        }
    }
}

void DialogTest::SetUp() {
    clock = std::make_shared<ManualClock>();
    Clock::install(clock);
    Theme::setCurrent(nullptr);
    // The static's initialiser runs once per process, so the fonts are registered for the first
    // test and stay for the later ones.
    static const bool fonts = [] {
        FontLibrary& library = FontLibrary::shared();
        library.registerFile("Dosis", "/usr/share/fonts/opentype/dosis/Dosis-SemiBold.otf");
        library.registerFile("Dosis", "/usr/share/fonts/opentype/dosis/Dosis-Bold.otf", FontStyle::Bold);
        library.setDefaultFace("Dosis");
        return true;
    }();
    (void)fonts;
    // The observer captures this fixture, so TearDown has to put the previous one back before the
    // fixture is destroyed.
    previousObserver_ = log::setObserver([this](log::Level, std::string_view line) { logLines.emplace_back(line); });
    stage = make<Stage>(1024, 768);
    input = make<InputProcessor>(*stage);
    UIManager::inst().reset();
    UIVariablesManager::current().reset();
    UIController::inst().debugDrawVisible = false;
    UIController::inst().setStage(stage);
    UIController::inst().resize();
    // The game's own view types, as the running game registers them.
    NeighbourViewTypes views;
    views.boosterButton = [](const Value& description) { return make<BoosterButton>(description); };
    addFriendViews(views);
    registerLayoutElementTypes(views);
    DialogManager::reset();
    CustomizationController::reset();
    layer = make<UIScreenSizeContainer>(false, true);
    stage->addChild(layer);
    DialogManager::setDefaultContainer(layer);
}

void DialogTest::TearDown() {
    // Dialogs go before the stage that shows them. The shared queue, animations and timers are run
    // or emptied after the disposals, so that work left by this test's views does not reach the
    // next test.
    DialogManager::reset();
    CustomizationController::reset();
    stage->dispose();
    input->dispose();
    ValidationQueue::shared().validate();
    AnimationClock::shared().clear();
    TimerService::shared().poll();
    UIManager::inst().reset();
    UIVariablesManager::current().reset();
    log::setObserver(previousObserver_);
    Clock::install(std::make_shared<SystemClock>());
    if (wasMobile_) {
        // The exchange also empties the saved value. Without a call to asPhoneBuild nothing was
        // saved and the setting is left alone.
        ApplicationProperties::IS_MOBILE = *std::exchange(wasMobile_, std::nullopt);
    }
}

void DialogTest::asPhoneBuild() {
    // Only the first call saves the setting; a second one would save the true written here and
    // lose the original.
    if (!wasMobile_) {
        wasMobile_ = ApplicationProperties::IS_MOBILE;
    }
    ApplicationProperties::IS_MOBILE = true;
}

void DialogTest::addLayouts(std::string_view json) {
    UIManager::inst().addPrototype(json::parse(json).value());
    // init comes after the prototypes have been added.
    UIManager::inst().init(textures, texts, sounds);
}

void DialogTest::addGameContent() {
    const std::string content = TOVIK_CONTENT_DIR;
    // The assertions return from this method alone, so a caller that must stop as well has to
    // check for the failure itself.
    ASSERT_TRUE(textures->loadAtlas(content + "/img/atlasses/prototype_atlas_ui")) << "no content build";
    texts->loadLocale(content + "/data/locale/locale_en_US.json");
    const std::string path = content + "/data/gui.json.gz";
    std::ifstream file(path, std::ios::binary);
    ASSERT_TRUE(file) << "no built layouts at " << path;
    std::stringstream bytes;
    bytes << file.rdbuf();
    const std::string packed = bytes.str();
    const Bytes raw(packed.begin(), packed.end());
    const auto text = gzip::decompress(raw);
    ASSERT_TRUE(text) << path;
    UIManager::inst().addPrototype(json::parse(textOf(*text)).value());
    UIManager::inst().init(textures, texts, sounds);
}

void DialogTest::step(int frames) {
    // In a frame the clock moves first, then due timers run, then animations, and validation comes
    // last so that it sees what the others changed. Clock and animations advance by slightly
    // different amounts: 60 frames add 960 to the clock and 1 to the animation time.
    for (int i = 0; i < frames; ++i) {
        clock->advance(16);
        TimerService::shared().poll();
        AnimationClock::shared().advanceTime(1.0 / 60);
        ValidationQueue::shared().validate();
    }
}

void DialogTest::tap(float x, float y) {
    input->pointer(PointerAction::Press, 1, {x, y});
    input->pointer(PointerAction::Release, 1, {x, y});
}

void DialogTest::press(UIComponent& button) {
    const Rect area = button.bounds(stage.get());
    // The touch goes to the stage point through the input processor, not to the button itself.
    // Whatever lies over the button at that point can take it, which the shade tests depend on.
    tap(area.x + area.width / 2, area.y + area.height / 2);
}

int DialogTest::linesContaining(std::string_view text) const {
    int count = 0;
    for (const std::string& line : logLines) {
        // Counts lines, so a line holding the text twice adds one.
        count += line.find(text) != std::string::npos ? 1 : 0;
    }
    return count;
}

std::vector<std::string> DialogTest::layerOrder() const {
    std::vector<std::string> order;
    // The shade is recognised by its address and a dialog by its container. Queued dialogs do not
    // appear, and a child that is neither shade nor opened dialog is left out.
    for (const auto& child : layer->children()) {
        if (child.get() == &DialogManager::shade()) {
            order.emplace_back("shade");
            continue;
        }
        for (const auto& dialog : DialogManager::opened()) {
            if (dialog->container() == child.get()) {
                order.push_back(dialog->dialogKey());
            }
        }
    }
    return order;
}

} // namespace tovik::testing
