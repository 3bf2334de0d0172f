#include "field/FieldAssembly.h"

#include "assets/sound/SoundManager.h"
#include "assets/store/Assets.h"
#include "assets/store/EmbeddedFiles.h"
#include "field/BubbleData.h"
#include "field/SoundManagerFieldSounds.h"
#include "field/background/GameBackground.h"
#include "field/boosters/FieldBoosters.h"
#include "field/bubbles/BubbleKinds.h"
#include "field/flies/FieldFlies.h"
#include "field/heroes/CharacterFactory.h"
#include "platform/core/Log.h"
#include "platform/particles/ParticleSystem.h"

#include <map>

namespace tovik {
namespace {

bool known(const std::string& type) {
    return BubbleData::isSimpleType(type) || BubbleData::isObstacle(type) || BubbleData::isPerk(type) ||
           type == BubbleData::RANDOM;
}

void installKinds() {
    // The factory's table of kinds is process-wide; filling it once is enough for every field.
    static const bool installed = [] {
        registerBubbleKinds();
        return true;
    }();
    (void)installed;
    Bubble::setTextureSource([](const std::string& name) -> std::shared_ptr<Texture> {
        return Assets::hasInstance() ? Assets::instance().getTexture(name) : nullptr;
    });
}

/// An embedded particle configuration, kept once read; none, with a warning, when it cannot be read.
const ParticleConfig* particleConfig(const std::string& member) {
    static std::map<std::string, ParticleConfig> read;
    if (const auto found = read.find(member); found != read.end()) {
        return &found->second;
    }
    std::string error;
    const auto text = EmbeddedFiles::text(member, &error);
    auto config = text ? readParticleConfig(*text, member, &error) : std::nullopt;
    if (!config) {
        log::warn("the field's particles \"{}\" are left out: {}", member, error);
        return nullptr;
    }
    return &read.emplace(member, std::move(*config)).first->second;
}

} // namespace

void FieldAssembly::check(const LevelFile& level) {
    const auto refuse = [&](const std::string& where, const std::string& type) {
        throw LevelFileError("level file " + level.fileName + ": " + where + ": unknown bubble type \"" + type + "\"");
    };
    for (std::size_t row = 0; row < level.rows.size(); ++row) {
        for (std::size_t cell = 0; cell < level.rows[row].size(); ++cell) {
            const auto type = level.rows[row][cell].get("type");
            if (type && !known(*type)) {
                refuse("row " + std::to_string(row + 1) + ", cell " + std::to_string(cell + 1), *type);
            }
        }
    }
    for (std::size_t i = 0; i < level.startBalls.size(); ++i) {
        if (!BubbleData::isSimpleType(level.startBalls[i]) && level.startBalls[i] != BubbleData::RANDOM) {
            refuse("start ball " + std::to_string(i + 1), level.startBalls[i]);
        }
    }
}

LevelFile FieldAssembly::load(const std::string& path) {
    LevelFile level = LevelFile::load(path);
    check(level);
    return level;
}

Ref<GameScene> FieldAssembly::build(LevelFile level, Random& random, Options options) {
    installKinds();
    GameSceneServices services;
    services.random = &random;
    services.boosters = std::make_shared<FieldBoosters>();
    services.flies = std::make_shared<FieldFlies>();
    services.textures = [](const std::string& name) -> std::shared_ptr<Texture> {
        return Assets::hasInstance() ? Assets::instance().getTexture(name) : nullptr;
    };
    services.embeddedTextures = [](const std::string& member) -> std::shared_ptr<Texture> {
        return Assets::hasInstance() ? Assets::instance().embeddedTexture(member, true) : nullptr;
    };
    services.particles = [](const std::string& config, const std::string& texture,
                            Random* random) -> std::shared_ptr<ParticleSystem> {
        auto picture = Assets::hasInstance() ? Assets::instance().particlesTexturesHASH(texture) : nullptr;
        const auto* read = particleConfig(config);
        return picture && read ? make<ParticleSystem>(*read, std::move(picture), random) : nullptr;
    };
    if (options.background) {
        services.background = make<GameBackground>(level);
    }
    if (options.heroes) {
        services.character = createCharacters();
    }
    if (options.sounds) {
        services.sounds = std::make_shared<SoundManagerFieldSounds>();
        // A pop's or a landing's first sound would otherwise be decoded in the middle of play.
        SoundManager::getInstance().prepareEffects();
    }
    return make<GameScene>(std::move(level), std::move(services));
}

} // namespace tovik
