#include "field/SoundManagerFieldSounds.h"

#include "assets/sound/SoundManager.h"

namespace tovik {

void SoundManagerFieldSounds::play(const std::string& key) {
    SoundManager::getInstance().playByKey(key);
}

} // namespace tovik
