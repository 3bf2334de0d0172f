/*
 * Builds the root of the game's model with its catalogues, settings and daily bonus, then listens
 * for nodes added to or removed from the tree below it. A node that implements `IWorldDataAsset`
 * is given the world, or loses it again, and a user among such nodes also goes into the id index.
 * `readConfiguration` and the accessors use the parts that `created` makes, so `created` has to
 * run first.
 */
#include "model/world/WorldData.h"

#include "model/boosters/BoosterPrototypesCollection.h"
#include "model/catalogues/PrototypeCatalogue.h"
#include "model/levels/LevelPrototypesCollectionData.h"
#include "model/mail/DailyBonusData.h"
#include "model/promo/PromoPrototypesCollectionData.h"
#include "model/settings/GameSettings.h"
#include "model/tree/DataEvents.h"
#include "model/user/UserData.h"

namespace tovik {

void WorldData::created() {
    DataValueObjectContainer::created();
    levelPrototypes_ = make<LevelPrototypesCollectionData>();
    boosterPrototypes_ = make<BoosterPrototypesCollection>();
    collectionPrototypes_ = make<CollectionPrototypesCollectionData>();
    comixPrototypes_ = make<ComixPrototypeCollectionData>();
    promoPrototypes_ = make<PromoPrototypesCollectionData>();
    gameSettings_ = make<GameSettings>();
    dailyBonus_ = make<DailyBonusData>();
    addChild(levelPrototypes_);
    addChild(boosterPrototypes_);
    addChild(collectionPrototypes_);
    addChild(comixPrototypes_);
    addChild(promoPrototypes_);
    addChild(gameSettings_);
    addChild(dailyBonus_);
    // Before any other listener of these events on the world, so that a node is linked when they hear of it.
    addEventListener(DataBaseEvent::ADDED, this, &WorldData::onLinkEvent, 1000);
    addEventListener(DataBaseEvent::REMOVED, this, &WorldData::onLinkEvent, 1000);
}

// The index keeps ownership of the user; an unknown id gives null.
UserData* WorldData::getUserById(std::string_view id) const {
    const auto found = users_.find(id);
    return found != users_.end() ? found->second.get() : nullptr;
}

void WorldData::onLinkEvent(Event& event) {
    auto* asset = dynamic_cast<IWorldDataAsset*>(event.target());
    if (asset == nullptr) {
        return;
    }
    // Removal comes through here as well: the node loses its link, while the lines below enter a
    // removed user again and do not erase it.
    asset->setWorldData(event.type() == DataBaseEvent::ADDED ? this : nullptr);
    if (auto* user = dynamic_cast<UserData*>(asset)) {
        auto shared = std::static_pointer_cast<UserData>(user->shared_from_this());
        // A user that has no id yet gets no entry, and a later user with the same id replaces the
        // earlier one.
        if (user->id()) {
            users_[*user->id()] = shared;
        }
        if (user->isGod()) {
            god_ = shared;
        }
    }
}

// The daily bonus is a child of the world too, but nothing is read into it here.
void WorldData::readConfiguration(const Value& config) {
    levelPrototypes_->readExternal(config);
    boosterPrototypes_->readExternal(config);
    collectionPrototypes_->readExternal(config);
    comixPrototypes_->readExternal(config);
    promoPrototypes_->readExternal(config);
    gameSettings_->readExternal(config);
}

} // namespace tovik
