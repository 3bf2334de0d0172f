/*
 * Loads the built content once for the test program and gives each test its own stage, input and
 * model world. The shared content is made by the first SetUp, and both its loading loop and the
 * tests' step run through the same frame function, which moves the manual clock, replies, timers
 * and animations together. makeWorld registers a new world before any records are read into it,
 * and TearDown empties the shared services before it drops the models.
 */
#include "MapFixture.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "assets/anim/AnimManager.h"
#include "assets/content/AssetList.h"
#include "assets/loading/AssetServices.h"
#include "assets/loading/LoaderManager.h"
#include "assets/localization/ApplicationLocale.h"
#include "assets/localization/ILocalizationController.h"
#include "assets/store/Assets.h"
#include "assets/store/FontManager.h"
#include "model/services/GameServices.h"
#include "platform/core/Json.h"
#include "platform/io/Files.h"
#include "platform/io/HttpClient.h"
#include "platform/motion/AnimationClock.h"
#include "platform/motion/TimerService.h"
#include "ui/extension/AvatarLoader.h"

namespace tovik::testing {
namespace {

/// The English texts of the content build, answered as the running localization does.
class EnglishTexts : public ILocalizationController {
public:
    explicit EnglishTexts(Value texts) : texts_(std::move(texts)) {}
    void setGender(std::string_view) override {}
    void init(std::shared_ptr<IFileLoader>, bool) override {}
    [[nodiscard]] std::string getLocale(std::string_view branch, std::string_view key,
                                        std::span<const Value> = {}) const override {
        // A value that is not text answers with its own address: branch "map" and key "title" give
        // "map|title".
        const Value& text = texts_[branch][key];
        return text.isText() ? *text.text() : std::string(branch) + "|" + std::string(key);
    }
    [[nodiscard]] std::string getLocaleInURLEncode(std::string_view branch, std::string_view key,
                                                   std::span<const Value> args = {}) const override {
        return getLocale(branch, key, args);
    }
    [[nodiscard]] bool hasLocale(std::string_view branch, std::string_view key) const override {
        return texts_[branch][key].isText();
    }
    [[nodiscard]] const std::string& localeIdent() const override { return ident_; }
    [[nodiscard]] Value getSourceObject(std::string_view branch) const override { return texts_[branch]; }

private:
    Value texts_;
    std::string ident_ = "en_US";
};

/// The content of the whole test program, loaded on first use and kept.
struct Content {
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(1'700'000'000'000);
    std::unique_ptr<HttpClient> http;
    bool ready = false;
    std::string faults;

    Content() {
        // Goes in first, so that whatever below asks for the time gets the manual clock.
        Clock::install(clock);
        http = std::make_unique<HttpClient>(TOVIK_CONTENT_DIR);
        // The services get a raw pointer, which stays valid because content() never frees this
        // object.
        AssetServices::setHttp(http.get());
        AssetServices::setApplicationDirectory(TOVIK_CONTENT_DIR);
        AvatarLoader::setHttpClient(http.get());
        // Without the locale file the texts are an empty object and lookups give their fallback.
        const auto english =
            files::readText(std::filesystem::path(TOVIK_CONTENT_DIR) / "data/locale/locale_en_US.json");
        ApplicationLocale::setLocale(make<EnglishTexts>(english ? parseJson(*english) : Value::object()));
        static const FontManager fonts;
        (void)fonts;
        Assets::instance().init([this] { ready = true; },
                                [this](const std::string& f) {
                                    // A failure ends the waiting loop too; its text is thrown only
                                    // if the map's own texture is absent.
                                    faults = f;
                                    ready = true;
                                });
        // Gives up after 5000 rounds. Each sleeps for at least 1 ms of real time while the manual
        // clock moves by 16.
        for (int i = 0; i < 5000 && !ready; ++i) {
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The level buttons show the bear, as on the map of the game, which completes the animations before it shows.
        AnimManager::inst().finishDecoding();
        // Pieces that the map does not use may be missing; the map's own must be there.
        if (!ready || !Assets::instance().getTexture("green_up")) {
            throw std::runtime_error("the content did not load: " + faults);
        }
    }
    // The clock moves before the polls, so timers see the new time in the same frame. Sixty frames
    // add 960 ms to the manual clock and 1.0 to the animation clock.
    void frame() {
        clock->advance(16);
        http->poll();
        TimerService::shared().poll();
        AnimationClock::shared().advanceTime(1.0 / 60);
    }
};

Content& content() {
    // Kept until the process ends. If the constructor throws, the static stays unset and the next
    // call tries again.
    static Content* shared = new Content();
    return *shared;
}

} // namespace

Value parseJson(std::string_view text) {
    std::string error;
    auto value = json::parse(text, &error);
    if (!value) {
        throw std::runtime_error("bad JSON in test: " + error);
    }
    return *value;
}

Value mapRecords(int count) {
    Value records = Value::array();
    // Two by three tiles of 512 make 1024 by 1536, and y -1536 puts the lower edge at 0.
    records.push(parseJson(R"({"type": "background", "tileAsset": "map_{0}.ctex", "tileSize": 512,
        "tileColumns": 2, "tileRows": 3, "tileScale": 1, "x": 0, "y": -1536, "width": 1024, "height": 1536})"));
    for (int number = 1; number <= count; ++number) {
        // Odd levels stand at x 700 and even ones at 300. Level 5, at y -1350, is the last inside
        // the background.
        records.push(Value::object({{"type", "level"},
                                    {"ident", std::to_string(number)},
                                    {"x", 300 + (number % 2) * 400},
                                    {"y", -150 - 300 * (number - 1)}}));
    }
    return records;
}

void MapTest::SetUp() {
    content();
    Clock::install(content().clock);
    stage = make<Stage>(1024, 768);
    input = make<InputProcessor>(*stage);
}

void MapTest::TearDown() {
    // The stage is null when a derived SetUp stopped before calling this class's own.
    if (stage) {
        stage->dispose();
        input->dispose();
    }
    AnimationClock::shared().clear();
    // Timers are polled once more while the world and player still exist.
    TimerService::shared().poll();
    GameServices::reset();
    player.reset();
    world.reset();
    root.reset();
}

void MapTest::makeWorld(const Value& records, const Value& playerState) {
    root = make<DataBase>();
    world = make<WorldData>();
    root->addChild(world);
    GameServices::setWorld(world);
    Value config = Value::object();
    config["level_protos"] = records;
    world->readConfiguration(config);
    player = make<UserData>(true);
    // The id is read before the player joins the world and the state after it, when the level
    // catalogue is already filled.
    player->readExternal(Value::object({{"id", "player"}}));
    world->addChild(player);
    if (playerState.size() > 0) {
        player->readExternal(playerState);
    }
}

// The player's own friend lists stay untouched; a test that needs them reads "appFriends" or
// "nonGiftedFriends" into the player.
std::shared_ptr<UserData> MapTest::addFriend(const std::string& id, const Value& state) {
    auto user = make<UserData>(false);
    user->readExternal(Value::object({{"id", id}}));
    world->addChild(user);
    user->readExternal(state);
    return user;
}

void MapTest::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        content().frame();
    }
}

} // namespace tovik::testing
