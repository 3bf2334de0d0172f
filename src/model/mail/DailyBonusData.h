#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/mail/DailyBonusPrototype.h"
#include "model/tree/DataValueObjectContainer.h"

namespace tovik {

/// The daily rewards ("dailyPrototypes") and the message id of the current daily bonus mail ("messid"). Only the
/// start-up reply of the web game server fills them, so they stay empty in this build.
class DailyBonusData final : public DataValueObjectContainer {
public:
    /// A copy of the list; empty before the first read.
    [[nodiscard]] std::vector<std::shared_ptr<DailyBonusPrototype>> prototypes() const { return list_; }
    [[nodiscard]] const std::optional<std::string>& bonusID() const { return bonusID_; }
    /// Removes the rewards and forgets the mail.
    void clear() override;

    [[nodiscard]] std::string className() const override { return "DailyBonusData"; }

protected:
    /// A new "dailyPrototypes" list replaces the rewards.
    void deserialize(const Value& input) override;

private:
    std::vector<std::shared_ptr<DailyBonusPrototype>> list_;
    std::optional<std::string> bonusID_;
};

} // namespace tovik
