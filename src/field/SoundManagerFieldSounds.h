#pragma once

#include "field/FieldInterfaces.h"

namespace tovik {

/// The field's sounds through the game's sound manager, for the level controller to hand to the field.
class SoundManagerFieldSounds final : public IFieldSounds {
public:
    void play(const std::string& key, SoundStart start = SoundStart::Once, int repetitions = 1) override;
    void stop(const std::string& key, double fadeSeconds = 0) override;
};

} // namespace tovik
