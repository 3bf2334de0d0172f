#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/tree/DataValueObjectContainer.h"

namespace tovik {

/// A collection of items, with the ident and count of what a full set is exchanged for. Read from
/// "collection_prototypes": {"ident", "exchangeIdent", "exchangeNum", "itemIdents"}.
class CollectionPrototypeData final : public DataValueObjectContainer {
public:
    [[nodiscard]] const std::string& ident() const { return ident_; }
    [[nodiscard]] const std::string& exchangeIdent() const { return exchangeIdent_; }
    [[nodiscard]] std::int32_t exchangeNum() const { return exchangeNum_; }
    /// A copy of the item idents; empty for an entry without any.
    [[nodiscard]] std::vector<std::string> itemIdens() const { return itemIdents_; }

    [[nodiscard]] std::string className() const override { return "CollectionPrototypeData"; }

protected:
    void deserialize(const Value& input) override;

private:
    std::string ident_;
    std::string exchangeIdent_;
    std::int32_t exchangeNum_ = 0;
    std::vector<std::string> itemIdents_;
};

} // namespace tovik
