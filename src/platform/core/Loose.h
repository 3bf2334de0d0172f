#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Value.h"

/// The loose conversions that data from files, servers and layouts goes through, in one place. A double from data is
/// never cast to an integer anywhere else: NaN means "not given" in many places and must not turn into garbage.
namespace tovik::loose {

/// Whether a value counts as true: false for undefined, null, false, 0, NaN and the empty text; true otherwise.
[[nodiscard]] bool truthy(const Value& value);

/// A value as a number: booleans as 0 or 1, texts by their whole content (blanks around it allowed, "0x" hexadecimal,
/// empty text 0), null 0, undefined, arrays, objects and unreadable texts NaN.
[[nodiscard]] double toNumber(const Value& value);
[[nodiscard]] double parseNumber(std::string_view text);

/// The decimal number at the start of a text, after optional blanks and a sign; NaN when it begins with no number.
[[nodiscard]] double leadingNumber(std::string_view text);
/// The decimal integer at the start of a text, after optional blanks and a sign; NaN when it begins with no digit.
[[nodiscard]] double leadingInteger(std::string_view text);
/// The integer at the start of a text, decimal or hexadecimal after "0x", after optional blanks and a sign; NaN when
/// it begins with no digit.
[[nodiscard]] double leadingIntegerOrHex(std::string_view text);
/// The leading integer of a value's text (a number counts by its integer part).
[[nodiscard]] double leadingIntegerOf(const Value& value);

/// A number wrapped into 32 bits the way integer fields store it: NaN and infinities give 0, the fraction is dropped.
[[nodiscard]] std::int32_t toInt32(double number);
[[nodiscard]] std::uint32_t toUint32(double number);
[[nodiscard]] std::int32_t int32Of(const Value& value);
/// The most of any amount that the game keeps (diamonds, coins, a booster's stock, points, attempts): far above what
/// play ever earns, and low enough that the sum of two amounts never leaves the 32-bit range.
inline constexpr std::int32_t MAX_AMOUNT = 999'999'999;

/// An amount that a file, a server, a mail or a product page brings, checked where it enters: the whole part of its
/// number, within 0 .. `ceiling`. A value below 0, above the ceiling or no number at all gives the nearest bound (0 for
/// no number) and a warning that names `what`.
[[nodiscard]] std::int32_t checkedAmount(const Value& value, std::string_view what, std::int32_t ceiling = MAX_AMOUNT);
/// An amount that is given to the player (a gift, a credit): none, with a warning naming `what`, when it is below 0 or
/// no number; otherwise as `checkedAmount`.
[[nodiscard]] std::optional<std::int32_t> checkedGift(const Value& value, std::string_view what,
                                                      std::int32_t ceiling = MAX_AMOUNT);
/// A balance after a gain or a cost: `held + change`, within 0 .. `ceiling`, never wrapped.
[[nodiscard]] std::int32_t addAmount(std::int32_t held, double change, std::int32_t ceiling = MAX_AMOUNT);

/// NaN becomes 0; everything else stays.
[[nodiscard]] double nanToZero(double number);

/// A number as text: integers without a fraction, otherwise the shortest text that reads back the same; "NaN",
/// "Infinity" and "-Infinity" for the special values.
[[nodiscard]] std::string numberToText(double number);
/// A value as text: "undefined", "null", "true"/"false", numbers as above, texts as they are, arrays joined by
/// commas, objects as "[object Object]".
[[nodiscard]] std::string toText(const Value& value);

} // namespace tovik::loose
