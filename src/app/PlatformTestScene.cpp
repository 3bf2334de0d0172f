/*
 * Builds a scene from code-drawn pictures and runs a small physics simulation beside it. start()
 * makes the display tree under one root, then the bodies, then lays both out; step() advances the
 * physics and copies each body's place to its picture; a tap on the button goes through kick(),
 * which only changes velocities. The display is laid out for a width of 1024 units, while the
 * height follows the stage. The particles and the title's tween run on the shared animation clock,
 * not in step().
 */
#include "app/PlatformTestScene.h"

#include <cmath>
#include <numbers>

#include "app/TestScenePictures.h"
#include "platform/animation/Animation.h"
#include "platform/animation/MovieClip.h"
#include "platform/core/Random.h"
#include "platform/device/Host.h"
#include "platform/device/ShowsText.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/input/InputEvents.h"
#include "platform/input/TouchEvent.h"
#include "platform/motion/AnimationClock.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsShape.h"
#include "platform/physics/PhysicsSpace.h"
#include "platform/render/ColorMatrixFilter.h"
#include "platform/render/Texture.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextSprite.h"

namespace tovik {
namespace {

constexpr std::uint32_t kColours[] = {0xE8453C, 0xF5B82E, 0x4CB944, 0x3C8DE8, 0xA35BD6};
constexpr float kBallRadius = 48;
// The inner faces of the side walls: the balls have 944 units between them.
constexpr float kBoxLeft = 40;
constexpr float kBoxRight = 984;

/// A text that the driver can read.
class SceneText : public TextSprite, public ShowsText {
public:
    using TextSprite::TextSprite;
    [[nodiscard]] std::string shownText() const override { return text(); }
};

// The box is 1024 wide and the text centred in it, so at x = 0 the words stand around x = 512. A
// parent whose origin is elsewhere must shift the text, as the kick label does.
std::shared_ptr<SceneText> text(const std::string& name, const std::string& content, float size, std::uint32_t color) {
    TextFormat format;
    format.font = "Dosis";
    format.size = size;
    format.color = color;
    format.bold = true;
    format.outlineWidth = size / 10;
    format.outlineColor = 0x1E2A4A;
    format.align = HorizontalAlign::Center;
    auto shown = make<SceneText>(content, format);
    shown->setName(name);
    shown->setBoxSize(1024, std::nullopt);
    return shown;
}

// Pictures are drawn at two pixels to the unit: 256 pixels show as 128 units. The pivot is moved
// to the middle, so positions given to a picture are those of its centre.
std::shared_ptr<Image> picture(const std::string& name, PixelImage pixels) {
    auto image = make<Image>(Texture::fromPixels(std::move(pixels), 2));
    image->setName(name);
    image->alignPivotToCentre();
    return image;
}

Keyframe keyframe(int frame, const PartPose& pose) {
    Keyframe k;
    k.frame = frame;
    k.pose = pose;
    return k;
}

/// A flower whose petals turn while its heart beats: two parts, one keyframed turn, one keyframed scale.
std::shared_ptr<MovieClip> flower() {
    // Frames count from 1. At 30 frames a second the 60 frames last two seconds.
    AnimationDescription d;
    d.id = "flower";
    d.frameRate = 30;
    d.frameCount = 60;
    // The pivot is in units, half of the shown size: the 256 pixel petals are 128 units wide, so
    // their middle is at 64. The heart's 112 pixels give 28 in the same way.
    AnimationPart petals{"petals", "petals", {64, 64}, {}};
    petals.keyframes.push_back(keyframe(1, PartPose{}));
    PartPose turned;
    // A full turn ends in the pose it began with, so the loop shows no jump.
    turned.rotation = 360;
    petals.keyframes.push_back(keyframe(60, turned));
    AnimationPart heart{"heart", "heart", {28, 28}, {}};
    PartPose small;
    small.depth = 1;
    PartPose large = small;
    large.scaleX = large.scaleY = 1.3F;
    heart.keyframes.push_back(keyframe(1, small));
    heart.keyframes.push_back(keyframe(30, large));
    // The last pose repeats the first, so the heartbeat also closes smoothly when the clip loops.
    heart.keyframes.push_back(keyframe(60, small));
    d.parts = {petals, heart};
    // The textures are listed in the same order as the parts, petals first; keep the two lists in
    // step.
    auto animation =
        std::make_shared<const Animation>(d, std::vector{Texture::fromPixels(test_scene::petals(256, 0xF28CB8), 2),
                                                         Texture::fromPixels(test_scene::ball(112, 0xF5B82E), 2)});
    auto clip = make<MovieClip>(animation);
    clip->setName("clip");
    clip->setLoop(true);
    clip->play();
    return clip;
}

} // namespace

/// The scene's own root, which owns the listeners of the scene's objects.
class PlatformTestScene::Root : public Sprite {};

PlatformTestScene::PlatformTestScene() = default;
PlatformTestScene::~PlatformTestScene() = default;

void PlatformTestScene::start(Host& host) {
    host_ = &host;
    FontLibrary& fonts = FontLibrary::shared();
    // The library is shared by the whole process, so a second start finds the face there and does
    // not register it again.
    if (!fonts.hasFace("Dosis")) {
        fonts.registerFile("Dosis", "/usr/share/fonts/opentype/dosis/Dosis-Bold.otf", FontStyle::Bold);
        fonts.registerFile("Dosis", "/usr/share/fonts/opentype/dosis/Dosis-Medium.otf", FontStyle::Regular);
    }
    Stage& stage = host.stage();
    stage.setColor(0x8FD3F4);
    root_ = make<Root>();
    stage.addChild(root_);

    background_ = make<Quad>(1024, stage.stageHeight());
    background_->setCornerColor(0, 0x7CC8F2);
    background_->setCornerColor(1, 0x7CC8F2);
    background_->setCornerColor(2, 0xD9F2C4);
    background_->setCornerColor(3, 0xD9F2C4);
    background_->setTouchable(false);
    root_->addChild(background_);

    auto title = text("title", "Tovik and Zabble", 96, 0xFFFFFF);
    title->setY(60);
    root_->addChild(title);
    auto subtitle = text("subtitle", "platform test scene", 44, 0xFFE27A);
    subtitle->setY(180);
    root_->addChild(subtitle);
    AnimationClock::shared()
        .tween(root_.get(), Duration::seconds(1.2), Ease::EaseInOut)
        ->animate(Property::of(title.get(), &DisplayObject::y, &DisplayObject::setY), 80)
        .setRepeatCount(0)
        .setReverse(true);

    // A row of balls; the last two through colour filters.
    for (int i = 0; i < 5; ++i) {
        auto ball = picture("colour" + std::to_string(i), test_scene::ball(256, kColours[i]));
        // The centres run 152, 332, 512, 692, 872, which is even about the middle of the 1024 wide
        // layout.
        ball->setPosition(152 + 180 * static_cast<float>(i), 360);
        root_->addChild(ball);
    }
    // Both filtered balls use the first ball's colour, so any difference from that ball comes from
    // the filter alone.
    auto grey = picture("filtered", test_scene::ball(256, kColours[0]));
    grey->setPosition(362, 560);
    auto greyFilter = std::make_shared<ColorMatrixFilter>();
    greyFilter->greyscale();
    grey->setFilter(greyFilter);
    root_->addChild(grey);
    auto shifted = picture("hueShifted", test_scene::ball(256, kColours[0]));
    shifted->setPosition(662, 560);
    auto hueFilter = std::make_shared<ColorMatrixFilter>();
    hueFilter->adjustHue(0.5F);
    shifted->setFilter(hueFilter);
    root_->addChild(shifted);

    // Sparks rise from the flower, and a shadow lies under it.
    auto shadow = picture("flowerShadow", test_scene::spot(256, 0x000000, 0.35F));
    shadow->setPosition(512, 625);
    // Flattened to about 45 units high from 128, the round spot reads as a shadow on the ground.
    shadow->setScaleY(0.35F);
    root_->addChild(shadow);
    ParticleConfig sparks;
    sparks.maxParticles = 80;
    sparks.lifespan = 1.4F;
    sparks.lifespanVariance = 0.4F;
    sparks.startSize = 34;
    sparks.startSizeVariance = 10;
    sparks.finishSize = 6;
    // With y growing downwards, 270 degrees points up. At speed 260 against a gravity of 260 a
    // mean spark climbs for one second, 130 units high, and sinks a little in the remaining 0.4.
    sparks.emitAngle = 270;
    sparks.emitAngleVariance = 35;
    sparks.speed = 260;
    sparks.speedVariance = 80;
    sparks.gravity = {0, 260};
    sparks.sourceVariance = {30, 10};
    sparks.startColor = ParticleColor::fromRgb(0xFFF3A0);
    sparks.finishColor = ParticleColor::fromRgb(0xFF7FC4, 0);
    sparks.blendMode = BlendMode::Add;
    particles_ =
        make<ParticleSystem>(sparks, Texture::fromPixels(test_scene::spot(64, 0xFFFFFF, 1), 2), &host.random());
    particles_->setName("sparks");
    particles_->setPosition(512, 540);
    particles_->setTouchable(false);
    particles_->start();
    // The shared clock drives the particles and outlives this scene, so stop() has to take them
    // off it again.
    AnimationClock::shared().add(particles_);
    root_->addChild(particles_);

    auto clip = flower();
    clip->setPosition(512, 560);
    // Added after the shadow and the sparks, the flower is drawn over both.
    root_->addChild(clip);

    auto kickButton = make<Sprite>();
    kickButton->setName("kick");
    auto face = picture("kickFace", test_scene::button(520, 200, 0x4CB944));
    kickButton->addChild(face);
    auto label = text("kickLabel", "Kick!", 72, 0xFFFFFF);
    // The button's origin is its centre, so the 1024 wide text box starts 512 to the left of it.
    label->setPosition(-512, -48);
    label->setTouchable(false);
    kickButton->addChild(label);
    kickButton->setPosition(512, 780);
    // The listener holds the button by plain pointer: a shared one would let the button keep
    // itself alive through its own listener.
    kickButton->addEventListener(input_events::TOUCH, root_.get(), [this, button = kickButton.get()](Event& e) {
        const Touch* touch = static_cast<TouchEvent&>(e).touch(*button, TouchPhase::Ended);
        // A kick needs the finger to lift inside the button; sliding off before lifting, or a
        // cancelled touch, does nothing. Bounds and touch point are both taken in global
        // coordinates, so they can be compared.
        if (touch != nullptr && !touch->cancelled() && button->bounds(nullptr).contains(touch->global())) {
            kick();
        }
    });
    root_->addChild(kickButton);
    taps_ = text("taps", "Kicks: 0", 48, 0xFFFFFF);
    taps_->setY(880);
    root_->addChild(taps_);

    // This must come before layOut(), which moves the floor made here without checking that it
    // exists.
    buildBalls();
    root_->addEventListener(display_events::RESIZE, root_.get(), [this](Event&) { layOut(); });
    stage.addEventListener(display_events::RESIZE, root_.get(), [this](Event&) { layOut(); });
    layOut();
}

void PlatformTestScene::buildBalls() {
    // Gravity is positive because y grows downwards.
    space_ = make<PhysicsSpace>(Point{0, 900});
    PhysicsMaterial wall;
    wall.elasticity = 0.85F;
    // The sides reach far up, so that a kicked ball comes back into the box.
    auto sides = make<PhysicsBody>(BodyKind::Static);
    sides->addShape(PhysicsShape::box({kBoxLeft - 200, -4000}, {kBoxLeft, 6000}, wall));
    sides->addShape(PhysicsShape::box({kBoxRight, -4000}, {kBoxRight + 200, 6000}, wall));
    space_->add(sides);
    // The floor is a body of its own so that layOut() can move it while the sides stay. Its
    // shape's top edge lies at 0, hence the body's y is the height of the floor's surface.
    floor_ = make<PhysicsBody>(BodyKind::Static);
    floor_->addShape(PhysicsShape::box({0, 0}, {1024, 200}, wall));
    space_->add(floor_);
    PhysicsMaterial bouncy;
    bouncy.elasticity = 0.85F;
    bouncy.dynamicFriction = 0.2F;
    Random& chance = host_->random();
    for (int i = 0; i < 14; ++i) {
        Ball ball;
        // The centres start at x = 88 and step by 64 to 920, so the last ball's edge at 968 is
        // still left of the wall at 984. The lowest centres, at 1080, reach down to 1128, above
        // the highest floor that layOut() can set, 1152.
        ball.body = make<PhysicsBody>(BodyKind::Dynamic, Point{kBoxLeft + kBallRadius + 64.0F * static_cast<float>(i),
                                                               1000.0F + 40.0F * static_cast<float>(i % 3)});
        ball.body->addShape(PhysicsShape::circle(kBallRadius, {}, bouncy));
        ball.body->setVelocity({static_cast<float>(chance.next() * 600 - 300), 0});
        space_->add(ball.body);
        // 192 pixels show as 96 units, twice kBallRadius; change the two together, or picture and
        // body no longer match.
        ball.image = picture("ball" + std::to_string(i), test_scene::ball(192, kColours[i % 5]));
        root_->addChild(ball.image);
        balls_.push_back(std::move(ball));
    }
}

// Runs once from start() and again on each resize. It sets absolute values, so repeating it
// changes nothing.
void PlatformTestScene::layOut() {
    const float height = host_->stage().stageHeight();
    background_->setSize(1024, height);
    // The balls' floor is the bottom of the stage, but never above the button.
    floor_->setPosition({0, std::max(960 + 4 * kBallRadius, height - 30)});
}

void PlatformTestScene::kick() {
    ++kicks_;
    taps_->setText("Kicks: " + std::to_string(kicks_));
    for (const Ball& ball : balls_) {
        const Point v = ball.body->velocity();
        // The upward speed is replaced, not added, so quick repeated kicks do not build up height:
        // 1100 against a gravity of 900 lifts a ball about 670 units. The sideways push adds to
        // what the ball already has.
        ball.body->setVelocity({v.x + static_cast<float>(host_->random().next() * 400 - 200), -1100});
    }
}

void PlatformTestScene::step() {
    // The time step is fixed at a sixtieth of a second, so the balls' speed on screen depends on
    // how often step() is called.
    space_->step(1.0F / 60);
    for (const Ball& ball : balls_) {
        // Places flow one way, from body to picture; moving a picture elsewhere would last only
        // until the next step.
        ball.image->setPosition(ball.body->position().x, ball.body->position().y);
        ball.image->setRotation(ball.body->rotation());
    }
}

// Each part is checked first, so a stop without a start passes through without effect.
void PlatformTestScene::stop() {
    if (particles_) {
        AnimationClock::shared().remove(particles_.get());
    }
    if (space_) {
        space_->dispose();
    }
    if (root_) {
        root_->removeFromParent(true);
    }
}

} // namespace tovik
