#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/core/Value.h"

/// The syntax of the locale files' texts, resolved in this order:
///
///     !|male|other|!        a gender block: the male form or the other, within one line, forms without bars
///     =N|one|few|many=      a plural block for argument N (from 1): the form that the plural rule picks for it;
///                           no form holds a digit or a bar, the third no "="
///     =N=                   a placeholder for argument N: only its first occurrence is replaced
///
/// A stretch that breaks these rules is no block and stays as it is, and so do blocks and placeholders numbered above
/// the number of arguments.
namespace tovik::locale_text {

enum class PluralForm { One = 1, Few = 2, Many = 3 };

/// Every gender block replaced by its first form (`male`) or its second.
[[nodiscard]] std::string resolveGender(std::string_view text, bool male);
/// Plural blocks, then placeholders, for each argument in turn.
[[nodiscard]] std::string resolveArguments(std::string_view source, std::span<const Value> args,
                                           std::string_view localeIdent);
/// The form that a number takes: in en_US one for 1 and few for the rest; elsewhere by the last two digits of its
/// decimal text (1, 21, 101 one; 2 to 4, 22 to 24 few; 0, 5 to 20, 111 to 114 many).
[[nodiscard]] PluralForm pluralForm(const Value& argument, std::string_view localeIdent);
/// Percent-encoded as a whole address: letters, digits and ;,/?:@&=+$-_.!~*'()# stay, every other byte is "%XX".
[[nodiscard]] std::string uriEncode(std::string_view text);

} // namespace tovik::locale_text
