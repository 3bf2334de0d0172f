/*
 * Holds the offers as shared objects and gives them out in order with their count. hash() returns
 * a reference to the collection's own list, a plain vector without lookup by ident, so the
 * reference must not outlive the collection.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/promo/PromoPrototypeData.h"
#include "model/tree/DataValueObjectContainer.h"

namespace tovik {

/// The world's promotion offers, in file order; equal idents make separate offers.
class PromoPrototypesCollectionData final : public DataValueObjectContainer {
public:
    [[nodiscard]] const std::vector<std::shared_ptr<PromoPrototypeData>>& hash() const { return list_; }
    [[nodiscard]] std::int32_t length() const { return static_cast<std::int32_t>(list_.size()); }
    [[nodiscard]] std::string className() const override { return "PromoPrototypesCollectionData"; }

protected:
    void deserialize(const Value& input) override;

private:
    std::vector<std::shared_ptr<PromoPrototypeData>> list_;
};

} // namespace tovik
