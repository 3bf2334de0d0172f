/*
 * Reads the booster catalogue into a map by ident and hands start rewards to the levels. Each
 * entry is read into its prototype, then registered with its lock level, then attached as a child.
 * The levels must be in the world's catalogue by then, or the reward is dropped with a warning.
 */
#include "model/boosters/BoosterPrototypesCollection.h"

#include "model/levels/LevelPrototypesCollectionData.h"
#include "model/services/GameServices.h"
#include "model/utils/Fields.h"
#include "model/world/WorldData.h"
#include "platform/core/Log.h"

namespace tovik {

// The order is that of the idents as text, so "11" comes before "9". The pointers stay owned by
// the collection.
std::vector<const BoosterPrototype*> BoosterPrototypesCollection::list() const {
    std::vector<const BoosterPrototype*> all;
    all.reserve(byIdent_.size());
    for (const auto& [ident, booster] : byIdent_) {
        all.push_back(booster.get());
    }
    return all;
}

BoosterPrototype* BoosterPrototypesCollection::getProtoByIdent(std::string_view ident) const {
    const auto found = byIdent_.find(ident);
    return found != byIdent_.end() ? found->second.get() : nullptr;
}

// The parent serves while no world is registered with the services; the result is null when it is
// no world either.
WorldData* BoosterPrototypesCollection::world() const {
    WorldData* world = GameServices::world();
    return world != nullptr ? world : dynamic_cast<WorldData*>(parent());
}

void BoosterPrototypesCollection::deserialize(const Value& input) {
    const Value* section = field::find(input, "booster_prototypes");
    if (section == nullptr) {
        return;
    }
    if (!section->isArray()) {
        log::warn("BoosterPrototypesCollection: 'booster_prototypes' is no list; no boosters read");
        return;
    }
    for (const Value& entry : section->items()) {
        const std::string ident = field::textOf(entry["ident"]);
        // A new ident gets an empty slot here, which the reference then fills; a known one keeps
        // its object, so pointers handed out earlier stay valid.
        std::shared_ptr<BoosterPrototype>& booster = byIdent_[ident];
        if (!booster) {
            booster = make<BoosterPrototype>();
        }
        // Must precede the registration, which uses the lock level and pack size just read.
        booster->readExternal(entry);
        registerStartReward(booster);
        addChild(booster);
    }
}

void BoosterPrototypesCollection::registerStartReward(const std::shared_ptr<BoosterPrototype>& booster) const {
    const std::string& lockLevel = booster->lockLevelIdent();
    // No lock level above 0, or an empty pack, means there is nothing to grant, so this passes
    // without a warning.
    if (field::leadingIntOf(Value(lockLevel)) <= 0 || booster->packSize() <= 0) {
        return;
    }
    WorldData* levelsWorld = world();
    LevelPrototypeData* level =
        levelsWorld != nullptr ? levelsWorld->levelPrototypes().getProtoByIdent(lockLevel) : nullptr;
    if (level == nullptr) {
        log::warn("BoosterPrototypesCollection: lock level '{}' of booster {} is not in the catalogue; it grants no "
                  "start reward",
                  lockLevel, booster->ident());
        return;
    }
    // A booster with lock level "12" and a pack of 3 makes 3 of it the start reward of level "12".
    level->setStartReward(booster, booster->packSize());
}

} // namespace tovik
