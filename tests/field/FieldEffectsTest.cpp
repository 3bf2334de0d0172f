/*
 * Checks what the field shows and plays beside its logic: frame-by-frame pictures, sounds and
 * their timing. EffectsField gives the scene a lookup of generated textures and a sound log in
 * place of real assets. A test triggers an effect, steps frames, then counts the images in a layer
 * whose texture belongs to that effect, or searches the log. Effects advance only with the scene's
 * frames, so the number of frames stepped is part of what is tested.
 */
#include "KindsFixture.h"
#include "field/boosters/PerkBubbles.h"
#include "field/bubbles/BombBubble.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/render/Texture.h"

#include <gtest/gtest.h>

#include <map>

namespace tovik {
namespace {

using testing::ballsLevel;
using testing::bubbleAt;

/// Every sound the field asks for, with how it asked.
struct SoundLog final : IFieldSounds {
    // Calls are kept in order and repeats are not merged, so the log also shows how often a sound
    // was asked for.
    void play(const std::string& key, SoundStart start, int repetitions) override {
        played.push_back({key, start, repetitions});
    }
    void stop(const std::string& key, double fadeSeconds) override { stopped.emplace_back(key, fadeSeconds); }

    struct Played {
        std::string key;
        SoundStart start;
        int repetitions;
    };
    // Gives the first entry with this key, or null when the sound was never asked for. The pointer
    // leads into the vector, so a later play() may leave it dangling.
    [[nodiscard]] const Played* find(const std::string& key) const {
        for (const auto& entry : played) {
            if (entry.key == key) {
                return &entry;
            }
        }
        return nullptr;
    }
    std::vector<Played> played;
    std::vector<std::pair<std::string, double>> stopped;
};

// Each call makes a separate texture of 4 by 4 pixels, four bytes each, 64 in all. The pictures
// look alike, but shown() and the tests tell them apart by pointer.
std::shared_ptr<Texture> picture() {
    return Texture::fromPixels(PixelImage{4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 255)});
}

/// A field with the frame pictures of its effects, nine of each, and a record of its sounds.
struct EffectsField {
    explicit EffectsField(const std::string& text) : random(7) {
        ApplicationProperties::setSkinSource([] { return std::string("scene.character.height=160\n"); });
        ApplicationProperties::resetSkinProperties();
        for (const char* prefix : {"explosions/poof_boom", "explosions/iceboom", "explosions/puff"}) {
            for (int i = 1; i <= 9; ++i) {
                // Gives names such as "explosions/puff_01" up to "explosions/puff_09"; the fixed
                // "_0" suits single digits only.
                pictures[std::string(prefix) + "_0" + std::to_string(i)] = picture();
            }
        }
        GameSceneServices services;
        services.random = &random;
        services.sounds = sounds;
        // A name without a picture gives null, which is how a test asks for an effect that has no
        // frames. The lambda holds this fixture's address, so the fixture must not be moved or
        // copied while the scene lives.
        services.textures = [this](const std::string& name) -> std::shared_ptr<Texture> {
            auto found = pictures.find(name);
            return found == pictures.end() ? nullptr : found->second;
        };
        scene = make<GameScene>(LevelFile::parse(text, "test.xml"), services);
        scene->handler_addedToStage();
        // 71 steps of a sixtieth are about 1.2 seconds, so each test starts on a field that has
        // already run for that long.
        frames(71);
    }
    ~EffectsField() { scene->dispose(); }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene->advanceTime(1.0 / 60);
        }
    }
    /// The frame pictures of one effect now shown in a layer.
    [[nodiscard]] int shown(const DisplayObjectContainer& layer, const std::string& prefix) const {
        // Looks at direct children only, so the caller must pass the very layer that the effect
        // was added to.
        int count = 0;
        for (int i = 0; i < layer.numChildren(); ++i) {
            if (auto* image = dynamic_cast<const Image*>(layer.childAt(i))) {
                for (int frame = 1; frame <= 9; ++frame) {
                    auto found = pictures.find(prefix + "_0" + std::to_string(frame));
                    // The condition binds before the question mark, so this adds one for a
                    // matching texture and nothing otherwise. As the textures differ, an image
                    // counts at most once.
                    count += found != pictures.end() && image->texture() == found->second ? 1 : 0;
                }
            }
        }
        return count;
    }

    testing::KindsScope kinds;
    Random random;
    std::map<std::string, std::shared_ptr<Texture>> pictures;
    std::shared_ptr<SoundLog> sounds = std::make_shared<SoundLog>();
    // Declared last and so released first, while the random source and the pictures it refers to
    // still exist.
    Ref<GameScene> scene;
};

