/*
 * Runs the start-up loading of Assets against an application directory that the fixture fills with
 * tiny files. A test first alters files where it needs to, then calls init() and turns frames
 * until the ready callback or a fault arrives, and finally looks textures, fonts and animations up
 * through the managers. Loading files and decoding animations are separate stages: ready is
 * reported when the files are in, while the clips appear later, either through finishDecoding() or
 * after a fixed number of frames. The last test needs no init(), because embedded pictures and
 * fonts are loaded on request.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "AssetWorld.h"
#include "assets/anim/AnimDecoder.h"
#include "assets/getters/ResourceManager.h"
#include "assets/store/EmbeddedFiles.h"
#include "assets/store/FontManager.h"
#include "platform/io/Files.h"
#include "platform/io/LogCapture.h"
#include "platform/render/CompressedTexture.h"
#include "platform/render/Texture.h"
#include "platform/text/BitmapFont.h"

namespace tovik {
namespace {

using testing::AssetWorld;

// Builds an atlas description whose 4x4 sub-textures lie side by side in the top row: three names
// get x = 0, 4 and 8. The pictures written by the fixture are 32 wide, so at most eight names fit.
std::string atlas(std::string_view image, std::initializer_list<std::string_view> names) {
    std::string xml = "<TextureAtlas imagePath=\"" + std::string(image) + "\">\n";
    int x = 0;
    for (const std::string_view name : names) {
        xml += "  <SubTexture name=\"" + std::string(name) + "\" x=\"" + std::to_string(x) +
               "\" y=\"0\" width=\"4\" height=\"4\"/>\n";
        x += 4;
    }
    return xml + "</TextureAtlas>\n";
}

// Describes a bitmap font with a single glyph, character 48, the digit 0. The page name must match
// a picture stored beside the .fnt file, and the 32x32 scale matches the pictures the fixture
// writes.
std::string digitsFont(std::string_view face, std::string_view page) {
    return "info face=\"" + std::string(face) +
           "\" size=16\ncommon lineHeight=20 base=16 scaleW=32 scaleH=32 pages=1\n" + "page id=0 file=\"" +
           std::string(page) + "\"\nchars count=1\n" +
           "char id=48 x=0 y=0 width=8 height=16 xoffset=0 yoffset=2 xadvance=10 page=0\n";
}

/// An application directory with every start-up file and embedded animation, all of them small.
class StartupStore : public AssetWorld {
protected:
    // The names are chosen for the lookup test: the puff frames are spread over two atlases and
    // listed out of order, and "puffin" shares only part of their prefix. Adding a picture or a
    // sub-texture here changes the total of 15 which that test expects.
    void SetUp() override {
        const Bytes ctex = compressed_texture::encode(testing::solidPicture(32, 32), {});
        const Bytes png = encodePng(testing::solidPicture(32, 32));
        write("img/atlasses/prototype_atlas_ui.xml",
              atlas("prototype_atlas_ui.png", {"gui/thumb", "explosions/puff_02", "explosions/puff_01"}));
        write("img/atlasses/prototype_atlas_ui.png", png);
        write("img/atlasses/prototype_atlas.xml",
              atlas("prototype_atlas.ctex", {"bubbles/ball_0", "explosions/puff_03", "explosions/puffin"}));
        write("img/atlasses/prototype_atlas.ctex", ctex);
        write("img/atlasses/map_level_button.ctex", ctex);
        write("img/atlasses/map_level_button_atlas.xml", atlas("map_level_button.ctex", {"gray_up", "star_1"}));
        write("img/atlasses/map_level_button_font.fnt", digitsFont("level_font", "map_level_button.ctex"));
        write("img/map/limiter.png", png);
        write("img/particle_1.ctex", ctex);
        write("img/particle_2.ctex", ctex);
        write("img/particle_bubble.png", png);
        write("embedded/skin.properties", "# Map\nmap.level.button.locked=gray\n");
        // Every animation in the table gets an archive, since a single missing one stops the
        // start. pathOf() is dereferenced unchecked, so each member of the table must have a path.
        for (const EmbeddedAnimation& animation : Assets::ANIMATIONS) {
            // These two members get the bubbles archive instead of the single clip one; the first
            // test relies on it when it expects two results from the "tutorial" decoder.
            const bool bundle = animation.member == "anim_bubbles" || animation.member == "anim_tutorial";
            write(std::string(*EmbeddedFiles::pathOf(animation.member)),
                  testing::archiveBytes(bundle ? "bubbles.json" : "clip.json"));
        }
    }

    int ready = 0;
    std::vector<std::string> faults;
    // Starts the loading and returns at once. Both callbacks capture the fixture, so their outcome
    // is read from ready and faults after frames have run.
    void init() {
        Assets::instance().init([this] { ++ready; }, [this](const std::string& f) { faults.push_back(f); });
    }
};

// Keys of clips that must exist once decoding is complete. They are clip names and not archive
// names: "Fly", for instance, comes out of Firefly.zip.
constexpr std::array kStartAnimations{"zabble",         "tovik",          "Fly",          "PreloaderDialog",
                                      "MapLevelButton", "Bubbles_Flower", "Bubbles_Cloud"};

// Counts how many of the seven keys have data, so 0 means nothing has been handed over yet and 7
// means everything has.
std::size_t decodedAnimations() {
    return static_cast<std::size_t>(
        std::count_if(kStartAnimations.begin(), kStartAnimations.end(),
                      [](const char* key) { return AnimManager::inst().getDataById(key) != nullptr; }));
}

TEST_F(StartupStore, TheCallbackComesOnceWhenEveryFileIsInAndTheAnimationsCompleteWhenAskedOrASecondLater) {
    // Properties can be read before init(); they do not wait for the queue.
    EXPECT_EQ(Assets::instance().getProperties("skin")->getValueOrDie("map.level.button.locked"), "gray");
    init();
    // The callback must not run inside init() itself, even though all files are local and small.
    EXPECT_EQ(ready, 0);
    EXPECT_FALSE(AnimManager::inst().getDataById("Bubbles_Flower"));
    EXPECT_FALSE(ResourceManager::getParticleTexture("bubble_1"));
    ASSERT_TRUE(frameUntil([&] { return ready > 0; }));
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(faults.empty()) << faults.front();
    // The start goes on while they decode; whoever shows them completes them.
    EXPECT_EQ(decodedAnimations(), 0u);
    ASSERT_TRUE(AnimManager::inst().getDecoder("tutorial"));
    EXPECT_TRUE(AnimManager::inst().getDecoder("tutorial")->isDecoding());
    // Completes the decoding on the spot: the count goes from 0 to 7 without another frame.
    AnimManager::inst().finishDecoding();
    EXPECT_EQ(decodedAnimations(), kStartAnimations.size());
    EXPECT_EQ(AnimManager::inst().getDecoder("tutorial")->results().size(), 2u);
    EXPECT_FALSE(AnimManager::inst().getDecoder("fbConnectWaiting"));
    // Ten further frames give a repeated callback the chance to show itself before ready is
    // compared with 1.
    for (int i = 0; i < 10; ++i) {
        frame();
    }
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(BitmapFontLibrary::shared().font("level_font"));
    EXPECT_TRUE(Assets::instance().getTexture("limiter"));
    EXPECT_TRUE(ResourceManager::getParticleTexture("bubble_2"));
    // The particle name "bubble_1" leads to the very texture loaded from particle_1, not to a
    // copy. A number without a file, such as 3, gives nothing.
    EXPECT_EQ(ResourceManager::getParticleTexture("bubble_1"), Assets::instance().getTexture("particle_1"));
    EXPECT_FALSE(ResourceManager::getParticleTexture("bubble_3"));
}

// Nobody calls finishDecoding() here, so the clips have to arrive through the frame count alone.
TEST_F(StartupStore, UnaskedTheAnimationsCompleteOnTheSameFrameOfEveryRun) {
    init();
    int frames = 0;
    // The loop stops at the first frame with any clip present. Finding all seven right after it
    // therefore proves that they arrive together. The ten extra frames only bound the loop if
    // nothing ever arrives.
    while (decodedAnimations() == 0 && frames < Assets::ANIMATION_ADVANCES + 10) {
        frame();
        ++frames;
    }
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(decodedAnimations(), kStartAnimations.size());
    // Counted from the frame on which the files came in, whatever the workers' speed.
    EXPECT_GE(frames, Assets::ANIMATION_ADVANCES);
    // The two frames of slack cover the frames that pass before the files are in, since counting
    // starts here right after init().
    EXPECT_LE(frames, Assets::ANIMATION_ADVANCES + 2);
}

// The prefetch sees limiter.png at 32x32, then the file is replaced by one of 16x8. A width of 32
// at the end would mean that the stale bytes were used; the untouched files keep their 32.
TEST_F(StartupStore, FilesReadAheadAreTakenOverOnlyAsTheyStandWhenTheQueueLoadsThem) {
    Assets::instance().prefetchStartupFiles();
    // Changed after it was read ahead: the queue unpacks what it finds.
    write("img/map/limiter.png", encodePng(testing::solidPicture(16, 8)));
    init();
    ASSERT_TRUE(frameUntil([&] { return ready > 0; }));
    EXPECT_TRUE(faults.empty());
    EXPECT_FLOAT_EQ(Assets::instance().getTexture("limiter")->width(), 16);
    EXPECT_FLOAT_EQ(Assets::instance().getTexture("particle_bubble")->width(), 32);
    EXPECT_FLOAT_EQ(Assets::instance().getTexture("particle_1")->width(), 32);
    EXPECT_TRUE(ResourceManager::getPrototypeTexture("gui/thumb"));
}

TEST_F(StartupStore, TexturesAreFoundByNameAndByPrefixInNameOrder) {
    init();
    ASSERT_TRUE(frameUntil([&] { return ready > 0; }));
    // The prefix ends in an underscore, so "explosions/puffin" stays out and three frames remain.
    // They come sorted as 01, 02, 03, although the first atlas lists 02 before 01 and 03 comes
    // from the other atlas.
    const auto frames = ResourceManager::getProrotypeAnimationTextures("explosions/puff_");
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0], ResourceManager::getPrototypeTexture("explosions/puff_01"));
    EXPECT_EQ(frames[2], ResourceManager::getPrototypeTexture("explosions/puff_03"));
    EXPECT_TRUE(ResourceManager::getProrotypeAnimationTextures("explosions/iceboom").empty());
    // 3 + 3 + 2 sub-textures and the 7 loose textures of pictures and compressed files.
    EXPECT_EQ(Assets::instance().getTextures().size(), 15u);

    // All the getters must return the same texture object for one name, whichever part of the
    // program asks.
    const auto thumb = ResourceManager::getUiTexture("gui/thumb");
    ASSERT_TRUE(thumb);
    EXPECT_EQ(ResourceManager::getPrototypeTexture("gui/thumb"), thumb);
    EXPECT_EQ(ResourceManager::getInterfaceTexture("gui/thumb"), thumb);
    EXPECT_EQ(UIAssetManagerAdapter::current().getTextureByKey("gui/thumb"), thumb);
    EXPECT_FALSE(UIAssetManagerAdapter::current().getTextureByKey("gui/none"));
    // An instance already exists at this point, so constructing another must throw. FAIL() is
    // reached only if the constructor returns normally.
    try {
        UIAssetManagerAdapter second;
        FAIL();
    } catch (const RuntimeError& e) {
        EXPECT_STREQ(e.what(), "Use inst method!");
    }
    try {
        Assets second;
        FAIL();
    } catch (const RuntimeError& e) {
        EXPECT_STREQ(e.what(), "Singleton cannot be instantiated again.");
    }
}

TEST_F(StartupStore, AMissingOrDamagedFileOrAMissingAnimationStopsTheStartWithItsName) {
    struct Case {
        const char* file;
        // Null means that the file is deleted; otherwise its content is replaced by this text.
        const char* replacement;
    };
    for (const Case& c : {Case{"img/particle_2.ctex", nullptr}, Case{"img/atlasses/prototype_atlas.xml", "<Texture"},
                          Case{"embedded/anim/Bubbles.zip", nullptr}}) {
        // Each round starts from complete files and fresh managers. Without this the file damaged
        // in the round before would still be broken, and what that round had loaded would still be
        // held. The damage has to come after SetUp(), which would otherwise write the file again.
        SetUp();
        Assets::resetInstance();
        AnimManager::resetInstance();
        EmbeddedFiles::forget();
        if (c.replacement != nullptr) {
            write(c.file, c.replacement);
        } else {
            std::filesystem::remove(folder() / c.file);
        }
        ready = 0;
        faults.clear();
        testing::LogCapture log;
        init();
        // Waiting for either outcome ends the round promptly when the start wrongly succeeds, and
        // the next line then reports it.
        ASSERT_TRUE(frameUntil([&] { return ready > 0 || !faults.empty(); })) << c.file;
        EXPECT_EQ(ready, 0) << c.file;
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_NE(faults[0].find(c.file), std::string::npos) << faults[0];
    }
}

// Unlike a missing archive, an unreadable one does not stop the start. The bytes are present, so
// the files count as loaded, and the trouble shows only when the decoding is completed.
TEST_F(StartupStore, ADamagedAnimationIsToldWhenItsDecodingCompletesAndLeavesItsClipsOut) {
    write("embedded/anim/Firefly.zip", "not a zip");
    testing::LogCapture log;
    init();
    ASSERT_TRUE(frameUntil([&] { return ready > 0; }));
    EXPECT_TRUE(faults.empty());
    AnimManager::inst().finishDecoding();
    EXPECT_TRUE(log.contains("The embedded animation archive embedded/anim/Firefly.zip gave no animation"));
    EXPECT_FALSE(AnimManager::inst().getDataById("Fly"));
    // The other archives are unaffected by the broken one.
    EXPECT_TRUE(AnimManager::inst().getDataById("tovik"));
}

TEST_F(StartupStore, EmbeddedPicturesAndFonts) {
    write("embedded/img/bg_pattern.png", encodePng(testing::solidPicture(16, 16)));
    write("embedded/fonts/DR_agu_28_striked.fnt", digitsFont("DR Agu 28 Striked", "DR_agu_28_striked_0.ctex"));
    write("embedded/fonts/DR_agu_28_striked_0.ctex", compressed_texture::encode(testing::solidPicture(32, 32), {}));
    Assets::instance().decodeEmbeddedAhead({"bgPattern"});
    const auto pattern = Assets::instance().embeddedTexture("bgPattern", true);
    ASSERT_TRUE(pattern);
    EXPECT_TRUE(pattern->repeat());
    EXPECT_FLOAT_EQ(pattern->width(), 16);
    // Asked again without the repeat flag, the store returns the texture it already holds.
    EXPECT_EQ(Assets::instance().embeddedTexture("bgPattern"), pattern);
    testing::LogCapture log;
    // No file was written for this picture. The result is empty and the log names the path, with
    // no exception.
    EXPECT_FALSE(Assets::instance().embeddedTexture("startupLogo"));
    EXPECT_TRUE(log.contains("embedded/img/logos.png"));

    // The constructor does the loading. At this point the directory has the bitmap font but no
    // fonts.json, so the first is found and the second is only logged.
    const FontManager fonts;
    EXPECT_TRUE(fonts.hasBitmapFont());
    EXPECT_TRUE(BitmapFontLibrary::shared().font(FontManager::BITMAP_FONT_NAME));
    EXPECT_FALSE(fonts.hasMainFont());
    EXPECT_TRUE(log.contains("embedded/fonts/fonts.json"));

    // The face keeps its name; the file behind it is the one the content build copied.
    const std::string dosis = "/usr/share/fonts/opentype/dosis/Dosis-Bold.otf";
    // This part runs only on a machine that has the font installed; elsewhere it is skipped
    // without a failure.
    if (auto bytes = files::readBytes(dosis)) {
        // The second entry points out of the fonts folder and must be refused with a log line,
        // while the first entry still loads.
        write("embedded/fonts/fonts.json", R"({"Marvin": "Dosis-Bold.otf", "Bad": "../escape.otf"})");
        write("embedded/fonts/Dosis-Bold.otf", std::string(bytes->begin(), bytes->end()));
        const FontManager withFaces;
        EXPECT_TRUE(withFaces.hasMainFont());
        EXPECT_TRUE(log.contains("names no plain file"));
    }
}

} // namespace
} // namespace tovik
