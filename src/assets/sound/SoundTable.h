/*
 * Binds the sound keys that the game plays to MP3 files, entirely as compile-time data. Sounds
 * holds each embedded file name once as a constant, and SoundTable::EMBEDDED refers to those
 * constants, so a misspelt constant there fails to compile. SoundTable::STREAMED spells its file
 * names out instead, because those files are not among the embedded ones. Every view points at a
 * string literal, which lives as long as the program, so entries own nothing and can be copied
 * freely. The array sizes are written by hand and must follow their lists.
 */
#pragma once

#include <array>
#include <string_view>

namespace tovik {

/// The embedded sound effects, by the name of their MP3 file without extension; each lies at
/// `EmbeddedFiles::soundPath(name)`.
struct Sounds {
    // The quoted text, not the identifier, is the name that leads to the file; the two are spelt
    // alike in each constant so that a use shows which file it means. These constants must stay
    // above ALL, because the initializer of a static member sees only the names declared before
    // it.
    static constexpr std::string_view tucan_ready = "tucan_ready";
    static constexpr std::string_view crab_activation = "crab_activation";
    static constexpr std::string_view crab_action = "crab_action";
    // Upper and lower case are part of the name: this one begins with a capital, pinguin_attack
    // does not. Evening out the quoted text alone would give a path that no longer matches the
    // file's name.
    static constexpr std::string_view Pinguin_activation = "Pinguin_activation";
    static constexpr std::string_view pinguin_attack = "pinguin_attack";
    // File numbers begin at 1, while the keys over them may begin at 0: in EMBEDDED, toad_1 sounds
    // for Toad_0 and toad_2 for Toad_1.
    static constexpr std::string_view toad_1 = "toad_1";
    static constexpr std::string_view toad_2 = "toad_2";
    static constexpr std::string_view cloud_appear = "cloud_appear";
    static constexpr std::string_view cloud_disappear = "cloud_disappear";
    static constexpr std::string_view cactus_blow = "cactus_blow";
    static constexpr std::string_view bonus = "bonus";
    static constexpr std::string_view morph_color = "morph_color";
    // The three numbered files serve BlackHolSound_0 to BlackHolSound_2; the key series then runs
    // on to BlackHolSound_3, which plays bumblebee_building. The number of a key alone therefore
    // does not give its file.
    static constexpr std::string_view bumblebee_awaken_1 = "bumblebee_awaken_1";
    static constexpr std::string_view bumblebee_awaken_2 = "bumblebee_awaken_2";
    static constexpr std::string_view bumblebee_awaken_3 = "bumblebee_awaken_3";
    static constexpr std::string_view bumblebee_building = "bumblebee_building";
    static constexpr std::string_view gmwr_flwr_1 = "gmwr_flwr_1";
    static constexpr std::string_view gmwr_flwr_2 = "gmwr_flwr_2";
    static constexpr std::string_view gmwr_flwr_3 = "gmwr_flwr_3";
    static constexpr std::string_view gmwr_flwr_4 = "gmwr_flwr_4";
    static constexpr std::string_view gmwr_flwr_5 = "gmwr_flwr_5";
    // Shifted by one against the keys: ball_destroy_3 is played by plock_2.
    static constexpr std::string_view ball_destroy_1 = "ball_destroy_1";
    static constexpr std::string_view ball_destroy_2 = "ball_destroy_2";
    static constexpr std::string_view ball_destroy_3 = "ball_destroy_3";
    static constexpr std::string_view ball_destroy_4 = "ball_destroy_4";
    static constexpr std::string_view ball_destroy_5 = "ball_destroy_5";
    // Each of these five files stands behind two keys: ball_collision_1 sounds for both
    // RandomPing_0 and Ball_cool_0. Replacing a file changes both series.
    static constexpr std::string_view ball_collision_1 = "ball_collision_1";
    static constexpr std::string_view ball_collision_2 = "ball_collision_2";
    static constexpr std::string_view ball_collision_3 = "ball_collision_3";
    static constexpr std::string_view ball_collision_4 = "ball_collision_4";
    static constexpr std::string_view ball_collision_5 = "ball_collision_5";
    // One file for three keys, BasketScore_0 to BasketScore_2, so the three scores sound alike
    // until an entry in EMBEDDED names another file.
    static constexpr std::string_view basket = "basket";
    // Shifted by one against the keys as well: Throw_ball_1 is RandomFire_0 and Throw_ball_5 is
    // RandomFire_4.
    static constexpr std::string_view Throw_ball_1 = "Throw_ball_1";
    static constexpr std::string_view Throw_ball_2 = "Throw_ball_2";
    static constexpr std::string_view Throw_ball_3 = "Throw_ball_3";
    static constexpr std::string_view Throw_ball_4 = "Throw_ball_4";
    static constexpr std::string_view Throw_ball_5 = "Throw_ball_5";
    static constexpr std::string_view glowworm_away = "glowworm_away";
    // Here the numbers of file and key agree, as the FlyAppear series begins at 1:
    // glowworm_appear_4 is FlyAppear_4.
    static constexpr std::string_view glowworm_appear_1 = "glowworm_appear_1";
    static constexpr std::string_view glowworm_appear_2 = "glowworm_appear_2";
    static constexpr std::string_view glowworm_appear_3 = "glowworm_appear_3";
    static constexpr std::string_view glowworm_appear_4 = "glowworm_appear_4";
    // The numbers agree here too, from FlyCollision_1 to FlyCollision_8. Code that picks one of
    // them by number must count from 1, unlike for RandomPing or plock.
    static constexpr std::string_view glowworm_bounce_1 = "glowworm_bounce_1";
    static constexpr std::string_view glowworm_bounce_2 = "glowworm_bounce_2";
    static constexpr std::string_view glowworm_bounce_3 = "glowworm_bounce_3";
    static constexpr std::string_view glowworm_bounce_4 = "glowworm_bounce_4";
    static constexpr std::string_view glowworm_bounce_5 = "glowworm_bounce_5";
    static constexpr std::string_view glowworm_bounce_6 = "glowworm_bounce_6";
    static constexpr std::string_view glowworm_bounce_7 = "glowworm_bounce_7";
    static constexpr std::string_view glowworm_bounce_8 = "glowworm_bounce_8";
    static constexpr std::string_view super_game = "super_game";
    static constexpr std::string_view super_game_off = "super_game_off";
    static constexpr std::string_view Star_1 = "Star_1";
    static constexpr std::string_view Star_2 = "Star_2";
    // Written with a small s, unlike Star_1 and Star_2, so a name built from a common prefix and a
    // number would not cover all three.
    static constexpr std::string_view star_3 = "star_3";
    static constexpr std::string_view change_ball = "change_ball";
    static constexpr std::string_view ceiling_1 = "ceiling_1";
    static constexpr std::string_view Interface_click = "Interface_click";
    static constexpr std::string_view interface_window_up = "interface_window_up";
    static constexpr std::string_view win = "win";
    // Shared by GameOverSound and DramaticGameOver.
    static constexpr std::string_view you_lose = "you_lose";

