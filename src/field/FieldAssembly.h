#pragma once

#include "field/GameScene.h"

#include <string>

namespace tovik {

class Random;

/// Puts the play field of one level together with every real piece: the special bubble kinds, the boosters, the
/// flies, the level's background picture, the heroes at the cannon, the sounds, and the bubbles' pictures from the
/// loaded atlases. The assets must be in (their animations decoded) before `build`.
class FieldAssembly {
public:
    /// The pieces to leave out, for a field that nobody looks at or listens to.
    struct Options {
        bool background = true;
        bool heroes = true;
        bool sounds = true;
    };

    /// Checks that every cell and start ball names a bubble type that the game knows; throws `LevelFileError` naming
    /// the file, the place and the type otherwise.
    static void check(const LevelFile& level);
    /// Reads and checks a level file.
    [[nodiscard]] static LevelFile load(const std::string& path);

    /// A new field of `level`, not yet on a stage: it sets itself up once it gets there (or when a host without one
    /// calls `handler_addedToStage`), and `initContent` starts the background's load.
    [[nodiscard]] static Ref<GameScene> build(LevelFile level, Random& random) {
        return build(std::move(level), random, Options{});
    }
    [[nodiscard]] static Ref<GameScene> build(LevelFile level, Random& random, Options options);
};

} // namespace tovik
