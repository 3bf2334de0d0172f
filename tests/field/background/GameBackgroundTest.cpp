/*
 * Loads background pictures from files the test writes and follows a background through loading,
 * shown and cleared, including the plain fill that stands in for a picture that fails. Two
 * counters tell the ways of hearing about it apart: one counts the ready callbacks handed to init,
 * the other the event sent to listeners. Loading needs frames to pass, so a test calls init, steps
 * frames until the state is Shown, and only then looks at the result. The last test puts a
 * background without a file under a whole scene.
 */
#include "field/background/GameBackground.h"
#include "assets/AssetWorld.h"
#include "field/FieldFixture.h"
#include "platform/display/Image.h"
#include "platform/io/LogCapture.h"
#include "platform/render/CompressedTexture.h"

#include <gtest/gtest.h>

namespace tovik::testing {
namespace {

/// A backgrounds folder served from the test's own directory, and a background that counts what it tells.
class Backgrounds : public AssetWorld {
protected:
    Backgrounds() {
        ApplicationProperties::setSkinSource([] { return std::string("scene.character.height=160\n"); });
        ApplicationProperties::resetSkinProperties();
        LoaderManager::current().initialize("");
    }
    // This body runs before the base class is torn down, so the background is disposed while the
    // asset world still exists. It stays null in a test that makes its own background.
    ~Backgrounds() override {
        if (background) {
            background->dispose();
        }
    }

    /// A 100 by 50 picture under the ident.
    void writePicture(const std::string& ident) {
        write("img/backgrounds/" + ident + ".ctex", compressed_texture::encode(solidPicture(100, 50), {}));
    }
    // An earlier background is only let go of here, not disposed, so a test that makes several
    // disposes each one before the next.
    void makeBackground(const std::string& ident) {
        background = make<GameBackground>(ident);
        background->addEventListener(GameBackground::FILL_COLOR_READY, background.get(), [this](Event&) { ++told; });
    }
    std::function<void()> counter() {
        return [this] { ++readies; };
    }
    // Shown covers the plain fill too, so a true result does not prove that the picture loaded;
    // tests that care ask showsPlainFill as well.
    bool untilShown() {
        return frameUntil([&] { return background->state() == GameBackground::State::Shown; });
    }

