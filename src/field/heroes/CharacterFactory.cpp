/*
 * Compares one skin property and makes the matching heroes; whatever else the property holds ends
 * with the rabbit and the bear.
 */
#include "field/heroes/CharacterFactory.h"

#include "field/heroes/OctopusPaul.h"
#include "field/heroes/RevavIveVezira.h"
#include "model/settings/ApplicationProperties.h"

namespace tovik {

std::shared_ptr<ICharacter> createCharacters() {
    if (ApplicationProperties::getSkinProperty(CHARACTER_SKIN_KEY) == CHARACTER_OCTOPUS) {
        return make<OctopusPaul>();
    }
    return make<RevavIveVezira>();
}

} // namespace tovik
