/*
 * Turns a level file into a playable scene in two steps: `load` reads the file and checks its
 * bubble types, and `build` gathers the services the scene runs on and hands them over with the
 * level. `build` does not check types itself, so a level from elsewhere goes through `check`
 * first. Pictures are looked up by name at the time of each request.
 */
#include "field/FieldAssembly.h"

#include "assets/sound/SoundManager.h"
#include "assets/store/Assets.h"
#include "field/BubbleData.h"
#include "field/SoundManagerFieldSounds.h"
#include "field/background/GameBackground.h"
#include "field/boosters/FieldBoosters.h"
#include "field/bubbles/BubbleKinds.h"
#include "field/flies/FieldFlies.h"
#include "field/heroes/CharacterFactory.h"

namespace tovik {
namespace {

bool known(const std::string& type) {
    return BubbleData::isSimpleType(type) || BubbleData::isObstacle(type) || BubbleData::isPerk(type) ||
           type == BubbleData::RANDOM;
}

// The kinds are registered on the first call only, through the static's initialiser, while the
// texture source is set again on every call.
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

} // namespace

void FieldAssembly::check(const LevelFile& level) {
    const auto refuse = [&](const std::string& where, const std::string& type) {
        throw LevelFileError("level file " + level.fileName + ": " + where + ": unknown bubble type \"" + type + "\"");
    };
    for (std::size_t row = 0; row < level.rows.size(); ++row) {
        for (std::size_t cell = 0; cell < level.rows[row].size(); ++cell) {
            // A cell without a type passes. Places are counted from 1 in the message: indices 0
            // and 4 read "row 1, cell 5".
            const auto type = level.rows[row][cell].get("type");
            if (type && !known(*type)) {
                refuse("row " + std::to_string(row + 1) + ", cell " + std::to_string(cell + 1), *type);
            }
        }
    }
    for (std::size_t i = 0; i < level.startBalls.size(); ++i) {
        // Narrower than for cells: an obstacle or a perk is refused as a start ball.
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
    // The address of the caller's generator, not a copy, so it must live as long as the scene
    // draws from it.
    services.random = &random;
    services.boosters = std::make_shared<FieldBoosters>();
    services.flies = std::make_shared<FieldFlies>();
    services.textures = [](const std::string& name) -> std::shared_ptr<Texture> {
        return Assets::hasInstance() ? Assets::instance().getTexture(name) : nullptr;
    };
    if (options.background) {
        // Needs the level whole, so it has to come before the move into the scene at the end.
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