TEST(FieldEffects, FramePicturesPlayOnceAtThirtyASecondAndGoAfterTwentyFrames) {
    EffectsField f(ballsLevel({{R"(type="0")"}}));
    auto& layer = *f.scene->FIELD_LAYER;
    const int before = layer.numChildren();
    f.scene->showFrames("explosions/puff", layer, {100, 200});
    ASSERT_EQ(layer.numChildren(), before + 1);
    auto* burst = dynamic_cast<Image*>(layer.childAt(layer.numChildren() - 1));
    ASSERT_TRUE(burst);
    EXPECT_EQ(burst->texture(), f.pictures["explosions/puff_01"]);
    EXPECT_FLOAT_EQ(burst->x(), 100);
    // Four steps of a sixtieth are two frames at thirty a second, so the picture moves from the
    // first to the third.
    f.frames(4);
    EXPECT_EQ(burst->texture(), f.pictures["explosions/puff_03"]);
    // Nineteen steps in all. Nine pictures fill eighteen, so the ninth is being held, and the next
    // step, the twentieth, removes the image.
    f.frames(15);
    EXPECT_EQ(burst->texture(), f.pictures["explosions/puff_09"]);
    EXPECT_EQ(layer.numChildren(), before + 1);
    f.frames(1);
    EXPECT_EQ(layer.numChildren(), before);

    // No picture has this name, so nothing may be added to the layer, not even an empty image.
    f.scene->showFrames("explosions/none", layer, {0, 0});
    EXPECT_EQ(layer.numChildren(), before);
}

TEST(FieldEffects, OnlyAnExplodedCactusGoesWithItsBangAndItsSmoke) {
    EffectsField f(ballsLevel({{R"(type="cactus")", R"(type="cactus")", R"(type="0")"}}));
    auto* quiet = f.scene->grid().bodyAt(BubbleGrid::cellAt(0, 0));
    auto* cactus = bubbleAt<BombBubble>(*f.scene, 0, 1);
    ASSERT_TRUE(quiet && cactus);
    // Neither cactus has exploded yet, so this one must go without sound or smoke. It is destroyed
    // first, because the log and the layer are still empty then.
    f.scene->destroyBall(*quiet);
    EXPECT_FALSE(f.sounds->find("BombSound"));
    EXPECT_EQ(f.shown(*f.scene->FIELD_LAYER, "explosions/poof_boom"), 0);

    // Set by hand in place of a real explosion, so that the flag is the only difference between
    // the two cacti.
    cactus->_isExploded = true;
    f.scene->destroyBall(*cactus->body());
    const auto* bang = f.sounds->find("BombSound");
    ASSERT_TRUE(bang);
    EXPECT_EQ(bang->start, SoundStart::Overlap);
    EXPECT_EQ(f.shown(*f.scene->FIELD_LAYER, "explosions/poof_boom"), 1);
}

