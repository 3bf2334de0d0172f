#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/tree/DataValueObjectContainer.h"
#include "model/user/MoneyData.h"

namespace tovik {

/// An offer of a booster pack for a price, opened when the game starts or when a given level starts or ends; a
/// one-time offer is shown to a user once. Read from "promo_prototypes"; the flags are true only for the text "true".
class PromoPrototypeData final : public DataValueObjectContainer {
public:
    [[nodiscard]] const std::string& ident() const { return ident_; }
    [[nodiscard]] bool openOnStart() const { return openOnStart_; }
    /// A level ident; "0" means none.
    [[nodiscard]] const std::string& openOnStartLevelIdent() const { return openOnStartLevelIdent_; }
    [[nodiscard]] const std::string& openOnEndLevelIdent() const { return openOnEndLevelIdent_; }
    [[nodiscard]] bool isDisposable() const { return isDisposable_; }
    [[nodiscard]] const std::string& icon() const { return icon_; }
    [[nodiscard]] const std::string& boosterID() const { return boosterID_; }
    [[nodiscard]] std::int32_t num() const { return num_; }
    [[nodiscard]] std::int32_t discount() const { return discount_; }
    [[nodiscard]] const std::shared_ptr<MoneyData>& price() const { return price_; }
    [[nodiscard]] std::int32_t timer() const { return timer_; }

    [[nodiscard]] std::string className() const override { return "PromoPrototypeData"; }

protected:
    void deserialize(const Value& input) override;

private:
    std::string ident_;
    bool openOnStart_ = false;
    std::string openOnStartLevelIdent_;
    std::string openOnEndLevelIdent_;
    bool isDisposable_ = false;
    std::string icon_;
    std::string boosterID_;
    std::int32_t num_ = 0;
    std::int32_t discount_ = 0;
    std::shared_ptr<MoneyData> price_;
    std::int32_t timer_ = 0;
};

} // namespace tovik
