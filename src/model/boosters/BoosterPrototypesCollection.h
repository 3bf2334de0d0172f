#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/boosters/BoosterPrototype.h"
#include "model/tree/DataValueObjectContainer.h"

namespace tovik {

class WorldData;

/// The world's booster catalogue, read from the main configuration's "booster_prototypes" after the levels: a booster
/// with a lock level and a pack grants that pack when its lock level is reached.
class BoosterPrototypesCollection final : public DataValueObjectContainer {
public:
    [[nodiscard]] BoosterPrototype* getProtoByIdent(std::string_view ident) const;
    /// Every booster of the catalogue, by ident.
    [[nodiscard]] std::vector<const BoosterPrototype*> list() const;
    [[nodiscard]] bool empty() const { return byIdent_.empty(); }
    [[nodiscard]] std::string className() const override { return "BoosterPrototypesCollection"; }

protected:
    /// An entry of a known ident reads into its booster again, which moves to the end.
    void deserialize(const Value& input) override;

private:
    void registerStartReward(const std::shared_ptr<BoosterPrototype>& booster) const;
    [[nodiscard]] WorldData* world() const;

    std::map<std::string, std::shared_ptr<BoosterPrototype>, std::less<>> byIdent_;
};

} // namespace tovik
