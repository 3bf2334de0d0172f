#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tovik {

/// A locale name as the system writes it ("pt_BR.UTF-8@euro") as a language tag ("pt-BR"); empty for "C" and "POSIX".
[[nodiscard]] std::string languageTag(std::string_view locale);

/// The user's languages in order of preference: `first` when given, then those of $LANGUAGE, then the locale of
/// messages ($LC_ALL, $LC_MESSAGES or $LANG). Each tag once.
[[nodiscard]] std::vector<std::string> preferredLanguages(const std::string& first);

} // namespace tovik
