#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Loose.h"
#include "platform/core/Value.h"

/// Members of a plain object applied to typed fields, as every data class reads them: a member counts only when it is
/// present (null, false, 0 and the empty text are present), and its value is converted to the field's type. Each
/// `read` returns whether the member was there.
namespace tovik::field {

/// The member, or none when it is absent (or the input is no object).
[[nodiscard]] const Value* find(const Value& input, std::string_view key);

/// An integer field: the fraction is dropped and the number wrapped at 32 bits; null and unreadable texts give 0.
bool readInt(const Value& input, std::string_view key, std::int32_t& field);
/// An amount field (money, stock, points, stars): kept within 0 .. `ceiling` by the loose module's check, which warns
/// of a value out of range, naming `owner` and the key.
bool readAmount(const Value& input, std::string_view key, std::int32_t& field, std::string_view owner,
                std::int32_t ceiling = loose::MAX_AMOUNT);
/// An unsigned field wraps into 0 .. 4294967295.
bool readUint(const Value& input, std::string_view key, std::uint32_t& field);
/// A number field takes the numeric value: NaN for a text that holds no number.
bool readNumber(const Value& input, std::string_view key, double& field);
/// A boolean field takes the value's truth: null, 0, NaN and the empty text are false.
bool readBool(const Value& input, std::string_view key, bool& field);
/// A text field: numbers in their text form, null the empty text.
bool readText(const Value& input, std::string_view key, std::string& field);
/// A text that may be missing: null gives none.
bool readOptionalText(const Value& input, std::string_view key, std::optional<std::string>& field);
/// The most ids that a list of friends or users may bring; the rest are dropped with a warning. Social networks cap a
/// player's friends well below this.
inline constexpr std::size_t MAX_IDS = 10'000;

/// A list of ids, each as text, at most `MAX_IDS` of them; null gives none. A value that is no list is skipped with a
/// warning naming `owner`.
bool readIdList(const Value& input, std::string_view key, std::optional<std::vector<std::string>>& field,
                std::string_view owner);
/// A list of texts; null gives the empty list. A value that is no list is skipped with a warning naming `owner`.
bool readTextList(const Value& input, std::string_view key, std::vector<std::string>& field, std::string_view owner);
/// A list kept as read. A value that is no list (null included) is skipped with a warning naming `owner`.
bool readList(const Value& input, std::string_view key, Value& field, std::string_view owner);

/// A value as text: numbers in their text form, null and undefined as the empty text.
[[nodiscard]] std::string textOf(const Value& value);
/// The leading integer of a value's text, as an integer field stores it: 0 when the text begins with no number.
[[nodiscard]] std::int32_t leadingIntOf(const Value& value);
/// Ids as a list value of texts.
[[nodiscard]] Value idListValue(const std::vector<std::string>& ids);

} // namespace tovik::field
