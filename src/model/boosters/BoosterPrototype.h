#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "model/tree/DataValueObjectContainer.h"
#include "model/user/MoneyData.h"

namespace tovik {

/// A booster's ident and the name under which analytics report it.
class BoosterPrototypeBase : public DataValueObjectContainer {
public:
    static constexpr const char* BOOSTER11 = "11"; ///< the penguin
    static constexpr const char* BOOSTER12 = "12"; ///< the toad
    static constexpr const char* BOOSTER13 = "13"; ///< the crab
    static constexpr const char* BOOSTER14 = "14"; ///< extra turns

    [[nodiscard]] const std::string& ident() const { return ident_; }
    /// "Penguin", "Toad", "Crab", "Turns", or "Unknown" for any other ident.
    [[nodiscard]] std::string statisticName() const;
    [[nodiscard]] std::string className() const override { return "BoosterPrototypeBase"; }

protected:
    std::string ident_;
};

/// One booster of the catalogue: how many one purchase gives, the level from which it is available (reaching that
/// level grants a pack), the most a user may hold, and four prices. Each read replaces every field but the most that
/// may be held, which the first readable entry fixes.
class BoosterPrototype final : public BoosterPrototypeBase {
public:
    [[nodiscard]] std::int32_t packSize() const { return packSize_; }
    /// A pack and one booster more.
    [[nodiscard]] std::int32_t extendedPackSize() const { return packSize_ + 1; }
    [[nodiscard]] const std::string& lockLevelIdent() const { return lockLevelIdent_; }
    /// Infinite for no limit; NaN until an entry gave a number.
    [[nodiscard]] double maxCount() const { return maxCount_; }
    /// One booster; a pack costs `packSize` times its value. None when the entry gave none.
    [[nodiscard]] const std::shared_ptr<MoneyData>& price() const { return price_; }
    /// The whole price of a pack and one booster more, of a pack and a life, and of a pack and extra shots.
    [[nodiscard]] const std::shared_ptr<MoneyData>& pricePackPlusOne() const { return pricePackPlusOne_; }
    [[nodiscard]] const std::shared_ptr<MoneyData>& pricePackPlusLife() const { return pricePackPlusLife_; }
    [[nodiscard]] const std::shared_ptr<MoneyData>& pricePackPlusBubbles() const { return pricePackPlusBubbles_; }

    [[nodiscard]] std::string className() const override { return "BoosterPrototype"; }

protected:
    void deserialize(const Value& input) override;

private:
    std::int32_t packSize_ = 0;
    std::string lockLevelIdent_;
    double maxCount_ = std::numeric_limits<double>::quiet_NaN();
    std::shared_ptr<MoneyData> price_;
    std::shared_ptr<MoneyData> pricePackPlusOne_;
    std::shared_ptr<MoneyData> pricePackPlusLife_;
    std::shared_ptr<MoneyData> pricePackPlusBubbles_;
};

} // namespace tovik