    // Lists every constant above once, in the order of declaration. A new constant has to be added
    // here by hand and the size raised with it. More names than the size do not compile, but fewer
    // do: with a size of 62 and these 61 names, ALL[61] would be an empty view.
    static constexpr std::array<std::string_view, 61> ALL{
        tucan_ready,
        crab_activation,
        crab_action,
        Pinguin_activation,
        pinguin_attack,
        toad_1,
        toad_2,
        cloud_appear,
        cloud_disappear,
        cactus_blow,
        bonus,
        morph_color,
        bumblebee_awaken_1,
        bumblebee_awaken_2,
        bumblebee_awaken_3,
        bumblebee_building,
        gmwr_flwr_1,
        gmwr_flwr_2,
        gmwr_flwr_3,
        gmwr_flwr_4,
        gmwr_flwr_5,
        ball_destroy_1,
        ball_destroy_2,
        ball_destroy_3,
        ball_destroy_4,
        ball_destroy_5,
        ball_collision_1,
        ball_collision_2,
        ball_collision_3,
        ball_collision_4,
        ball_collision_5,
        basket,
        Throw_ball_1,
        Throw_ball_2,
        Throw_ball_3,
        Throw_ball_4,
        Throw_ball_5,
        glowworm_away,
        glowworm_appear_1,
        glowworm_appear_2,
        glowworm_appear_3,
        glowworm_appear_4,
        glowworm_bounce_1,
        glowworm_bounce_2,
        glowworm_bounce_3,
        glowworm_bounce_4,
        glowworm_bounce_5,
        glowworm_bounce_6,
        glowworm_bounce_7,
        glowworm_bounce_8,
        super_game,
        super_game_off,
        Star_1,
        Star_2,
        star_3,
        change_ball,
        ceiling_1,
        Interface_click,
        interface_window_up,
        win,
        you_lose,
    };
};

/// One key of the sound table: the key that the game plays, the file it sounds and its group.
struct SoundEntry {
    // Unique across EMBEDDED and STREAMED together, so that a key leads to one file only.
    std::string_view key;
    // Without folder and extension, taken from Sounds; StreamedSoundEntry::file carries its
    // extension.
    std::string_view file;
    // Plain text that the compiler does not check: a misspelt group still compiles and simply
    // differs from the others. EMBEDDED uses "defaultSounds" and "gameoverMusic".
    std::string_view group;
};

/// A key whose file lies in the sounds folder behind the remote asset folder, fetched on first use: streamed as it
/// plays (music), or decoded whole (an effect, which must not stop the music, as only one stream plays at a time).
struct StreamedSoundEntry {
    std::string_view key;
    // The file name with its extension, as in "Level_loop_1.mp3".
    std::string_view file;
    // Independent of how the file is loaded: CatSound_0 comes from the sounds folder, yet shares
    // "defaultSounds" with the embedded effects.
    std::string_view group;
    // True for a file decoded whole. It stands last and has a default, so a music entry can leave
    // it out.
    bool decoded = false;
};

/// The vocabulary of sound keys that the game plays: the embedded effects and jingles, in the order the sound
/// manager registers them, and the keys fetched from the sounds folder. Keys that share a file get sound objects of
/// their own, so that one can play while the other plays.
struct SoundTable {
    // The 69 keys cover all 61 files: the five ball_collision files are used twice (5 more),
    // basket three times (2 more) and you_lose twice (1 more), and 61 + 8 = 69. Numbered series
    // may have gaps, as OctopusSound and BeeSound have 0 and 2 but no 1, so do not loop over them
    // as if they were dense. The doubled braces are needed, one pair for std::array and one for
    // the array inside it. A size larger than the list would leave entries with empty keys at the
    // end.
    static constexpr std::array<SoundEntry, 69> EMBEDDED{{
        {"ChameleonSound_0", Sounds::tucan_ready, "defaultSounds"},
        {"OctopusSound_0", Sounds::crab_activation, "defaultSounds"},
        {"OctopusSound_2", Sounds::crab_action, "defaultSounds"},
        {"BeeSound_0", Sounds::Pinguin_activation, "defaultSounds"},
        {"BeeSound_2", Sounds::pinguin_attack, "defaultSounds"},
        {"Toad_0", Sounds::toad_1, "defaultSounds"},
        {"Toad_1", Sounds::toad_2, "defaultSounds"},
        {"FreezeBall", Sounds::cloud_appear, "defaultSounds"},
        {"IceBreak", Sounds::cloud_disappear, "defaultSounds"},
        {"BombSound", Sounds::cactus_blow, "defaultSounds"},
        {"BonusSound", Sounds::bonus, "defaultSounds"},
        {"Morph", Sounds::morph_color, "defaultSounds"},
        {"BlackHolSound_0", Sounds::bumblebee_awaken_1, "defaultSounds"},
        {"BlackHolSound_1", Sounds::bumblebee_awaken_2, "defaultSounds"},
        {"BlackHolSound_2", Sounds::bumblebee_awaken_3, "defaultSounds"},
        {"BlackHolSound_3", Sounds::bumblebee_building, "defaultSounds"},
        {"GameOverBubble_0", Sounds::gmwr_flwr_1, "defaultSounds"},
        {"GameOverBubble_1", Sounds::gmwr_flwr_2, "defaultSounds"},
        {"GameOverBubble_2", Sounds::gmwr_flwr_3, "defaultSounds"},
        {"GameOverBubble_3", Sounds::gmwr_flwr_4, "defaultSounds"},
        {"GameOverBubble_4", Sounds::gmwr_flwr_5, "defaultSounds"},
        {"plock_0", Sounds::ball_destroy_1, "defaultSounds"},
        {"plock_1", Sounds::ball_destroy_2, "defaultSounds"},
        {"plock_2", Sounds::ball_destroy_3, "defaultSounds"},
        {"plock_3", Sounds::ball_destroy_4, "defaultSounds"},
        {"plock_4", Sounds::ball_destroy_5, "defaultSounds"},
        {"RandomPing_0", Sounds::ball_collision_1, "defaultSounds"},
        {"RandomPing_1", Sounds::ball_collision_2, "defaultSounds"},
        {"RandomPing_2", Sounds::ball_collision_3, "defaultSounds"},
        {"RandomPing_3", Sounds::ball_collision_4, "defaultSounds"},
        {"RandomPing_4", Sounds::ball_collision_5, "defaultSounds"},
        {"Ball_cool_0", Sounds::ball_collision_1, "defaultSounds"},
        {"Ball_cool_1", Sounds::ball_collision_2, "defaultSounds"},
        {"Ball_cool_2", Sounds::ball_collision_3, "defaultSounds"},
        {"Ball_cool_3", Sounds::ball_collision_4, "defaultSounds"},
        {"Ball_cool_4", Sounds::ball_collision_5, "defaultSounds"},
        {"BasketScore_0", Sounds::basket, "defaultSounds"},
        {"BasketScore_1", Sounds::basket, "defaultSounds"},
        {"BasketScore_2", Sounds::basket, "defaultSounds"},
        {"RandomFire_0", Sounds::Throw_ball_1, "defaultSounds"},
        {"RandomFire_1", Sounds::Throw_ball_2, "defaultSounds"},
        {"RandomFire_2", Sounds::Throw_ball_3, "defaultSounds"},
        {"RandomFire_3", Sounds::Throw_ball_4, "defaultSounds"},
        {"RandomFire_4", Sounds::Throw_ball_5, "defaultSounds"},
        {"FlyAway", Sounds::glowworm_away, "defaultSounds"},
        {"FlyAppear_1", Sounds::glowworm_appear_1, "defaultSounds"},
        {"FlyAppear_2", Sounds::glowworm_appear_2, "defaultSounds"},
        {"FlyAppear_3", Sounds::glowworm_appear_3, "defaultSounds"},
        {"FlyAppear_4", Sounds::glowworm_appear_4, "defaultSounds"},
        {"FlyCollision_1", Sounds::glowworm_bounce_1, "defaultSounds"},
        {"FlyCollision_2", Sounds::glowworm_bounce_2, "defaultSounds"},
        {"FlyCollision_3", Sounds::glowworm_bounce_3, "defaultSounds"},
        {"FlyCollision_4", Sounds::glowworm_bounce_4, "defaultSounds"},
        {"FlyCollision_5", Sounds::glowworm_bounce_5, "defaultSounds"},
        {"FlyCollision_6", Sounds::glowworm_bounce_6, "defaultSounds"},
        {"FlyCollision_7", Sounds::glowworm_bounce_7, "defaultSounds"},
        {"FlyCollision_8", Sounds::glowworm_bounce_8, "defaultSounds"},
        {"SuperGameBegin", Sounds::super_game, "defaultSounds"},
        {"SuperGameEnd", Sounds::super_game_off, "defaultSounds"},
        {"StarObtain_1", Sounds::Star_1, "defaultSounds"},
        {"StarObtain_2", Sounds::Star_2, "defaultSounds"},
        {"StarObtain_3", Sounds::star_3, "defaultSounds"},
        {"ChangeBall", Sounds::change_ball, "defaultSounds"},
        {"CeilingBall", Sounds::ceiling_1, "defaultSounds"},
        {"button_click", Sounds::Interface_click, "defaultSounds"},
        {"TabClick", Sounds::interface_window_up, "defaultSounds"},
        {"WinSound", Sounds::win, "gameoverMusic"},
        {"GameOverSound", Sounds::you_lose, "gameoverMusic"},
        {"DramaticGameOver", Sounds::you_lose, "gameoverMusic"},
    }};
    // The three music entries leave the last field out and so are streamed. CatSound_0 sets it to
    // true, since streaming that effect would take the one stream away from the music.
    static constexpr std::array<StreamedSoundEntry, 4> STREAMED{{
        {"MainSound", "Tovik_zabble_map.mp3", "bgMusicSounds"},
        {"GameMusic_1", "Level_loop_1.mp3", "bgMusicSounds"},
        {"GameMusic_2", "Level_loop_2.mp3", "bgMusicSounds"},
        {"CatSound_0", "balls_out.mp3", "defaultSounds", true},
    }};
};

} // namespace tovik
