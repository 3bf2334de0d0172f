#pragma once

#include <set>
#include <string>
#include <vector>

#include "model/tree/DataValueObjectContainer.h"

namespace tovik {

/// The one-time offers already shown to a user, saved under "promo_items" as a list of idents. Reads only add.
class UserPromoCollection final : public DataValueObjectContainer {
public:
    [[nodiscard]] bool hasPromo(std::string_view ident) const { return known_.contains(ident); }
    /// In the order they were first read.
    [[nodiscard]] const std::vector<std::string>& idents() const { return idents_; }
    [[nodiscard]] std::string className() const override { return "UserPromoCollection"; }

protected:
    /// With "promo_items", adds its idents and raises a "change" that does not bubble; without it, nothing.
    void deserialize(const Value& input) override;
    void serialize(Value& output) const override;

private:
    std::vector<std::string> idents_;
    std::set<std::string, std::less<>> known_;
};

} // namespace tovik
