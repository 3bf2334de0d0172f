/*
 * Forwards the field's sound requests to the shared SoundManager, with the start mode choosing the
 * play call.
 */
#include "field/SoundManagerFieldSounds.h"

#include "assets/sound/SoundManager.h"

namespace tovik {

void SoundManagerFieldSounds::play(const std::string& key, SoundStart start, int repetitions) {
    auto& sounds = SoundManager::getInstance();
    // There is no default branch: a mode added to SoundStart stays silent until it gets a case
    // here.
    switch (start) {
    case SoundStart::Once:
        sounds.playByKey(key, repetitions);
        break;
    case SoundStart::Restart:
        sounds.playSoundAdv(key, 1, repetitions);
        break;
    case SoundStart::Overlap:
        sounds.playSound(key, 1, repetitions, 0, true);
        break;
    }
}

void SoundManagerFieldSounds::stop(const std::string& key, double fadeSeconds) {
    SoundManager::getInstance().stopSound(key, fadeSeconds);
}

} // namespace tovik