    Ref<GameBackground> background;
    int told = 0;
    int readies = 0;
};

TEST_F(Backgrounds, TwoInitsLoadOnceAndShowOnePictureAtItsPlaceAndScale) {
    writePicture("01_houses");
    makeBackground("01_houses");
    ASSERT_NE(background->touchZone(), nullptr);
    EXPECT_FLOAT_EQ(background->touchZone()->bounds(background.get()).width, 640);
    EXPECT_FLOAT_EQ(background->touchZone()->bounds(background.get()).height, 920);
    EXPECT_NE(background->hitTest({320, 460}), nullptr) << "the clear quad takes the touches over the field";

    background->init(counter());
    auto* asset = background->asset();
    background->init(counter());
    EXPECT_EQ(background->asset(), asset) << "a second init must not start a second load";
    EXPECT_EQ(readies, 0) << "never inside the call";
    EXPECT_EQ(background->state(), GameBackground::State::Loading);

    ASSERT_TRUE(untilShown());
    // One more frame gives a doubled event or callback the chance to turn up in the counts. Two
    // inits make two callbacks but a single event.
    frame();
    EXPECT_EQ(told, 1);
    EXPECT_EQ(readies, 2);
    ASSERT_NE(background->picture(), nullptr);
    EXPECT_EQ(background->touchZone(), nullptr);
    EXPECT_EQ(background->numChildren(), 1);
    const Rect at = background->picture()->bounds(background.get());
    EXPECT_FLOAT_EQ(at.x, -520);
    EXPECT_FLOAT_EQ(at.y, -115);
    // The picture is drawn at 1.14 times its size: 100 by 50 becomes 114 by 57. That factor has no
    // exact float value, hence the tolerance.
    EXPECT_NEAR(at.width, 114, 1e-3);
    EXPECT_NEAR(at.height, 57, 1e-3);
    EXPECT_FALSE(background->showsPlainFill());
    EXPECT_EQ(background->fillColour(), 0xFFFFFFu);
}

TEST_F(Backgrounds, ClearKeepsOrDropsTheFileForTheNextInit) {
    writePicture("02_forest");
    makeBackground("02_forest");
    background->init(counter());
    ASSERT_TRUE(untilShown());

    // Without the flag the file stays: the picture comes back at once, and is told on a later frame.
    background->clear(false);
    EXPECT_EQ(background->picture(), nullptr);
    auto* kept = background->asset();
    ASSERT_NE(kept, nullptr);
    background->init(counter());
    EXPECT_EQ(background->asset(), kept);
    EXPECT_NE(background->picture(), nullptr);
    EXPECT_EQ(told, 1);
    frame();
    EXPECT_EQ(told, 2);
    // One callback from the first init and one from this one. The init further down passes an
    // empty function, so after it only the event count can grow.
    EXPECT_EQ(readies, 2);

    // With the flag the file goes and the next init loads it again.
    background->clear(true);
    EXPECT_EQ(background->asset(), nullptr);
    background->init({});
    EXPECT_EQ(background->picture(), nullptr);
    EXPECT_EQ(background->state(), GameBackground::State::Loading);
    ASSERT_TRUE(untilShown());
    EXPECT_EQ(told, 3);
}

TEST_F(Backgrounds, AClearBeforeThePictureCameDropsOnlyTheFile) {
    writePicture("03_lake");
    makeBackground("03_lake");
    background->init(counter());
    background->clear(true);
    EXPECT_EQ(background->asset(), nullptr);
    // Enough frames for the dropped load to show itself if it were still going to; neither a
    // picture nor an event may come of it.
    for (int i = 0; i < 20; ++i) {
        frame();
    }
    EXPECT_EQ(background->picture(), nullptr);
    EXPECT_EQ(told, 0);
    background->init({});
    ASSERT_TRUE(untilShown());
    EXPECT_EQ(told, 1);
    // The second init brought no callback, so this one is the counter from the first init, which
    // was kept across the clear.
    EXPECT_EQ(readies, 1) << "the first caller still hears of the picture";
}

// A picture that does not come must not hold the level's start: it is logged, a plain fill stands in, and a later
// init tries the file again.
TEST_F(Backgrounds, APictureThatFailsIsLoggedAndAPlainFillStandsIn) {
    write("img/backgrounds/broken.ctex", std::string_view("not a texture"));
    struct Case {
        const char* ident;
        const char* why;
    };
    for (const Case& c : {Case{"missing", "no such file"}, Case{"../escape", "a refused ident"},
                          Case{"broken", "bytes that are no texture"}}) {
        SCOPED_TRACE(c.why);
        LogCapture log;
        // The counters belong to the fixture and the loop shares them, so each case starts from
        // zero.
        told = readies = 0;
        makeBackground(c.ident);
        background->init(counter());
        ASSERT_TRUE(untilShown());
        EXPECT_EQ(readies, 1);
        EXPECT_EQ(told, 1);
        EXPECT_TRUE(background->showsPlainFill());
        EXPECT_EQ(background->picture(), nullptr);
        EXPECT_EQ(background->touchZone(), nullptr);
        EXPECT_TRUE(log.contains("a plain fill stands in")) << log.all();
        background->dispose();
    }

    makeBackground("missing");
    background->init({});
    ASSERT_TRUE(untilShown());
    // With the fill already shown, an init starts no load. It takes a clear first, even one that
    // keeps the file, before the next init looks for the picture again.
    background->init({});
    EXPECT_EQ(background->state(), GameBackground::State::Shown) << "the fill is shown: nothing more to do";
    writePicture("missing");
    background->clear(false);
    background->init({});
    ASSERT_TRUE(untilShown());
    EXPECT_FALSE(background->showsPlainFill());
    EXPECT_NE(background->picture(), nullptr);
}

TEST_F(Backgrounds, TheFieldStartsOverAMissingPictureWithTheBackgroundAtTheBottom) {
    LogCapture log;
    auto picture = make<GameBackground>(std::string("nowhere"));
    Random random(3);
    GameSceneServices services;
    services.random = &random;
    services.background = picture;
    auto scene =
        make<GameScene>(LevelFile::parse(levelText({std::vector<std::string>(11, "1")}, 5), "bg.xml"), services);
    int loaded = 0;
    scene->addEventListener(GameSceneEvent::GAME_LOADED, scene.get(), [&](Event&) { ++loaded; });
    // The scene is never put on a stage: the test calls both start steps itself, the content
    // first.
    scene->initContent();
    scene->handler_addedToStage();
    ASSERT_TRUE(frameUntil([&] { return loaded > 0; }));
    EXPECT_EQ(loaded, 1);
    ASSERT_GT(scene->BACKGROUND_LAYER->numChildren(), 0);
    EXPECT_EQ(scene->BACKGROUND_LAYER->childAt(0), picture.get());
    EXPECT_TRUE(picture->showsPlainFill());
    scene->dispose();
    // Disposing the scene clears the background it was given; the test's own reference is what
    // lets the state still be read.
    EXPECT_EQ(picture->state(), GameBackground::State::Cleared);
}

} // namespace
} // namespace tovik::testing
