#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "model/tree/DataValueObjectContainer.h"

namespace tovik {

/// An amount of one money type: the diamonds that the store sells ("cash") or coins. A user holds one of each;
/// prices, mail attachments and daily rewards are money records too. An amount stays within 0 .. `loose::MAX_AMOUNT`;
/// callers refuse to spend more than is held.
class MoneyData final : public DataValueObjectContainer {
public:
    static constexpr const char* TYPE_DIAMONDS = "cash";
    static constexpr const char* TYPE_COIN = "coin";

    /// Throws "Money type is unknown!" for any type but the two.
    MoneyData(std::string type, std::int32_t value);

    [[nodiscard]] static bool isKnownType(std::string_view type);
    /// A price object {"type", "value"} as a money record; none for a missing or null price. A price that is no object
    /// or names another type is skipped with a warning naming `owner`.
    [[nodiscard]] static std::shared_ptr<MoneyData> readPrice(const Value& price, std::string_view owner);

    [[nodiscard]] const std::string& type() const { return type_; }
    [[nodiscard]] std::int32_t value() const { return value_; }
    /// A new amount, kept within 0 .. `loose::MAX_AMOUNT`, raises a bubbling "moneyValueChange"; the same amount again
    /// raises nothing.
    void setValue(std::int32_t value);
    /// The same type and amount, outside any tree.
    [[nodiscard]] std::shared_ptr<MoneyData> clone() const;

    [[nodiscard]] std::string className() const override { return "MoneyData"; }

protected:
    /// "value"; the owner writes amounts under its own keys, so `serialize` writes nothing.
    void deserialize(const Value& input) override;

private:
    std::string type_;
    std::int32_t value_;
};

} // namespace tovik
