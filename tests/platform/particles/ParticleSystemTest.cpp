/*
 * Reads particle configurations from XML and runs ParticleSystem objects on them in steps of a
 * sixtieth of a second. The helpers load a test file, make a small texture and advance time; each
 * system test passes in its own Random with a fixed seed, so its numbers repeat. Since single
 * particles are not looked at, the tests judge a system by its particle count, its bounds and its
 * COMPLETE event. A system emits nothing before start().
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/core/Random.h"
#include "platform/particles/ParticleConfig.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Texture.h"

namespace tovik {
namespace {

std::string configText(const std::string& name) {
    // A file that cannot be opened gives empty text here, without an error of its own; the reader
    // that gets the text has to report it.
    std::ifstream in(std::string(TOVIK_TEST_DATA) + "/particles/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

ParticleConfig config(const std::string& name) {
    std::string error;
    auto read = readParticleConfig(configText(name), name, &error);
    if (!read) {
        // The failure is recorded but does not stop the test, so a default configuration is
        // returned in place of reading an empty optional.
        ADD_FAILURE() << error;
        return {};
    }
    return *read;
}

std::shared_ptr<Texture> spark() {
    // Eight by eight pixels of four bytes each, all 255.
    return Texture::fromPixels(PixelImage{8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 255)});
}

constexpr double frame = 1.0 / 60;

void run(ParticleSystem& system, double seconds) {
    // Adding 0.5 rounds to the nearest number of steps, as a quotient just under a whole number
    // would otherwise lose one. 0.76 s is 45.6 steps and runs as 46, about 0.767 s.
    for (int i = 0; i < static_cast<int>(seconds / frame + 0.5); ++i) {
        system.advanceTime(frame);
    }
}

TEST(ParticleConfig, ReadsEveryElementWhateverItsCase) {
    const ParticleConfig c = config("fountain.xml");
    EXPECT_EQ(c.emitterType, EmitterType::Gravity);
    EXPECT_EQ(c.textureName, "spark.png");
    EXPECT_EQ(c.sourceVariance, (Point{40, 0}));
    EXPECT_EQ(c.maxParticles, 100);
    EXPECT_EQ(c.lifespan, 1);
    EXPECT_EQ(c.lifespanVariance, 0.25f);
    EXPECT_EQ(c.startSize, 16);
    EXPECT_EQ(c.finishSizeVariance, 2); // written <FinishParticleSizeVariance>
    EXPECT_EQ(c.emitAngle, 270);
    EXPECT_EQ(c.speedVariance, 20);
    EXPECT_EQ(c.gravity, (Point{0, 150}));
    EXPECT_EQ(c.tangentialAcceleration, 10);
    EXPECT_EQ(c.tangentialAccelerationVariance, 5);
    EXPECT_EQ(c.startColor, (ParticleColor{1, 0.75f, 0.25f, 1}));
    EXPECT_EQ(c.finishColor, (ParticleColor{1, 0.25f, 0, 0}));
    EXPECT_EQ(c.blendMode, BlendMode::Add);
    EXPECT_EQ(c.duration, -1);

    const ParticleConfig radial = config("swirl.xml");
    EXPECT_EQ(radial.emitterType, EmitterType::Radial);
    EXPECT_EQ(radial.maxRadiusVariance, 10);
    EXPECT_EQ(radial.rotatePerSecond, 90);
    EXPECT_EQ(radial.blendMode, BlendMode::Normal); // left out: the usual blending
    EXPECT_EQ(radial.startSizeVariance, 0);         // left out: the default
    EXPECT_EQ(radial.startColorVariance, (ParticleColor{0, 0, 0, 0}));

    // Channels are scaled by 255, so 0x80 becomes 128 / 255, slightly over a half.
    EXPECT_EQ(ParticleColor::fromRgb(0xFF8000, 0.5f), (ParticleColor{1, 128 / 255.0f, 0, 0.5f}));
    // Both numbers together choose the mode: with 1 as the first, the second makes it Add, Screen
    // or Normal.
    EXPECT_EQ(blendModeOf(1, 1), BlendMode::Add);
    EXPECT_EQ(blendModeOf(0x306, 0x303), BlendMode::Multiply);
    EXPECT_EQ(blendModeOf(1, 0x301), BlendMode::Screen);
    EXPECT_EQ(blendModeOf(1, 0x303), BlendMode::Normal);
}

TEST(ParticleConfig, BadFilesGetAMessageThatNamesThem) {
    // Each message is matched as a part of the whole error, so wording around it may change. The
    // file name comes from the second argument of readParticleConfig, as no file is read here.
    const struct {
        const char* xml;
        const char* message;
    } cases[] = {
        {"<particleEmitterConfig><speed value=\"1\"/>", "fire.xml: not well-formed XML"},
        {"<emitter/>", "fire.xml: the root element is <emitter>"},
        {"<particleEmitterConfig><speed value=\"fast\"/></particleEmitterConfig>",
         "fire.xml: <speed value=\"fast\">: not a number"},
        {"<particleEmitterConfig><gravity x=\"1\"/></particleEmitterConfig>", "fire.xml: <gravity> lacks its \"y\""},
        {"<particleEmitterConfig><maxParticles value=\"2.5\"/></particleEmitterConfig>",
         "fire.xml: <maxParticles>: must be a whole number"},
        {"<particleEmitterConfig><emitterType value=\"7\"/></particleEmitterConfig>", "<emitterType>: must be"},
        {"<particleEmitterConfig><particleLifeSpan value=\"-1\"/></particleEmitterConfig>", "lifespan"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(readParticleConfig(c.xml, "fire.xml", &error)) << c.xml;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST(ParticleSystem, EmitsAtItsRateUpToItsLimitThenDiesOut) {
    // Declared before the system, which is given a pointer to it, and therefore destroyed after
    // it.
    Random random(3);
    auto system = make<ParticleSystem>(config("fountain.xml"), spark(), &random);
    int completes = 0;
    system->addEventListener(ParticleSystem::COMPLETE, system.get(), [&completes](Event&) { ++completes; });
    run(*system, 1);
    EXPECT_EQ(system->numParticles(), 0); // not started
    system->start();
    run(*system, 0.5);
    // 100 a second: a lifespan of 1 s for a limit of 100.
    EXPECT_NEAR(system->numParticles(), 50, 1);
    run(*system, 2);
    // Lives vary from 0.75 to 1.25 s, so after 2.5 s births and deaths roughly balance near the
    // limit of 100 without passing it.
    EXPECT_GE(system->numParticles(), 85);
    EXPECT_LE(system->numParticles(), 100);
    EXPECT_TRUE(system->isEmitting());

    system->stop();
    EXPECT_FALSE(system->isEmitting());
    run(*system, 0.5);
    EXPECT_GT(system->numParticles(), 0);
    EXPECT_EQ(completes, 0);
    // With the 0.5 s before, this makes about 1.267 s since the stop, just past the longest life
    // of 1.25 s.
    run(*system, 0.76); // no lifespan passes 1.25 s
    EXPECT_EQ(system->numParticles(), 0);
    EXPECT_EQ(completes, 1);
    run(*system, 1);
    // COMPLETE comes once, when the last particle dies, and not again on later advances of an
    // empty system.
    EXPECT_EQ(completes, 1);

    // A lower limit cuts the living at once.
    system->start();
    run(*system, 1);
    system->setMaxParticles(10);
    EXPECT_EQ(system->numParticles(), 10);
    system->stop(true);
    EXPECT_EQ(system->numParticles(), 0);
}

TEST(ParticleSystem, EmitsForAGivenDurationAndTellsWhenAllAreGone) {
    Random random(5);
    ParticleConfig c = config("fountain.xml");
    // With no variance in the lifespan, the time at which the last particle dies can be worked out
    // exactly.
    c.lifespanVariance = 0;
    auto system = make<ParticleSystem>(c, spark(), &random);
    int completes = 0;
    system->addEventListener(ParticleSystem::COMPLETE, system.get(), [&completes](Event&) { ++completes; });
    system->start(0.2);
    run(*system, 0.2);
    EXPECT_FALSE(system->isEmitting());
    EXPECT_NEAR(system->numParticles(), 20, 1);
    // At 0.9 s the oldest particle has not yet lived its second, so all 20 are still there. The
    // next run goes to 1.25 s, past the last death at about 1.2.
    run(*system, 0.7);
    EXPECT_NEAR(system->numParticles(), 20, 1);
    run(*system, 0.35); // every particle lives exactly 1 s
    EXPECT_EQ(system->numParticles(), 0);
    EXPECT_EQ(completes, 1);

    // The configuration's own duration, here of half a second.
    auto swirl = make<ParticleSystem>(config("swirl.xml"), spark(), &random);
    swirl->start();
    run(*swirl, 0.45);
    EXPECT_TRUE(swirl->isEmitting());
    run(*swirl, 0.1);
    EXPECT_FALSE(swirl->isEmitting());
    // 60 particles over 2 s are 30 a second, and half a second of that is 15.
    EXPECT_NEAR(swirl->numParticles(), 15, 1); // 60 over 2 s
}

TEST(ParticleSystem, TheSameSeedGivesTheSameParticles) {
    const auto after = [](std::uint64_t seed) {
        // Generator and system are both made anew in each call, so nothing but the seed can differ
        // between two results.
        Random random(seed);
        auto system = make<ParticleSystem>(config("fountain.xml"), spark(), &random);
        system->setEmitterX(100);
        system->start();
        run(*system, 1.3);
        // The bounds stand in for the particles: they depend on the positions reached after 78
        // steps, so a different draw shows up in them.
        return system->bounds(system.get());
    };
    EXPECT_EQ(after(11), after(11));
    EXPECT_NE(after(11), after(12));
}

TEST(ParticleSystem, ParticlesStartAtTheEmitterWithinItsSpread) {
    Random random(8);
    ParticleConfig c = config("fountain.xml");
    // Without speed, gravity or tangential pull the particles stay where they were born, and the
    // bounds show the spread of the births.
    c.speed = c.speedVariance = 0;
    c.gravity = {};
    c.tangentialAcceleration = c.tangentialAccelerationVariance = 0;
    c.startSize = c.finishSize = 2;
    c.startSizeVariance = c.finishSizeVariance = 0;
    auto system = make<ParticleSystem>(c, spark(), &random);
    system->setEmitterX(200);
    system->setEmitterY(50);
    system->setEmitterXVariance(30);
    system->start();
    run(*system, 0.5);
    const Rect area = system->bounds(system.get());
    EXPECT_GE(area.left(), 200 - 30 - 2);
    EXPECT_LE(area.right(), 200 + 30 + 2);
    EXPECT_GT(area.width, 40); // spread over most of the 60 points
    // The spread is sideways only, so the height is that of one particle. A square of 2 turned by
    // 45 degrees measures about 2.83.
    EXPECT_LE(area.height, 2.9f);

    // Those born before the emitter moved stay where they are.
    system->setEmitterX(400);
    // Only 0.7 s have passed since the start and no particle lives less than 0.75 s, so the first
    // ones near 200 are still there to be measured.
    run(*system, 0.2);
    const Rect both = system->bounds(system.get());
    EXPECT_LE(both.left(), 200);
    EXPECT_GE(both.right(), 400);

    // A radial emitter keeps its particles between its radii.
    auto swirl = make<ParticleSystem>(config("swirl.xml"), spark(), &random);
    swirl->start();
    run(*swirl, 0.5);
    const Rect ring = swirl->bounds(swirl.get());
    // 60 allows for the distance of a particle's centre, and 8 * 0.71 for half the diagonal of a
    // square of 8, whichever way it is turned.
    const float reach = 60 + 8 * 0.71f;
    EXPECT_GE(ring.left(), -reach);
    EXPECT_LE(ring.right(), reach);
    EXPECT_GT(ring.width, 60);
}

} // namespace
} // namespace tovik
