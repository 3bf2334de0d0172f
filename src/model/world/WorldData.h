#pragma once

#include <map>
#include <memory>
#include <string>

#include "model/tree/DataValueObjectContainer.h"

namespace tovik {

class BoosterPrototypesCollection;
class CollectionPrototypesCollectionData;
class ComixPrototypeCollectionData;
class DailyBonusData;
class GameSettings;
class LevelPrototypesCollectionData;
class PromoPrototypesCollectionData;
class UserData;

/// The root of the game's model below the data root: the catalogues of the main configuration, the game settings,
/// the daily bonus, and one user for the player and for every friend. The world links each node that wants to know
/// it when the node is added anywhere below, and keeps an index of users by id.
///
/// The index is never pruned: a user stays findable under every id it was added with, and `god` keeps naming the
/// player while the player is out of the tree.
class WorldData final : public DataValueObjectContainer {
public:
    /// The player, or none until the player is added.
    [[nodiscard]] UserData* god() const { return god_.get(); }
    [[nodiscard]] UserData* getUserById(std::string_view id) const;

    [[nodiscard]] LevelPrototypesCollectionData& levelPrototypes() const { return *levelPrototypes_; }
    [[nodiscard]] BoosterPrototypesCollection& boosterPrototypes() const { return *boosterPrototypes_; }
    [[nodiscard]] CollectionPrototypesCollectionData& collectionPrototypes() const { return *collectionPrototypes_; }
    [[nodiscard]] ComixPrototypeCollectionData& comixPrototypes() const { return *comixPrototypes_; }
    [[nodiscard]] PromoPrototypesCollectionData& promoPrototypes() const { return *promoPrototypes_; }
    [[nodiscard]] GameSettings& gameSettings() const { return *gameSettings_; }
    [[nodiscard]] DailyBonusData& dailyBonus() const { return *dailyBonus_; }

    /// Reads the main configuration's sections in their order: levels, boosters, collections, comics, promotions,
    /// then the tunables. The levels come first, since the boosters look their lock levels up there.
    void readConfiguration(const Value& config);

    [[nodiscard]] std::string className() const override { return "WorldData"; }

protected:
    void created() override;

private:
    void onLinkEvent(Event& event);

    std::shared_ptr<LevelPrototypesCollectionData> levelPrototypes_;
    std::shared_ptr<BoosterPrototypesCollection> boosterPrototypes_;
    std::shared_ptr<CollectionPrototypesCollectionData> collectionPrototypes_;
    std::shared_ptr<ComixPrototypeCollectionData> comixPrototypes_;
    std::shared_ptr<PromoPrototypesCollectionData> promoPrototypes_;
    std::shared_ptr<GameSettings> gameSettings_;
    std::shared_ptr<DailyBonusData> dailyBonus_;
    std::map<std::string, std::shared_ptr<UserData>, std::less<>> users_;
    std::shared_ptr<UserData> god_;
};

} // namespace tovik