TEST(FieldEffects, AThawBreaksTheIceThatWasShown) {
    EffectsField f(ballsLevel({{R"(type="0" freeze="true")", R"(type="1")"}}));
    auto* frozen = bubbleAt(*f.scene, 0, 0);
    auto* plain = bubbleAt(*f.scene, 0, 1);
    ASSERT_TRUE(frozen && plain);
    auto& layer = *f.scene->_ballsGraphicsContainer;
    // Updating a view that never showed ice must not count as a thaw.
    plain->updateView(); // never frozen: nothing breaks
    EXPECT_EQ(f.shown(layer, "explosions/iceboom"), 0);
    frozen->data().setIsFreeze(false);
    frozen->updateView();
    EXPECT_EQ(f.shown(layer, "explosions/iceboom"), 1);
    EXPECT_TRUE(f.sounds->find("IceBreak"));
}

TEST(FieldEffects, APerkPuffsWhereItLeavesTheStageUnlessItIsBackAtOnce) {
    EffectsField f(ballsLevel({{R"(type="0")"}}));
    auto stage = make<Stage>(640, 920);
    auto hand = make<Sprite>();
    auto other = make<Sprite>();
    stage->addChild(hand);
    stage->addChild(other);
    auto toad = BubbleFactory::getBallFromXML(BallSpec("toad"));
    // The fractions show that the puff is placed on whole pixels: 40.7 and 50.2 become 40 and 50.
    toad->setPosition(40.7f, 50.2f);
    hand->addChild(toad);

    // From one hand to the other within a frame, as at firing: no puff.
    toad->removeFromParent();
    // Put back before any frame has run, so the removal must be forgotten by the time frames
    // advance.
    other->addChild(toad);
    f.frames(2);
    EXPECT_EQ(f.shown(*hand, "explosions/puff") + f.shown(*other, "explosions/puff"), 0);
    EXPECT_FALSE(f.sounds->find("Toad_1"));

    toad->removeFromParent();
    // Nothing shows straight after the removal: only the next frame can tell a real departure from
    // a change of parent. The puff then appears in the parent the toad left.
    EXPECT_EQ(f.shown(*other, "explosions/puff"), 0);
    f.frames(1);
    ASSERT_EQ(f.shown(*other, "explosions/puff"), 1);
    auto* puff = dynamic_cast<Image*>(other->childAt(other->numChildren() - 1));
    ASSERT_TRUE(puff);
    EXPECT_FLOAT_EQ(puff->x(), 40);
    EXPECT_FLOAT_EQ(puff->y(), 50);
    EXPECT_TRUE(f.sounds->find("Toad_1"));
    stage->dispose();
}

TEST(FieldEffects, SoundsStartAsTheirKindsAsk) {
    EffectsField f(ballsLevel({{R"(type="0")"}}, 2));
    // The penguin buzzes through its flight only.
    auto penguin = BubbleFactory::getBallFromXML(BallSpec("penguin"));
    penguin->setMode(BubbleMode::FLY);
    const auto* buzz = f.sounds->find("BeeSound_2");
    ASSERT_TRUE(buzz);
    EXPECT_EQ(buzz->start, SoundStart::Restart);
    EXPECT_EQ(buzz->repetitions, 10);
    penguin->setMode(BubbleMode::HIT);
    // Leaving flight must stop the buzz, and this is the first stop in the log, which is why the
    // tune's stop is looked up at index 1 below.
    ASSERT_EQ(f.sounds->stopped.size(), 1u);
    EXPECT_EQ(f.sounds->stopped[0].first, "BeeSound_2");

    // The leftover throw's tune is asked for once, by the plain play, and fades over a second after the last ball.
    f.scene->baskets().fireAllBalls();
    // Seven frames are enough to throw both leftover balls and reach the tune's stop.
    f.frames(7);
    EXPECT_EQ(f.scene->cannonBallsCounter(), 0);
    ASSERT_TRUE(f.sounds->find("CatSound_0"));
    EXPECT_EQ(f.sounds->find("CatSound_0")->start, SoundStart::Once);
    ASSERT_EQ(f.sounds->stopped.size(), 2u);
    EXPECT_EQ(f.sounds->stopped[1], (std::pair<std::string, double>{"CatSound_0", 1}));
}

} // namespace
} // namespace tovik
