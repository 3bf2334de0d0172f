#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "Manifest.h"

namespace tovik::pack {

/// Checks a locale file: an object of branches, each an object of texts by key. When `reference` is given (the
/// English file, for any other language), the file must have the same keys, and each text the same placeholders
/// ("=1=", and the plural blocks "=1|one|few|many=") as the reference. Throws `ContentError` naming the file and
/// the "branch::key" at fault.
void checkLocale(const Json& locale, const std::string& shown, const Json* reference, const std::string& referenceName);

/// The characters that a font file has glyphs for, read from its character map. Throws `ContentError` naming
/// `shown` when the file is no font.
[[nodiscard]] std::set<char32_t> fontCharacters(const std::filesystem::path& file, const std::string& shown);

/// Checks that the font called `fontName` can draw every text of a locale file (line breaks and tabs need no
/// glyph). Throws `ContentError` naming the file and the "branch::key" of the first text it cannot draw.
void checkLocaleGlyphs(const Json& locale, const std::string& shown, const std::set<char32_t>& characters,
                       const std::string& fontName);

} // namespace tovik::pack
